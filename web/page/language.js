// The reader's language: the page's texts through the desktop's catalogues,
// and the fixed texts of the markup put in.

// Marks a text for the translation tools; it is translated where it is shown.
function QT_TRANSLATE_NOOP(context, source) { return [context, source]; }

// `source` of `context` in the page's language, from the same catalogues as
// the desktop's.
function qsTranslate(context, source) {
  var translation = jk.catalogue[context + '\u0004' + source];
  return translation === undefined ? source : translation;
}

// `pattern` with %1, %2, … replaced by the values after it, in the order the
// translation puts them.
function withValues(pattern) {
  var values = arguments;
  return pattern.replace(/%([1-9])/g, function (marker, n) { return n < values.length ? String(values[n]) : marker; });
}

// The fixed texts: [selector, attribute or '' for the text, text].
var PAGE_TEXTS = [
  ['#drawing', 'aria-label', QT_TRANSLATE_NOOP('Canvas', 'Schéma klopného obvodu J-K')],
  ['#menu', 'aria-label', QT_TRANSLATE_NOOP('ClassroomMenu', 'Nabídka')],
  ['#zoom-group', 'aria-label', QT_TRANSLATE_NOOP('ClassroomMenu', 'Zvětšení')],
  ['[data-open=timing]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Časový průběh…')],
  ['[data-open=trace]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Krokování…')],
  ['[data-open=transition]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Tabulka přechodů…')],
  ['[data-open=demos]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Ukázky…')],
  ['[data-open=race]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Proč master–slave?…')],
  ['[data-open=exercise]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Procvičování…')],
  ['#exercise-title', '', QT_TRANSLATE_NOOP('ExerciseWindow', 'Procvičování')],
  ['#exercise-next', '', QT_TRANSLATE_NOOP('page', 'Další úloha')],
  ['#exercise-end', '', QT_TRANSLATE_NOOP('page', 'Konec procvičování')],
  ['[data-save=png]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako PNG')],
  ['[data-save=svg]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako SVG')],
  ['[data-save=csv]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako CSV')],
  ['[data-save=circuit]', '', QT_TRANSLATE_NOOP('page', 'Uložit obvod jako PNG')],
  ['[data-save=circuit-svg]', '', QT_TRANSLATE_NOOP('page', 'Uložit obvod jako SVG')],
  ['[data-worksheet]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Pracovní list…')],
  ['[data-digits]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Úrovně číslicemi')],
  ['[data-listen]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Kdo poslouchá')],
  ['[data-open=link]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Odkaz na tento stav…')],
  ['#link-title', '', QT_TRANSLATE_NOOP('LinkDialog', 'Odkaz na tento stav')],
  ['#link-legend', '', QT_TRANSLATE_NOOP('LinkDialog',
    'Odkaz otevře obvod v tomto stavu a se stejným zobrazením. Označte jej a zkopírujte, nebo jej zkopírujte tlačítkem.')],
  ['#link-text', 'aria-label', QT_TRANSLATE_NOOP('LinkDialog', 'Odkaz')],
  ['#link-copy', '', QT_TRANSLATE_NOOP('LinkDialog', 'Kopírovat')],
  ['[data-look="1"]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Barvy pro barvoslepé')],
  ['[data-look="2"]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Vysoký kontrast')],
  ['[data-keys]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Klávesy J, T, N, S')],
  ['[data-open=about]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'O programu…')],
  ['#menu-button', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Nabídka')],
  ['[data-close]', '', QT_TRANSLATE_NOOP('page', 'Zavřít')],
  ['#timing-title', '', QT_TRANSLATE_NOOP('TimingWindow', 'Časový průběh')],
  ['#timing-clear', '', QT_TRANSLATE_NOOP('TimingWindow', 'Vymazat průběh')],
  ['#timing-clear', 'title', QT_TRANSLATE_NOOP('TimingWindow', 'Začne záznam znovu od současných úrovní.')],
  ['#timing-edge-caption', '', QT_TRANSLATE_NOOP('TimingWindow', 'Porovnat s obvodem řízeným hranou')],
  ['#timing-edge', 'title', QT_TRANSLATE_NOOP('TimingWindow',
    'Přidá řádek s tím, co by při stejných stiscích ukázal klopný obvod J-K řízený sestupnou hranou.')],
  ['#trace-title', '', QT_TRANSLATE_NOOP('TraceWindow', 'Krokování')],
  ['#trace-back', '', QT_TRANSLATE_NOOP('page', '◀ Zpět')],
  ['#trace-forward', '', QT_TRANSLATE_NOOP('page', 'Vpřed ▶')],
  ['#transition-title', '', QT_TRANSLATE_NOOP('TransitionWindow', 'Tabulka přechodů')],
  ['#transition-legend', '', QT_TRANSLATE_NOOP('TransitionWindow',
    'Vstupy J a K jsou spojené. Řádek říká, co udělá jeden celý takt hodin (T nahoru a zpět dolů).')],
  ['#demos-title', '', QT_TRANSLATE_NOOP('DemoWindow', 'Ukázky')],
  ['#demos-choice', 'aria-label', QT_TRANSLATE_NOOP('DemoWindow', 'Ukázky')],
  ['#demos-back', '', QT_TRANSLATE_NOOP('page', '◀ Zpět')],
  ['#demos-next', '', QT_TRANSLATE_NOOP('page', 'Další ▶')],
  ['#demos-race', '', QT_TRANSLATE_NOOP('page', 'Proč master–slave?…')],
  ['#demos-race', 'title', QT_TRANSLATE_NOOP('DemoWindow',
    'Obyčejná závora J-K kmitá, dokud je T = 1; vedle ní obvod master–slave.')],
  ['#race-title', '', QT_TRANSLATE_NOOP('RaceWindow', 'Proč master–slave?')],
  ['#race-latch-heading', '', QT_TRANSLATE_NOOP('RaceWindow', 'Obyčejná závora J-K, řízená úrovní hodin')],
  ['#race-circuit-heading', '', QT_TRANSLATE_NOOP('RaceWindow', 'Master–slave z devíti hradel, se stejnými vstupy')],
  ['#race-circuit', 'aria-label', QT_TRANSLATE_NOOP('RaceWindow', 'Master–slave z devíti hradel')],
  ['#race-chart', 'aria-label', QT_TRANSLATE_NOOP('RaceWindow', 'Časový průběh obyčejné závory')],
  ['#race-step', '', QT_TRANSLATE_NOOP('page', 'Krok')],
  ['#race-step', 'title', QT_TRANSLATE_NOOP('RaceWindow', 'Posune oba obvody o jedno zpoždění hradla.')],
  ['#race-pulse', '', QT_TRANSLATE_NOOP('page', 'Impuls T')],
  ['#race-pulse', 'title', QT_TRANSLATE_NOOP('RaceWindow',
    'Nastaví T = 1 na zvolený počet zpoždění hradla; pak T samo klesne. Klávesa I.')],
  ['#race-pulse-delays', 'aria-label', QT_TRANSLATE_NOOP('RaceWindow', 'Délka impulsu T ve zpožděních hradla')],
  ['#race-pulse-unit', '', QT_TRANSLATE_NOOP('RaceWindow', 'zpoždění hradla')],
  ['#about-title', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'O programu')],
  ['#nand-title', '', QT_TRANSLATE_NOOP('NandWindow', 'Hradlo NAND')],
  ['#nand-three-caption', '', QT_TRANSLATE_NOOP('NandWindow', 'Tři vstupy')],
];

// Chooses the language from the browser's, for the core and the page, and
// puts the fixed texts in.
function useReadersLanguage(language) {
  var tags = language ? [language] :
    navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  // The language is chosen before anything is shown: what it changes is drawn
  // afresh after it.
  if (!jk.layout)
    readLayout();
  var chosen = act('languages', text(Array.prototype.join.call(tags, ','))).value;
  jk.catalogue = chosen.catalogue;
  readLayout();
  byId('listener').style.left = jk.layout.listener[0] + 'px';
  byId('listener').style.top = jk.layout.listener[1] + 'px';
  // The colours a demonstration's ring needs, from the core's look.
  byId('diagram').style.setProperty('--cue', jk.layout.look.highlight);
  byId('diagram').style.setProperty('--background', jk.layout.look.background);
  document.documentElement.lang = chosen.language;
  document.title = qsTranslate('TForm1', 'J-K klopný obvod');
  PAGE_TEXTS.forEach(function (entry) {
    var translated = qsTranslate(entry[2][0], entry[2][1]);
    Array.prototype.forEach.call(document.querySelectorAll(entry[0]), function (element) {
      if (entry[1])
        element.setAttribute(entry[1], translated);
      else
        element.textContent = translated;
    });
  });
  byId('zoom-caption').textContent = qsTranslate('ClassroomMenu', 'Zvětšení') + ':';
  jk.layout.buttons.forEach(function (button) {
    byId(button.id + '-help').textContent = button.help;
  });
  var version = byId('about-version');
  version.textContent = withValues(qsTranslate('ClassroomMenu', 'J-K klopný obvod, verze %1'),
    version.getAttribute('data-version'));
  // One text in the desktop's box, two paragraphs here.
  var about = qsTranslate('ClassroomMenu', 'Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. ' +
    'Master přebírá vstup, dokud je T = 1; výstup Q se mění při sestupné hraně hodin a při J=K = 1 se s každým ' +
    'taktem překlopí.\n\nLicence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je ' +
    'bez jakékoli záruky.').split('\n\n');
  byId('about-text').textContent = about[0];
  byId('about-licence').textContent = about.slice(1).join(' ');
  showTimingLegend();
  drawBars(document.body);
}
