// The start: the gates as objects for a screen reader, the arrow keys, the
// buttons placed, and every part set up in turn.

function addGateObjects() {
  // Each gate is named for a screen reader, reached by its own navigation
  // and by the arrow keys, not by Tab; pressing it opens the explorer as a
  // click would.
  var diagram = byId('diagram');
  jk.layout.gates.forEach(function (g) {
    var gate = document.createElement('div');
    gate.className = 'gate';
    gate.setAttribute('role', 'button');
    gate.tabIndex = -1;
    gate.id = g.id;
    var help = document.createElement('span');
    help.className = 'sr';
    help.id = gate.id + '-help';
    diagram.appendChild(help);
    gate.setAttribute('aria-describedby', help.id);
    gate.style.left = g.box[0] + 'px';
    gate.style.top = g.box[1] + 'px';
    gate.style.width = g.box[2] + 'px';
    gate.style.height = g.box[3] + 'px';
    gate.addEventListener('click', openNand);
    diagram.insertBefore(gate, byId(jk.layout.buttons[0].id));
  });
}

// The arrow keys move the focus among the buttons and the gates, to where
// the core's layout says; Enter or Space on a gate opens the explorer. From
// the drawing itself they begin at the first button.
function setUpArrowKeys() {
  var diagram = byId('diagram'), arrows = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
  diagram.addEventListener('keydown', function (event) {
    var arrow = arrows.indexOf(event.key), from = jk.layout.arrows[event.target.id];
    if (event.ctrlKey || event.altKey || event.metaKey)
      return;
    if (arrow >= 0 && (from || event.target === diagram))
      byId(from ? from[arrow] : jk.layout.buttons[0].id).focus();
    else if ((event.key === 'Enter' || event.key === ' ') && event.target.classList.contains('gate'))
      openNand();
    else
      return;
    event.preventDefault();
  });
}

// The drawing and the explorer's picture as large as the layout makes them,
// the push buttons where it puts them, each pressing its row.
function placeLayout() {
  var size = jk.layout.size, nandSize = jk.layout.nand.size;
  [byId('diagram'), jk.canvas].forEach(function (element) {
    element.style.width = size[0] + 'px';
    element.style.height = size[1] + 'px';
  });
  [byId('nand-view'), byId('nand-view').querySelector('canvas')].forEach(function (element) {
    element.style.width = nandSize[0] + 'px';
    element.style.height = nandSize[1] + 'px';
  });
  jk.layout.buttons.forEach(function (button, b) {
    var element = byId(button.id);
    element.style.left = button.left + 'px';
    element.style.top = button.top + 'px';
    element.addEventListener('click', function () { press(b); });
  });
}

function startPage() {
  // What the page shows, for whoever drives it from outside: its tests and benchmarks.
  Module.page = jk;
  jk.moduleBytes = function () { return HEAPU8.buffer.byteLength; };
  jk.act = act;
  jk.view = view;
  useReadersLanguage();
  jk.canvas = byId('drawing');
  jk.ctx = jk.canvas.getContext('2d');
  var options = readOptions();
  jk.optionLanguage = options.lang;
  if (options.lang)
    useReadersLanguage(options.lang);
  jk.fit = fitToScreen();
  drawAll();
  placeLayout();
  placeStage();
  var following = false;
  window.addEventListener('resize', function () {
    if (following)
      return;
    following = true;
    requestAnimationFrame(function () { following = false; followScreen(); });
  });
  addGateObjects();
  setUpArrowKeys();
  showReadouts();
  setUpDrawingClicks();
  setUpMenu();
  setUpPanels();
  setUpTiming();
  setUpTrace();
  setUpTransition();
  setUpDemos();
  setUpRace();
  setUpExercise();
  setUpLink();
  window.addEventListener('afterprint', function () { document.body.classList.remove('printing-worksheet'); });
  // A link to another state pasted into this tab, or a course page's link
  // to another lesson: opened as if it were new.
  window.addEventListener('hashchange', function () { location.reload(); });
  setUpNand();
  // Keys for a demonstration, as in the window: J, T, N and S press their
  // buttons while the focus is in the circuit, which a click on the drawing
  // gives it; Ctrl with plus, minus and 0 zoom.
  document.addEventListener('keydown', function (event) {
    var zoom = { '+': 1, '=': 1, '-': -1, '0': 0 }[event.key];
    if (event.ctrlKey && zoom !== undefined) {
      setZoom(zoom ? jk.zoom + zoom : 1);
      event.preventDefault();
    }
    var key = event.key.toUpperCase();
    var button = jk.layout.buttons.filter(function (b) { return b.key === key; })[0];
    // Only in the circuit: elsewhere the letters are the reader's, a screen
    // reader's among them.
    if (event.ctrlKey || event.altKey || event.metaKey || event.repeat || event.key.length > 1 || !button ||
        !jk.letterKeys || !event.target.closest('#diagram'))
      return;
    byId(button.id).click();
    event.preventDefault();
  });
  options.exercise = Scorm.start(options.exercise, function () { return view('exercise'); });
  applyOptions(options);
  // The top switch's timer runs from the start: its first tick finds the
  // switch already open.
  arm(0);
  // The first button has the focus, as in the window; but a page inside a
  // course page leaves the focus, and the scroll, where its host has them.
  if (window.self === window.top)
    byId(jk.layout.buttons[0].id).focus({ preventScroll: true });
  document.fonts.load(labelFont(jk.layout.caption.size)).then(function () {
    jk.fontsReady = true;
    // A translation wider than its box grows the box to the right.
    var widths = jk.layout.labels.map(function (label) {
      jk.ctx.font = labelFont(label.size);
      return Math.ceil(jk.ctx.measureText(label.text).width);
    });
    showChanges(act('fit', text(widths.join(','))).changed);
    document.documentElement.setAttribute('data-ready', '');
  });
  ['pointerdown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () { jk.acted = true; }, { capture: true, once: true });
  });
  // A move to a screen of another pixel ratio draws everything again.
  var watchRatio = function () {
    window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
      .addEventListener('change', function () { drawAll(); watchRatio(); }, { once: true });
  };
  watchRatio();
}
