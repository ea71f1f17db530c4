// "Procvičování": the core's tasks on the circuit; while one waits, the
// buttons and the saves wait too.

// A series of tasks or a worksheet of its own.
function newSeries() { return Math.floor(Math.random() * jk.layout.newSeries); }

function showExercise(exercise) {
  Scorm.exercise(exercise);
  jk.exercise = exercise;
  byId('exercise-heading').textContent = exercise.heading || '';
  byId('exercise-question').textContent = exercise.question || '';
  byId('exercise-verdict').textContent = exercise.verdict || '';
  byId('exercise-tally').textContent = exercise.tally || '';
  var waiting = !!exercise.waiting;
  byId('exercise-zero').disabled = byId('exercise-one').disabled = !waiting;
  byId('exercise-next').disabled = waiting;
  // The circuit's own buttons and the saves wait for the answer too.
  jk.layout.buttons.forEach(function (button) { byId(button.id).disabled = waiting; });
  Array.prototype.forEach.call(document.querySelectorAll('[data-save]'), function (item) { item.disabled = waiting; });
  if (exercise.said && exercise.said !== jk.exerciseSaid) {
    jk.exerciseSaid = exercise.said;
    byId('exercise-said').textContent = exercise.said;
  }
  drawBars(byId('exercise'));
}

// The circuit's buttons follow the exercise whether its panel is open or not.
showers.exercise = function (exercise) {
  exercise = exercise || view('exercise');
  // A demonstration begun ends the series in the core: its panel goes too.
  if (!exercise.running && byId('exercise').open)
    byId('exercise').close();
  showExercise(exercise);
};

// The core makes each task on the circuit: the page shows where it left it,
// opens in a second the lever of a switch it pressed, and, while the task
// waits, says no press's result.
function afterExercise(reply) {
  showChanges(reply.changed, { exercise: reply.value });
  jk.state.closed.forEach(function (closed, lever) {
    if (closed)
      arm(lever);
  });
  if (reply.value.waiting)
    announce();
}

function nextTask() {
  afterExercise(act('exercise-next'));
  byId('exercise-zero').focus({ preventScroll: true });
}

function answerTask(level) {
  if (!jk.exercise || !jk.exercise.waiting)
    return;
  afterExercise(act('exercise-answer', level));
  byId('exercise-next').focus({ preventScroll: true });
}

// A series of tasks from `seed`; the core stops the demonstrations, as they
// would say what a task hides, and their panel follows.
function openExercise(seed) {
  var panel = byId('exercise');
  showPanel(panel);
  afterExercise(act.apply(null, Scorm.opening(seed)));
  panelsChanged();
  bringIntoView(panel, byId('exercise-zero'));
}

function setUpExercise() {
  var panel = byId('exercise');
  byId('exercise-zero').addEventListener('click', function () { answerTask(0); });
  byId('exercise-one').addEventListener('click', function () { answerTask(1); });
  byId('exercise-next').addEventListener('click', nextTask);
  byId('exercise-end').addEventListener('click', function () { panel.close(); });
  panel.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey || (event.key !== '0' && event.key !== '1'))
      return;
    answerTask(+event.key);
    event.preventDefault();
  });
  panel.addEventListener('close', function () {
    afterExercise(act('exercise-end'));
  });
}
