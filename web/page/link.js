// Links: the options of the address read and applied at the start, and the
// link to the present state, which follows it while its panel is open.

// The options of the address's fragment, as the address has it: the core
// splits and decodes it, and each part left out is noted in the console,
// in a line.
function readOptions() {
  return view('options', text(location.hash.replace(/^#/, '')));
}

// The view here; the state and the lesson in the core's one order, the
// lesson's panel opened. An exercise goes through the course's run-time,
// which may choose its series or resume it.
function applyOptions(options) {
  options.notes.forEach(function (note) { console.info(note); });
  if (options.palette)
    setLook(options.palette);
  if (options.digits)
    setDigits(true);
  if (options.zoom > 1)
    setZoom(options.zoom);
  if (options.exercise >= 0)
    return openExercise(options.exercise);
  var reply = act('apply', text(location.hash.replace(/^#/, '')));
  showChanges(reply.changed);
  if (reply.value.lesson === 'demos')
    openPanel('demos');
  else if (reply.value.lesson === 'worksheet')
    openPanel('timing');
}

// The link to the present state and view: the page's own address with the
// core's fragment.
function currentLink() {
  var fragment = view('link', jk.zoom, jk.look || 0, jk.digits ? 1 : 0, text(jk.optionLanguage || '')).text;
  return location.href.replace(/#.*$/, '') + fragment;
}

function showLink() {
  var field = byId('link-text');
  field.value = currentLink();
  byId('link-said').textContent = '';
  field.focus();
  field.select();
}

// While the panel is open, its link follows the state and the view, chosen
// whole as it was.
showers.link = function () { followLink(); };

function followLink() {
  var field = byId('link-text');
  if (!byId('link').open)
    return;
  var link = currentLink(), whole = field.selectionStart === 0 && field.selectionEnd === field.value.length;
  if (link === field.value)
    return;
  field.value = link;
  byId('link-said').textContent = '';
  if (whole)
    field.select();
}

function setUpLink() {
  byId('link-copy').addEventListener('click', function () {
    var field = byId('link-text'), said = byId('link-said');
    field.select();
    var failed = function () {
      said.textContent = qsTranslate('LinkDialog', 'Schránka tu není dostupná: odkaz je označený, zkopírujte jej sami.');
    };
    if (!navigator.clipboard || !window.isSecureContext)
      return failed();
    navigator.clipboard.writeText(field.value).then(function () {
      said.textContent = qsTranslate('LinkDialog', 'Odkaz je ve schránce.');
    }, failed);
  });
}
