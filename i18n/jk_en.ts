<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Canvas</name>
    <message>
        <source>Vstupy: %1. Stiskem se otevře program nand, průzkumník jednoho hradla NAND.</source>
        <translation>Inputs: %1. Pressing it opens the program nand, an explorer of one NAND gate.</translation>
    </message>
    <message>
        <source>Q negované = </source>
        <translation>Q bar = </translation>
    </message>
    <message>
        <source>Schéma klopného obvodu J-K</source>
        <translation>Diagram of the J-K flip-flop</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Nabídka</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Zvětšení</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Úrovně číslicemi</source>
        <translation>Levels as digits</translation>
    </message>
    <message>
        <source>Barvy pro barvoslepé</source>
        <translation>Colours for colour blindness</translation>
    </message>
    <message>
        <source>Časový průběh…</source>
        <translation>Timing diagram…</translation>
    </message>
    <message>
        <source>Krokování…</source>
        <translation>Step by step…</translation>
    </message>
    <message>
        <source>Tabulka přechodů…</source>
        <translation>Transition table…</translation>
    </message>
    <message>
        <source>Uložit průběh…</source>
        <translation>Save timing diagram…</translation>
    </message>
    <message>
        <source>Uložit obvod…</source>
        <translation>Save circuit…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Ukládat a tisknout černobíle</source>
        <translation>Save and print in black and white</translation>
    </message>
    <message>
        <source>O programu…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>Uložit průběh</source>
        <translation>Save timing diagram</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Kresba SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Uložit obvod</source>
        <translation>Save circuit</translation>
    </message>
    <message>
        <source>J-K klopný obvod</source>
        <translation>J-K flip-flop</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>J-K klopný obvod, verze %1</source>
        <translation>J-K flip-flop, version %1</translation>
    </message>
    <message>
        <source>prubeh</source>
        <extracomment>The file name offered, without its extension; plain letters travel best.</extracomment>
        <translation>timing</translation>
    </message>
    <message>
        <source>obvod</source>
        <extracomment>The file name offered, without its extension; plain letters travel best.</extracomment>
        <translation>circuit</translation>
    </message>
    <message>
        <source>Počet stran: %1</source>
        <translation>Pages: %1</translation>
    </message>
    <message>
        <source>Časový průběh má %1 sloupců; lze vytisknout jen posledních %2.</source>
        <translation>The timing diagram has %1 columns; you can print only the last %2.</translation>
    </message>
    <message>
        <source>Vytisknout vše</source>
        <translation>Print all</translation>
    </message>
    <message>
        <source>Jen posledních %1 sloupců</source>
        <translation>Only the last %1 columns</translation>
    </message>
    <message>
        <source>Klávesy J, T, N, S</source>
        <translation>Keys J, T, N, S</translation>
    </message>
    <message>
        <source>Vysoký kontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Ukázky…</source>
        <translation>Demonstrations…</translation>
    </message>
    <message>
        <source>Kdo poslouchá</source>
        <translation>Who listens</translation>
    </message>
    <message>
        <source>Proč master–slave?…</source>
        <translation>Why master–slave?…</translation>
    </message>
    <message>
        <source>Odkaz na tento stav…</source>
        <translation>Link to this state…</translation>
    </message>
    <message>
        <source>Procvičování…</source>
        <translation>Exercise…</translation>
    </message>
    <message>
        <source>Pracovní list…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Pracovní list %1</source>
        <translation>Worksheet %1</translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. Master přebírá vstup, dokud je T = 1; výstup Q se mění při sestupné hraně hodin a při J=K = 1 se s každým taktem překlopí.

Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je bez jakékoli záruky.</source>
        <translation>A teaching aid: a master–slave J-K flip-flop of nine NAND gates. The master takes the input while T = 1; the output Q changes at the clock&apos;s falling edge and, with J=K = 1, toggles on every cycle.

Licence: GNU General Public License version 3 or later (GPL-3.0-or-later). The program comes with no warranty at all.</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Ukázky</source>
        <translation>Demonstrations</translation>
    </message>
    <message>
        <source>◀ &amp;Zpět</source>
        <translation>◀ &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Další ▶</source>
        <translation>&amp;Next ▶</translation>
    </message>
    <message>
        <source>&amp;Stisknout %1</source>
        <translation>&amp;Press %1</translation>
    </message>
    <message>
        <source>Obyčejná závora J-K kmitá, dokud je T = 1; vedle ní obvod master–slave.</source>
        <translation>A plain J-K latch oscillates while T = 1; beside it, the master–slave circuit.</translation>
    </message>
    <message>
        <source>Proč &amp;master–slave?…</source>
        <translation>Why &amp;master–slave?…</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Procvičování</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>&amp;Další úloha</source>
        <translation>&amp;Next task</translation>
    </message>
    <message>
        <source>&amp;Konec procvičování</source>
        <translation>&amp;End the exercise</translation>
    </message>
    <message>
        <source>Odpověď %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>Odpověď %1. Klávesa %1.</source>
        <translation>Answer %1. Key %1.</translation>
    </message>
</context>
<context>
    <name>LatchView</name>
    <message>
        <source>Obyčejná závora J-K</source>
        <translation>Plain J-K latch</translation>
    </message>
    <message>
        <source>Obrátí úroveň %1 obou obvodů. Klávesa %2.</source>
        <translation>Inverts %1 of both circuits. Key %2.</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Odkaz na tento stav</source>
        <translation>Link to this state</translation>
    </message>
    <message>
        <source>Odkaz otevře obvod v tomto stavu a se stejným zobrazením. Označte jej a zkopírujte, nebo jej zkopírujte tlačítkem.</source>
        <translation>The link opens the circuit in this state and with the same view. Select it and copy it, or copy it with the button.</translation>
    </message>
    <message>
        <source>Odkaz</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Schránka tu není dostupná: odkaz je označený, zkopírujte jej sami.</source>
        <translation>The clipboard is not available here: the link is selected, copy it yourself.</translation>
    </message>
    <message>
        <source>Odkaz je ve schránce.</source>
        <translation>The link is on the clipboard.</translation>
    </message>
    <message>
        <source>Tento příkaz otevře obvod v tomto stavu a se stejným zobrazením, třeba ze zástupce na ploše.</source>
        <translation>This command opens the circuit in this state and with the same view, from a desktop shortcut for instance.</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Odkaz je ve schránce, dokud program běží: tato plocha nemá správce schránky, který by ho uchoval i potom.</source>
        <translation>The link is on the clipboard while the program runs: this desktop has no clipboard manager to keep it afterwards.</translation>
    </message>
</context>
<context>
    <name>NandWindow</name>
    <message>
        <source>Tři vstupy</source>
        <translation>Three inputs</translation>
    </message>
    <message>
        <source>Hradlo NAND</source>
        <translation>NAND gate</translation>
    </message>
    <message>
        <source>Vstup %1: stiskem se změní mezi 0 a 1</source>
        <translation>Input %1: press to switch between 0 and 1</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Input %1</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Proč master–slave?</source>
        <translation>Why master–slave?</translation>
    </message>
    <message>
        <source>Obyčejná závora J-K, řízená úrovní hodin</source>
        <translation>Plain J-K latch, clocked by level</translation>
    </message>
    <message>
        <source>Master–slave z devíti hradel, se stejnými vstupy</source>
        <translation>Master–slave from nine gates, with the same inputs</translation>
    </message>
    <message>
        <source>Master–slave z devíti hradel</source>
        <translation>Master–slave from nine gates</translation>
    </message>
    <message>
        <source>Časový průběh obyčejné závory</source>
        <translation>Timing diagram of the plain latch</translation>
    </message>
    <message>
        <source>Posune oba obvody o jedno zpoždění hradla.</source>
        <translation>Moves both circuits on by one gate delay.</translation>
    </message>
    <message>
        <source>Obrátí úroveň %1 obou obvodů. Klávesa %2.</source>
        <translation>Inverts %1 of both circuits. Key %2.</translation>
    </message>
    <message>
        <source>Kroky poběží samy, několik za sekundu.</source>
        <translation>The steps run by themselves, a few a second.</translation>
    </message>
    <message>
        <source>Zastaví kroky; tlačítko Krok je pak posouvá po jednom.</source>
        <translation>Stops the steps; the Step button then moves them one at a time.</translation>
    </message>
    <message>
        <source>&amp;Krok</source>
        <translation>&amp;Step</translation>
    </message>
    <message>
        <source>▶ &amp;Pokračovat</source>
        <translation>▶ &amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Pozastavit</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Nastaví T = 1 na zvolený počet zpoždění hradla; pak T samo klesne. Klávesa I.</source>
        <translation>Sets T = 1 for the chosen number of gate delays; then T falls by itself. Key I.</translation>
    </message>
    <message>
        <source>Délka impulsu T ve zpožděních hradla</source>
        <translation>Length of the pulse on T in gate delays</translation>
    </message>
    <message>
        <source>zpoždění hradla</source>
        <translation>gate delays</translation>
    </message>
    <message>
        <source>&amp;Impuls T</source>
        <translation>P&amp;ulse T</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, úroveň %2</source>
        <translation>%1, level %2</translation>
    </message>
    <message>
        <source>Klávesa %1.</source>
        <translation>Key %1.</translation>
    </message>
    <message>
        <source>J-K klopný obvod</source>
        <translation>J-K flip-flop</translation>
    </message>
    <message>
        <source>Obrátí úroveň vstupu J=K; tlačítko ukazuje její hodnotu.</source>
        <translation>Inverts the level of the input J=K; the button shows its value.</translation>
    </message>
    <message>
        <source>Obrátí úroveň hodin T; tlačítko ukazuje její hodnotu.</source>
        <translation>Inverts the level of the clock T; the button shows its value.</translation>
    </message>
    <message>
        <source>Najednou mohou být otevřena nejvýše čtyři okna hradla NAND. Zavřete některé z nich.</source>
        <translation>At most four NAND gate windows can be open at once. Close one of them.</translation>
    </message>
    <message>
        <source>Not enough timers available.</source>
        <translation>Not enough timers available.</translation>
    </message>
    <message>
        <source>Pravým tlačítkem myši nebo klávesou Menu se otevře nabídka: časový průběh, krokování, tabulka přechodů, ukázky, zvětšení, zobrazení, uložení a tisk.</source>
        <translation>A right click or the Menu key opens the menu: the timing diagram, step by step, the transition table, demonstrations, zoom, view, saving and printing.</translation>
    </message>
    <message>
        <source>Na okamžik sepne spínač nulování: horní výstup masteru dostane log. 0.</source>
        <translation>Closes the reset switch for a moment: the upper master output gets logic 0.</translation>
    </message>
    <message>
        <source>Na okamžik sepne spínač nastavení: dolní výstup masteru dostane log. 0.</source>
        <translation>Closes the set switch for a moment: the lower master output gets logic 0.</translation>
    </message>
</context>
<context>
    <name>TimingChart</name>
    <message>
        <source>Sloupců: %1. Poslední: %2</source>
        <translation>Columns: %1. Last: %2</translation>
    </message>
    <message>
        <source>Q řízený hranou</source>
        <translation>edge-triggered Q</translation>
    </message>
    <message>
        <source>řízený hranou by se lišil od Q</source>
        <translation>edge-triggered would differ from Q</translation>
    </message>
</context>
<context>
    <name>TimingWindow</name>
    <message>
        <source>Vymazat průběh</source>
        <translation>Clear the diagram</translation>
    </message>
    <message>
        <source>Časový průběh</source>
        <translation>Timing diagram</translation>
    </message>
    <message>
        <source>Začne záznam znovu od současných úrovní.</source>
        <translation>Starts the record again from the present levels.</translation>
    </message>
    <message>
        <source>Sloupců: %1</source>
        <translation>Columns: %1</translation>
    </message>
    <message>
        <source>Sloupců: %1 (starší se zahazují)</source>
        <translation>Columns: %1 (older ones are dropped)</translation>
    </message>
    <message>
        <source>Porovnat s obvodem řízeným hranou</source>
        <translation>Compare with an edge-triggered flip-flop</translation>
    </message>
    <message>
        <source>Přidá řádek s tím, co by při stejných stiscích ukázal klopný obvod J-K řízený sestupnou hranou.</source>
        <translation>Adds a row with what a J-K flip-flop triggered on the falling edge would show for the same presses.</translation>
    </message>
    <message>
        <source>Poslední řádek je klopný obvod J-K řízený sestupnou hranou se stejnými stisky; kde se liší od Q, je podbarvený.</source>
        <translation>The last row is a J-K flip-flop triggered on the falling edge, with the same presses; where it differs from Q it is shaded.</translation>
    </message>
    <message>
        <source>Každý sloupec je jedna operace. Čára nahoře je log. 1 (oranžově), dole log. 0 (modře).</source>
        <translation>Each column is one operation. A line at the top is logic 1 (orange), at the bottom logic 0 (blue).</translation>
    </message>
    <message>
        <source>Každý sloupec je jedna operace. Čára nahoře je log. 1 (červeně), dole log. 0 (zeleně).</source>
        <translation>Each column is one operation. A line at the top is logic 1 (red), at the bottom logic 0 (green).</translation>
    </message>
</context>
<context>
    <name>TraceWindow</name>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Hradlo</source>
        <translation>Gate</translation>
    </message>
    <message>
        <source>Výstup</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Vstupy</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Změna</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Spínač</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>◀ &amp;Zpět</source>
        <translation>◀ &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vpřed ▶</source>
        <translation>&amp;Forward ▶</translation>
    </message>
    <message>
        <source>Krokování</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Vyhodnocení hradel krok za krokem</source>
        <translation>Gate evaluations step by step</translation>
    </message>
    <message>
        <source>sepnut</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>rozepnut</source>
        <translation>open</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Krok %1 z %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>TransitionWindow</name>
    <message>
        <source>Tabulka přechodů</source>
        <translation>Transition table</translation>
    </message>
    <message>
        <source>Vstupy J a K jsou spojené. Řádek říká, co udělá jeden celý takt hodin (T nahoru a zpět dolů).</source>
        <translation>The inputs J and K are tied together. A row says what one whole clock cycle does (T up and back down).</translation>
    </message>
    <message>
        <source>Význam</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Tabulka přechodů, J a K spojené</source>
        <translation>Transition table, J and K tied</translation>
    </message>
</context>
<context>
    <name>demos</name>
    <message>
        <source>Stiskněte J=K ještě jednou. Master ani Q se opět nezmění.</source>
        <translation>Press J=K once more. Again neither the master nor Q changes.</translation>
    </message>
    <message>
        <source>Stiskněte T. Při T = 1 master poslouchá: s J=K = 1 se překlopí. Sledujte Q: slave je teď zavřený, Q se nezmění.</source>
        <translation>Press T. At T = 1 the master listens: with J=K = 1 it toggles. Watch Q: the slave is closed now, Q does not change.</translation>
    </message>
    <message>
        <source>Stiskněte T znovu. Při sestupné hraně T↓ se master zavře a slave převezme jeho stav: Q se změní.</source>
        <translation>Press T again. At the falling edge T↓ the master closes and the slave takes its state: Q changes.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). Překlopí se jen master, Q se nezmění.</source>
        <translation>Press T (T↑). Only the master toggles; Q does not change.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). Master se překlopí zpět, Q opět drží.</source>
        <translation>Press T (T↑). The master toggles back; Q holds again.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní podruhé.</source>
        <translation>Press T (T↓). Q changes a second time.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 0). T je stále 1, master ale zůstane, jak je.</source>
        <translation>Press J=K (J=K = 0). T is still 1, yet the master stays as it is.</translation>
    </message>
    <message>
        <source>Stiskněte J=K znovu (J=K = 1). Master se nepřeklopí zpět: jeho vstupní hradla vidí stále stejné Q a Q̄ ze zavřeného slave.</source>
        <translation>Press J=K again (J=K = 1). The master does not toggle back: its input gates still see the same Q and Q̄ from the closed slave.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teprve teď se Q změní, a to jen jednou.</source>
        <translation>Press T (T↓). Only now does Q change, and only once.</translation>
    </message>
    <message>
        <source>Nastavte J=K = 0: stiskněte J=K.</source>
        <translation>Set J=K = 0: press J=K.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). J=K je 0, master drží.</source>
        <translation>Press T (T↑). J=K is 0, the master holds.</translation>
    </message>
    <message>
        <source>Stiskněte J=K: krátká jednička. Master ji zachytí a překlopí se.</source>
        <translation>Press J=K: a brief 1. The master catches it and toggles.</translation>
    </message>
    <message>
        <source>Stiskněte J=K: J=K je zase 0. Master se zpět nevrátí.</source>
        <translation>Press J=K: J=K is 0 again. The master does not go back.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní na 1, přestože J=K bylo 0 při obou hranách hodin.</source>
        <translation>Press T (T↓). Q changes to 1, although J=K was 0 at both clock edges.</translation>
    </message>
    <message>
        <source>Stiskněte J=K: krátká jednička. Master ji zachytí a vynuluje se.</source>
        <translation>Press J=K: a brief 1. The master catches it and resets.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní na 0, přestože J=K bylo 0 při obou hranách hodin.</source>
        <translation>Press T (T↓). Q changes to 0, although J=K was 0 at both clock edges.</translation>
    </message>
    <message>
        <source>J=K je 0. Stiskněte T (T↑): master drží.</source>
        <translation>J=K is 0. Press T (T↑): the master holds.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 1). Master se překlopí.</source>
        <translation>Press J=K (J=K = 1). The master toggles.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 0). Master zůstane překlopený.</source>
        <translation>Press J=K (J=K = 0). The master stays toggled.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 1). Master se znovu nepřeklopí: jeho vstupní hradla čekají na nové Q, které přijde až při T↓.</source>
        <translation>Press J=K (J=K = 1). The master does not toggle again: its input gates wait for the new Q, which comes only at T↓.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 0). Master stále drží.</source>
        <translation>Press J=K (J=K = 0). The master still holds.</translation>
    </message>
    <message>
        <source>Při T = 0 stiskněte nulování. Slave je otevřený: Q se vynuluje hned.</source>
        <translation>At T = 0 press reset. The slave is open: Q is cleared at once.</translation>
    </message>
    <message>
        <source>Stiskněte nastavení. Q je hned zase 1.</source>
        <translation>Press set. Q is 1 again at once.</translation>
    </message>
    <message>
        <source>Stiskněte J=K, aby hodiny nic nepřeklopily (J=K = 0).</source>
        <translation>Press J=K, so that the clock toggles nothing (J=K = 0).</translation>
    </message>
    <message>
        <source>Stiskněte T (T = 1). Slave se zavře.</source>
        <translation>Press T (T = 1). The slave closes.</translation>
    </message>
    <message>
        <source>Stiskněte nulování. Vynuluje se jen master; Q zůstane 1 a čeká.</source>
        <translation>Press the reset switch. Only the master is cleared; Q stays 1 and waits.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teprve teď slave převezme nulu: Q = 0.</source>
        <translation>Press T (T↓). Only now does the slave take the 0: Q = 0.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). S J=K = 1 se master překlopí: horní výstup 1, dolní 0.</source>
        <translation>Press T (T↑). With J=K = 1 the master toggles: upper output 1, lower 0.</translation>
    </message>
    <message>
        <source>Kdo poslouchá</source>
        <translation>Who listens</translation>
    </message>
    <message>
        <source>Sestupná hrana</source>
        <translation>The falling edge</translation>
    </message>
    <message>
        <source>S J=K = 1 se klopný obvod při každém taktu hodin překlopí. Otevřete si časový průběh a sledujte, kdy se Q mění.</source>
        <translation>With J=K = 1 the flip-flop toggles on every clock cycle. Open the timing diagram and watch when Q changes.</translation>
    </message>
    <message>
        <source>Žádné vícenásobné kmitání</source>
        <translation>No race-around</translation>
    </message>
    <message>
        <source>V obyčejné závoře J-K by se výstup s J=K = 1 překlápěl stále dokola, dokud jsou hodiny v 1. Tady vede zpětná vazba z výstupu slave, který je při T = 1 zavřený. Otevřete si krokování.</source>
        <translation>In a plain J-K latch with J=K = 1 the output would toggle over and over for as long as the clock is 1. Here the feedback comes from the slave&apos;s output, which is closed while T = 1. Open the gate-by-gate trace.</translation>
    </message>
    <message>
        <source>Zpětná vazba ze zavřeného slave se při T = 1 nemění, proto se master za jeden takt překlopí nejvýš jednou a vícenásobné kmitání nenastane.</source>
        <translation>The feedback from the closed slave does not change while T = 1, so the master toggles at most once per cycle and there is no race-around.</translation>
    </message>
    <message>
        <source>Chytání jedniček</source>
        <translation>Ones catching</translation>
    </message>
    <message>
        <source>Chytání jedniček při Q = 1</source>
        <translation>Ones catching at Q = 1</translation>
    </message>
    <message>
        <source>Totéž zrcadlově: Q je 1 a krátká jednička na J=K, když jsou hodiny v 1, master vynuluje.</source>
        <translation>The same, mirrored: Q is 1, and a brief 1 on J=K while the clock is 1 resets the master.</translation>
    </message>
    <message>
        <source>Jedno zachycení za takt</source>
        <translation>One catch per pulse</translation>
    </message>
    <message>
        <source>Spínače působí na master</source>
        <translation>The switches act on the master</translation>
    </message>
    <message>
        <source>Spínače nulování a nastavení mění master. Na Q se to projeví hned jen při T = 0, kdy je slave otevřený.</source>
        <translation>The reset and set switches change the master. Q shows it at once only while T = 0, when the slave is open.</translation>
    </message>
    <message>
        <source>Spínače mění master. Při T = 0 je Q sleduje hned, při T = 1 až po sestupné hraně.</source>
        <translation>The switches change the master. At T = 0 Q follows them at once, at T = 1 only after the falling edge.</translation>
    </message>
    <message>
        <source>T = 1: master poslouchá vstup J=K, slave je zavřený a drží Q.</source>
        <translation>T = 1: the master listens to J=K, the slave is closed and holds Q.</translation>
    </message>
    <message>
        <source>T = 0: master je zavřený a drží, slave je otevřený a Q sleduje master.</source>
        <translation>T = 0: the master is closed and holds, the slave is open and Q follows the master.</translation>
    </message>
    <message>
        <source>Master se změnil: horní výstup %1, dolní %2.</source>
        <translation>The master changed: upper output %1, lower %2.</translation>
    </message>
    <message>
        <source>Master se nezměnil: horní výstup %1, dolní %2.</source>
        <translation>The master did not change: upper output %1, lower %2.</translation>
    </message>
    <message>
        <source>Q se změnilo na %1.</source>
        <translation>Q changed to %1.</translation>
    </message>
    <message>
        <source>Q zůstalo %1.</source>
        <translation>Q stayed %1.</translation>
    </message>
    <message>
        <source>Q̄ je také %1.</source>
        <translation>Q̄ is %1 too.</translation>
    </message>
    <message>
        <source>Ukázka čekala na jiné tlačítko: tlačítkem Zpět se vrátíte na začátek kroku.</source>
        <translation>The demonstration was waiting for another button: Back returns to the start of the step.</translation>
    </message>
    <message>
        <source>Ukázka je u konce.</source>
        <translation>The demonstration is over.</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Hodiny T jsou v 0. Stiskněte J=K a sledujte výstupy masteru: nezmění se, protože při T = 0 vstupní hradla masteru J=K nepropustí.</source>
        <translation>The clock T is at 0. Press J=K and watch the master&apos;s outputs: they do not change, because at T = 0 the master&apos;s input gates do not let J=K through.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teď se Q změní: při sestupné hraně.</source>
        <translation>Press T (T↓). Now Q changes: at the falling edge.</translation>
    </message>
    <message>
        <source>Stiskněte T a prohlédněte si krokování: každý výstup masteru se změní jen jednou a obvod je ustálený, i když T zůstává v 1.</source>
        <translation>Press T and look at the gate-by-gate trace: each master output changes only once and the circuit is settled, although T stays at 1.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q převezme to jediné překlopení masteru.</source>
        <translation>Press T (T↓). Q takes the master&apos;s one toggle.</translation>
    </message>
    <message>
        <source>Stiskněte nulování. Dokud spínač drží horní výstup masteru v 0, dolní se přepne na 1; po uvolnění vrátí vstupní hradlo horní výstup do 1, protože J=K, T i Q̄ jsou stále 1. V tomto modelu zůstanou oba výstupy masteru v log. 1 a obvod není ustálený: program dolní výstup už znovu nevyhodnotí (podívejte se do krokování). Skutečná hradla by se ustálila sama: dolní výstup by do dvou zpoždění hradla klesl zpět na 0.</source>
        <translation>Press the reset switch. While the switch holds the master&apos;s upper output at 0, the lower one turns to 1; once released, the input gate brings the upper output back to 1, because J=K, T and Q̄ are all still 1. In this model both master outputs stay at logic 1 and the circuit is not settled: the program does not evaluate the lower output again (look at the gate-by-gate trace). Real gates would settle on their own: the lower output would fall back to 0 within two gate delays.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). V tomto modelu vrátí do 0 horní výstup masteru, protože ho program vyhodnocuje dřív, a Q zůstane 0. Skutečná hradla by měla na výstupech masteru 1 a 0 a Q by se změnilo na 1.</source>
        <translation>Press T (T↓). In this model the master&apos;s upper output goes back to 0, because the program evaluates it first, and Q stays 0. Real gates would have the master&apos;s outputs at 1 and 0, and Q would change to 1.</translation>
    </message>
    <message>
        <source>Master a slave jsou dvě závory za sebou. Master poslouchá vstup J=K, když jsou hodiny T v 1; slave převezme stav masteru, když T klesne do 0.</source>
        <translation>The master and the slave are two latches in a row. The master listens to the J=K input while the clock T is 1; the slave takes the master&apos;s state when T falls to 0.</translation>
    </message>
    <message>
        <source>Master poslouchá, když T = 1, slave, když T = 0. Nikdy nejsou otevřené oba najednou, proto se Q od hodin mění jen při sestupné hraně.</source>
        <translation>The master listens while T = 1, the slave while T = 0. They are never both open at once, so the clock changes Q only at the falling edge.</translation>
    </message>
    <message>
        <source>Slabina obvodu master–slave: krátká jednička na J=K, když jsou hodiny v 1, se v masteru zachytí. Při T↓ se pak objeví na Q, i když J=K už je zase 0.</source>
        <translation>The weakness of the master–slave circuit: a brief 1 on J=K while the clock is 1 is caught in the master. At T↓ it then shows on Q, although J=K is 0 again.</translation>
    </message>
    <message>
        <source>Při Q = 0 a T = 1 se master může jen nastavit, vynulovat se nemůže: jednička se zachytí. Proto se dnes používají klopné obvody řízené hranou.</source>
        <translation>With Q = 0 and T = 1 the master can only be set, it cannot be reset: the 1 is caught. That is why edge-triggered flip-flops are used today.</translation>
    </message>
    <message>
        <source>Při Q = 1 a T = 1 se master může jen vynulovat, nastavit se nemůže: i tehdy stačí krátký impulz na J=K a Q ho při T↓ následuje.</source>
        <translation>With Q = 1 and T = 1 the master can only be reset, it cannot be set: a brief pulse on J=K is enough then too, and Q follows it at T↓.</translation>
    </message>
    <message>
        <source>Kolikrát se master překlopí, když se J=K během jednoho hodinového impulsu mění vícekrát?</source>
        <translation>How many times does the master toggle when J=K changes several times during one clock pulse?</translation>
    </message>
    <message>
        <source>Během jednoho hodinového impulsu se master překlopí nejvýš jednou a zpět až po T↓: zpětná vazba z Q a Q̄ se mezitím nemění.</source>
        <translation>During one clock pulse the master toggles at most once, and back only after T↓: the feedback from Q and Q̄ does not change meanwhile.</translation>
    </message>
    <message>
        <source>Kde se model liší od skutečných hradel</source>
        <translation>Where the model differs from real gates</translation>
    </message>
    <message>
        <source>Program vyhodnocuje hradla jedno po druhém v pevném pořadí; skutečná hradla se přepínají všechna zároveň, každé jedno zpoždění po změně svých vstupů. Spínač sepnutý, když master poslouchá J=K = 1, ukáže, kde se ty dva obvody rozejdou.</source>
        <translation>The program evaluates the gates one after another in a fixed order; real gates all switch together, each one delay after its inputs change. A switch closed while the master listens to J=K = 1 shows where the two part ways.</translation>
    </message>
    <message>
        <source>Teď: J=K = %1, T = %2, výstupy masteru %3 a %4, Q = %5.</source>
        <translation>Now: J=K = %1, T = %2, master outputs %3 and %4, Q = %5.</translation>
    </message>
    <message>
        <source>Q se od hodin mění jen při T↓, jednou za celý takt: má poloviční kmitočet než T. V časovém průběhu připadají dvě periody T na jednu periodu Q.</source>
        <translation>The clock changes Q only at T↓, once per whole cycle: Q runs at half the frequency of T. In the timing diagram two periods of T make one period of Q.</translation>
    </message>
    <message>
        <source>Oba výstupy masteru zůstaly v log. 1 jen kvůli pořadí, v jakém program hradla vyhodnocuje. Skutečná hradla by tímto stavem prošla jen na jedno zpoždění hradla: vstupní hradlo drží horní výstup v 1, takže dolní by klesl na 0 a při T↓ by bylo Q = 1. Program to říká všude, kde se jeho model od skutečných hradel liší.</source>
        <translation>Both master outputs stayed at logic 1 only because of the order in which the program evaluates the gates. Real gates would pass through this state for just one gate delay: the input gate holds the upper output at 1, so the lower one would fall to 0, and at T↓ Q would be 1. The program says so wherever its model differs from real gates.</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>nulování</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Poslouchá master (T = 1)</source>
        <translation>The master listens (T = 1)</translation>
    </message>
    <message>
        <source>Poslouchá slave (T = 0)</source>
        <translation>The slave listens (T = 0)</translation>
    </message>
</context>
<context>
    <name>exercise</name>
    <message>
        <source>J=K (na %1)</source>
        <translation>J=K (to %1)</translation>
    </message>
    <message>
        <source>spínače %1</source>
        <translation>the %1 switch</translation>
    </message>
    <message>
        <source>Úloha %1 (řada %2)</source>
        <translation>Task %1 (series %2)</translation>
    </message>
    <message>
        <source>Co bude %1 po stisku %2?</source>
        <translation>What will %1 be after pressing %2?</translation>
    </message>
    <message>
        <source>Co bude %1 po stiscích %2?</source>
        <translation>What will %1 be after pressing %2?</translation>
    </message>
    <message>
        <source>Správně: %1 = %2.</source>
        <translation>Right: %1 = %2.</translation>
    </message>
    <message>
        <source>Chyba: %1 = %2, ne %3.</source>
        <translation>Wrong: %1 = %2, not %3.</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>%1 of %2 correct</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master ale při T = 1 zachytil jedničku na J=K.</source>
        <translation>With J=K = 0 at T↓ the transition table would expect Q to stay; but while T = 1 the master caught a 1 on J=K.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master se ale překlopil už při náběžné hraně, kdy bylo J=K = 1.</source>
        <translation>With J=K = 0 at T↓ the transition table would expect Q to stay; but the master had already toggled at the rising edge, when J=K was 1.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master ale při T = 1 přestavil spínač.</source>
        <translation>With J=K = 0 at T↓ the transition table would expect Q to stay; but while T = 1 a switch set the master.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master se ale změnil už při T = 1.</source>
        <translation>With J=K = 0 at T↓ the transition table would expect Q to stay; but the master had already changed while T = 1.</translation>
    </message>
    <message>
        <source>Před stiskem bylo J=K = %1, T = %2, horní výstup masteru %3, dolní %4 a Q = %5.</source>
        <translation>Before the press: J=K = %1, T = %2, the master&apos;s upper output %3, its lower %4 and Q = %5.</translation>
    </message>
    <message>
        <source>Před stisky bylo J=K = %1, T = %2, horní výstup masteru %3, dolní %4 a Q = %5.</source>
        <translation>Before the presses: J=K = %1, T = %2, the master&apos;s upper output %3, its lower %4 and Q = %5.</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Soubor „%1“ už existuje. Chcete ho nahradit?</source>
        <translation>The file “%1” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze uložit: %2.</source>
        <translation>The file “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>na disku už není volné místo</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>vaše místo na disku (kvóta) je vyčerpáno</source>
        <translation>your disk quota is used up</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>do této složky nemáte právo zapisovat</source>
        <translation>you may not write to this folder</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>pod tímto názvem je složka</source>
        <translation>a folder has this name</translation>
    </message>
</context>
<context>
    <name>gates</name>
    <message>
        <source>horní vstupní hradlo slave</source>
        <translation>upper slave input gate</translation>
    </message>
    <message>
        <source>dolní vstupní hradlo slave</source>
        <translation>lower slave input gate</translation>
    </message>
    <message>
        <source>výstup Q</source>
        <translation>output Q</translation>
    </message>
    <message>
        <source>výstup Q̄</source>
        <translation>output Q̄</translation>
    </message>
    <message>
        <source>negace hodin T</source>
        <translation>clock inverter of T</translation>
    </message>
    <message>
        <source>horní vstupní hradlo masteru</source>
        <translation>upper master input gate</translation>
    </message>
    <message>
        <source>dolní vstupní hradlo masteru</source>
        <translation>lower master input gate</translation>
    </message>
    <message>
        <source>horní hradlo závory masteru</source>
        <translation>upper gate of the master latch</translation>
    </message>
    <message>
        <source>dolní hradlo závory masteru</source>
        <translation>lower gate of the master latch</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source>%1=„%2“ se nepoužije: %3.</source>
        <translation>%1=“%2” is not used: %3.</translation>
    </message>
    <message>
        <source>stisky jsou jen písmena J, T, N a S</source>
        <translation>presses are only the letters J, T, N and S</translation>
    </message>
    <message>
        <source>stisků je víc než 200</source>
        <translation>there are more than 200 presses</translation>
    </message>
    <message>
        <source>jazyk je cs, sk nebo en</source>
        <translation>the language is cs, sk or en</translation>
    </message>
    <message>
        <source>zvětšení je celé číslo od 1 do 4</source>
        <translation>the zoom is a whole number from 1 to 4</translation>
    </message>
    <message>
        <source>barvy jsou colour-blind nebo contrast</source>
        <translation>the palette is colour-blind or contrast</translation>
    </message>
    <message>
        <source>číslice zapne 1 a vypne 0</source>
        <translation>1 turns the digits on and 0 off</translation>
    </message>
    <message>
        <source>%1=„%2“ se nepoužije: ukázky mají čísla od 1 do %3.</source>
        <translation>%1=“%2” is not used: the demonstrations are numbered from 1 to %3.</translation>
    </message>
    <message>
        <source>neznámá volba „%1“.</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>Začne stavem, do kterého obvod přivedou tyto stisky od stavu po spuštění (J = J=K, T = hodiny, N = nulování, S = nastavení).</source>
        <translation>Starts in the state these presses lead to from the start-up state (J = J=K, T = clock, N = reset, S = set).</translation>
    </message>
    <message>
        <source>Jazyk programu.</source>
        <translation>The program&apos;s language.</translation>
    </message>
    <message>
        <source>Zvětšení kresby.</source>
        <translation>The drawing&apos;s zoom.</translation>
    </message>
    <message>
        <source>Barvy pro barvoslepé, nebo vysoký kontrast.</source>
        <translation>Colours for the colour-blind, or high contrast.</translation>
    </message>
    <message>
        <source>Úrovně výstupů hradel i číslicemi.</source>
        <translation>The gates&apos; output levels as digits too.</translation>
    </message>
    <message>
        <source>Otevře ukázku číslo N.</source>
        <translation>Opens demonstration number N.</translation>
    </message>
    <message>
        <source>Otevře procvičování s úlohami podle čísla SEED.</source>
        <translation>Opens the exercise with the tasks of number SEED.</translation>
    </message>
    <message>
        <source>číslo řady je celé číslo od 0 do 4294967295</source>
        <translation>the series number is a whole number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>Od stavu po spuštění udělá stisky pracovního listu číslo SEED a otevře časový průběh, pro kontrolu.</source>
        <translation>Makes the presses of worksheet number SEED from the start-up state and opens the timing diagram, for checking.</translation>
    </message>
    <message>
        <source>v hodnotě je řídicí nebo neplatný znak</source>
        <translation>the value has a control or invalid character</translation>
    </message>
    <message>
        <source>%1 se nepoužije: platí pozdější %2.</source>
        <translation>%1 is not used: the later %2 counts.</translation>
    </message>
    <message>
        <source>%1 se nepoužije: ukázka, procvičování a pracovní list se neotevírají spolu; platí pozdější %2.</source>
        <translation>%1 is not used: a demonstration, an exercise and a worksheet do not open together; the later %2 counts.</translation>
    </message>
    <message>
        <source>%1 se nepoužije: %2 nastaví obvod po svém.</source>
        <translation>%1 is not used: %2 sets the circuit its own way.</translation>
    </message>
    <message>
        <source>Z odkazu se nepoužije nic: je delší než %1 bajtů.</source>
        <translation>Nothing of the link is used: it is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>„%1“ se nepoužije: jeho znaky nejsou správně zapsané.</source>
        <translation>“%1” is not used: its characters are not written correctly.</translation>
    </message>
    <message>
        <source>%1=„%2“</source>
        <translation>%1=“%2”</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Uložit průběh jako PNG</source>
        <translation>Save timing diagram as PNG</translation>
    </message>
    <message>
        <source>Uložit průběh jako SVG</source>
        <translation>Save timing diagram as SVG</translation>
    </message>
    <message>
        <source>Uložit průběh jako CSV</source>
        <translation>Save timing diagram as CSV</translation>
    </message>
    <message>
        <source>Uložit obvod jako PNG</source>
        <translation>Save circuit as PNG</translation>
    </message>
    <message>
        <source>Uložit obvod jako SVG</source>
        <translation>Save circuit as SVG</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>◀ Zpět</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Vpřed ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Vstupy: %1. Stiskem se otevře průzkumník hradla NAND.</source>
        <translation>Inputs: %1. Pressing it opens the NAND gate explorer.</translation>
    </message>
    <message>
        <source>Další ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>Stisknout %1</source>
        <translation>Press %1</translation>
    </message>
    <message>
        <source>Proč master–slave?…</source>
        <translation>Why master–slave?…</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>▶ Pokračovat</source>
        <translation>▶ Continue</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Další úloha</source>
        <translation>Next task</translation>
    </message>
    <message>
        <source>Konec procvičování</source>
        <translation>End the exercise</translation>
    </message>
    <message>
        <source>Impuls T</source>
        <translation>Pulse T</translation>
    </message>
</context>
<context>
    <name>race</name>
    <message>
        <source>Zpoždění hradla: %1</source>
        <translation>Gate delays: %1</translation>
    </message>
    <message>
        <source>Q se od stisku T změnilo už %1×.</source>
        <translation>Q has changed %1 times since T was pressed.</translation>
    </message>
    <message>
        <source>J=K = 0: vstupní hradla jsou zavřená a závora drží Q = %1.</source>
        <translation>J=K = 0: the input gates are closed and the latch holds Q = %1.</translation>
    </message>
    <message>
        <source>T = 0: vstupní hradla jsou zavřená a závora drží Q = %1.</source>
        <translation>T = 0: the input gates are closed and the latch holds Q = %1.</translation>
    </message>
    <message>
        <source>Master–slave je v klidu: Q = %1.</source>
        <translation>The master–slave circuit is at rest: Q = %1.</translation>
    </message>
    <message>
        <source>%1 na %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Oba výstupy byly 1 a oba by klesly zároveň; v tomto modelu je hradlo Q o kousek rychlejší, a tak kleslo jen Q. Skutečná hradla by rozhodla náhoda.</source>
        <translation>Both outputs were 1 and both would fall at once; in this model the Q gate is a little faster, so only Q fell. With real gates chance would decide.</translation>
    </message>
    <message>
        <source>Q se změnilo jen jednou: čisté překlopení.</source>
        <translation>Q changed only once: a clean toggle.</translation>
    </message>
    <message>
        <source>Q se změnilo %1× a kde skončilo, rozhodl okamžik, kdy T kleslo.</source>
        <translation>Q changed %1 times, and where it ended was decided by the moment T fell.</translation>
    </message>
    <message>
        <source>%1: všechna hradla master–slave se přepínají zároveň, každé jedno zpoždění hradla po změně svých vstupů.</source>
        <translation>%1: all gates of the master–slave circuit switch together, each one gate delay after its inputs change.</translation>
    </message>
    <message>
        <source>%1. zpoždění hradla po změně J=K: mění se %2.</source>
        <translation>Gate delay %1 after J=K changed: %2 changes.</translation>
    </message>
    <message>
        <source>%1. zpoždění hradla po %2: mění se %3.</source>
        <translation>Gate delay %1 after %2: %3 changes.</translation>
    </message>
    <message>
        <source>Master–slave je v klidu: po změně J=K se žádné hradlo nepřeklopilo.</source>
        <translation>The master–slave circuit is at rest: no gate switched after J=K changed.</translation>
    </message>
    <message>
        <source>Master–slave je v klidu: po %1 se žádné hradlo nepřeklopilo.</source>
        <translation>The master–slave circuit is at rest: no gate switched after %1.</translation>
    </message>
    <message>
        <source>Master se změnil na %1 a %2.</source>
        <translation>The master changed to %1 and %2.</translation>
    </message>
    <message>
        <source>Master zůstal %1 a %2.</source>
        <translation>The master stayed %1 and %2.</translation>
    </message>
    <message>
        <source>Q se změnilo na %1.</source>
        <translation>Q changed to %1.</translation>
    </message>
    <message>
        <source>Q zůstalo %1.</source>
        <translation>Q stayed %1.</translation>
    </message>
    <message>
        <source>Oba výstupy masteru byly 1 a oba by klesly zároveň; v tomto modelu je horní hradlo masteru o kousek rychlejší. Skutečná hradla by rozhodla náhoda.</source>
        <translation>Both outputs of the master were 1 and both would fall at once; in this model the master&apos;s upper gate is a little faster. With real gates chance would decide.</translation>
    </message>
    <message>
        <source>Q i Q̄ byly 1 a oba by klesly zároveň; v tomto modelu je hradlo Q o kousek rychlejší. Skutečná hradla by rozhodla náhoda.</source>
        <translation>Q and Q̄ were both 1 and both would fall at once; in this model the Q gate is a little faster. With real gates chance would decide.</translation>
    </message>
    <message>
        <source>V tomto modelu program vyhodnocuje hradla v pevném pořadí a po stejných stiscích by měl master %1 a %2 a Q = %3; hradla, která se přepínají všechna zároveň, skončila jinde.</source>
        <translation>In this model the program evaluates the gates in a fixed order, and after the same presses it would have the master at %1 and %2 and Q = %3; gates that all switch together ended elsewhere.</translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin na %n zpoždění hradla: T = 1.</source>
        <translation>
            <numerusform>A clock pulse of %n gate delay: T = 1.</numerusform>
            <numerusform>A clock pulse of %n gate delays: T = 1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trvá %n zpoždění hradla, déle než smyčka závory (%1): změna výstupu stihne znovu otevřít vstupní hradlo a závora se rozkmitá.</source>
        <translation>
            <numerusform>The clock pulse lasts %n gate delay, longer than the latch&apos;s loop (%1): a change of an output has time to open an input gate again, and the latch starts to oscillate.</numerusform>
            <numerusform>The clock pulse lasts %n gate delays, longer than the latch&apos;s loop (%1): a change of an output has time to open an input gate again, and the latch starts to oscillate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trvá %n zpoždění hradla, ne déle než smyčka závory (%1): T klesne dřív, než se změna výstupu vrátí na vstupní hradla.</source>
        <translation>
            <numerusform>The clock pulse lasts %n gate delay, no longer than the latch&apos;s loop (%1): T falls before a change of an output gets back to the input gates.</numerusform>
            <numerusform>The clock pulse lasts %n gate delays, no longer than the latch&apos;s loop (%1): T falls before a change of an output gets back to the input gates.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Výstupy kmitají s periodou %n zpoždění hradla, dokud je T = 1 a J=K = 1: každá změna výstupu znovu otevře druhé vstupní hradlo.</source>
        <translation>
            <numerusform>The outputs oscillate with a period of %n gate delay while T = 1 and J=K = 1: each change of an output opens the other input gate again.</numerusform>
            <numerusform>The outputs oscillate with a period of %n gate delays while T = 1 and J=K = 1: each change of an output opens the other input gate again.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tak závora kmitá vždy, když impuls hodin trvá déle než její smyčka, %n zpoždění hradla; impuls nejvýš %n zpoždění hradla ji překlopí nanejvýš jednou.</source>
        <translation>
            <numerusform>A latch oscillates like this whenever the clock pulse lasts longer than its loop, %n gate delay; a pulse of at most %n gate delay toggles it once at most.</numerusform>
            <numerusform>A latch oscillates like this whenever the clock pulse lasts longer than its loop, %n gate delays; a pulse of at most %n gate delays toggles it once at most.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Změna prochází hradly: do klidu zbývá %n zpoždění hradla.</source>
        <translation>
            <numerusform>The change is passing through the gates: %n gate delay to rest.</numerusform>
            <numerusform>The change is passing through the gates: %n gate delays to rest.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trval %n zpoždění hradla, déle než smyčka závory (%1).</source>
        <translation>
            <numerusform>The clock pulse lasted %n gate delay, longer than the latch&apos;s loop (%1).</numerusform>
            <numerusform>The clock pulse lasted %n gate delays, longer than the latch&apos;s loop (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trval %n zpoždění hradla, ne déle než smyčka závory (%1).</source>
        <translation>
            <numerusform>The clock pulse lasted %n gate delay, no longer than the latch&apos;s loop (%1).</numerusform>
            <numerusform>The clock pulse lasted %n gate delays, no longer than the latch&apos;s loop (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Master–slave je v klidu %n zpoždění hradla po změně J=K.</source>
        <translation>
            <numerusform>The master–slave circuit is at rest %n gate delay after J=K changed.</numerusform>
            <numerusform>The master–slave circuit is at rest %n gate delays after J=K changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Master–slave je v klidu %n zpoždění hradla po %1.</source>
        <translation>
            <numerusform>The master–slave circuit is at rest %n gate delay after %1.</numerusform>
            <numerusform>The master–slave circuit is at rest %n gate delays after %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>scorm</name>
    <message>
        <source>Platforma kurzu odpověděla na %1 chybou %2 (%3); stránka pracuje dál.</source>
        <translation>The course platform answered %1 with error %2 (%3); the page carries on.</translation>
    </message>
</context>
<context>
    <name>signals</name>
    <message>
        <source>horní výstup masteru</source>
        <translation>upper master output</translation>
    </message>
    <message>
        <source>dolní výstup masteru</source>
        <translation>lower master output</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Výuková pomůcka: klopný obvod J-K typu master-slave z devíti hradel NAND.</source>
        <translation>A teaching aid: a master-slave J-K flip-flop of nine NAND gates.</translation>
    </message>
    <message>
        <source>měřítko musí být číslo od 0,5 do 8</source>
        <translation>the scale must be a number from 0.5 to 8</translation>
    </message>
    <message>
        <source>každé měřítko musí být číslo od 0,5 do 8</source>
        <translation>each scale must be a number from 0.5 to 8</translation>
    </message>
    <message>
        <source>musí to být celé číslo od 48 do 768</source>
        <translation>it must be a whole number from 48 to 768</translation>
    </message>
    <message>
        <source>%1=„%2“ se nepoužije: %3.</source>
        <translation>%1=“%2” is not used: %3.</translation>
    </message>
    <message>
        <source>%1: není k dispozici displej, na kterém by se otevřelo okno; spusťte program v grafickém sezení, nebo mu displej určete proměnnou DISPLAY (například DISPLAY=:0).</source>
        <translation>%1: there is no display to open a window on; start the program in a graphical session, or name its display in the variable DISPLAY (for example DISPLAY=:0).</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“.</source>
        <translation>unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Průzkumník jednoho hradla NAND: vstupy, výstup a pravdivostní tabulka.</source>
        <translation>An explorer of one NAND gate: its inputs, its output and its truth table.</translation>
    </message>
</context>
<context>
    <name>transition</name>
    <message>
        <source>Žádný řádek neplatí: po sestupné hraně hodin budou Q a Q̄ stejné.</source>
        <translation>No row applies: after the clock&apos;s falling edge Q and Q̄ will be equal.</translation>
    </message>
    <message>
        <source>Příští celý takt hodin použije zvýrazněný řádek: J=K = %1, Qn = %2, potom Q = %3.</source>
        <translation>The next whole clock cycle uses the highlighted row: J=K = %1, Qn = %2, then Q = %3.</translation>
    </message>
    <message>
        <source>Master: horní výstup %1, dolní výstup %2.</source>
        <translation>Master: upper output %1, lower output %2.</translation>
    </message>
    <message>
        <source>Při T = 0 je master odpojen od vstupu J=K a slave ho sleduje.</source>
        <translation>With T = 0 the master is cut off from the input J=K, and the slave follows it.</translation>
    </message>
    <message>
        <source>Po sestupné hraně hodin bude Q = %1.</source>
        <translation>After the clock&apos;s falling edge Q will be %1.</translation>
    </message>
    <message>
        <source>drží</source>
        <translation>holds</translation>
    </message>
    <message>
        <source>překlopí</source>
        <translation>toggles</translation>
    </message>
    <message>
        <source>Spínač změnil master: při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>A switch changed the master: at T↓ Q will change to %1, although J=K is 0 now.</translation>
    </message>
    <message>
        <source>Oba výstupy masteru jsou v log. 1. V tomto modelu vrátí pořadí hradel při T↓ do 0 %1 výstup a Q bude %2.</source>
        <translation>Both master outputs are at logic 1. In this model the order of the gates brings the %1 output back to 0 at T↓, and Q will be %2.</translation>
    </message>
    <message>
        <source>dolní</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>horní</source>
        <translation>upper</translation>
    </message>
    <message>
        <source>Skutečná hradla by po T↓ měla Q = %1.</source>
        <translation>Real gates would have Q = %1 after T↓.</translation>
    </message>
    <message>
        <source>už při náběžné hraně hodin</source>
        <translation>already at the clock&apos;s rising edge</translation>
    </message>
    <message>
        <source>zachycenou jedničkou na J=K</source>
        <translation>by a 1 caught on J=K</translation>
    </message>
    <message>
        <source>spínačem</source>
        <translation>by a switch</translation>
    </message>
    <message>
        <source>Master zachytil jedničku: J=K se změnilo na 1, když už byly hodiny v 1. Při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>The master caught a 1: J=K changed to 1 when the clock was already at 1. At T↓ Q will change to %1, although J=K is 0 now.</translation>
    </message>
    <message>
        <source>Master se překlopil už při náběžné hraně hodin, kdy bylo J=K = 1. Při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>The master toggled already at the clock&apos;s rising edge, when J=K was 1. At T↓ Q will change to %1, although J=K is 0 now.</translation>
    </message>
    <message>
        <source>V tomto modelu master opustil stav 1 a 1 podle pořadí, v jakém program hradla vyhodnocuje: při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>In this model the master left the state 1 and 1 by the order in which the program evaluates the gates: at T↓ Q will change to %1, although J=K is 0 now.</translation>
    </message>
    <message>
        <source>Záznam začal při T = 1, a proto neví, co master změnilo. Při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>The record began at T = 1, so it does not know what changed the master. At T↓ Q will change to %1, although J=K is 0 now.</translation>
    </message>
    <message>
        <source>Skutečná hradla by master takto nastavila %1.</source>
        <translation>Real gates would have set the master this way %1.</translation>
    </message>
    <message>
        <source>V tomto modelu program vyhodnocuje hradla v pevném pořadí; skutečná hradla, která se přepínají všechna zároveň, by po stejných stiscích měla na výstupech masteru %1 a %2 a Q = %3.</source>
        <translation>In this model the program evaluates the gates in a fixed order; real gates, which all switch together, would after the same presses have the master outputs at %1 and %2 and Q = %3.</translation>
    </message>
</context>
<context>
    <name>wording</name>
    <message>
        <source>Q negované</source>
        <translation>Q bar</translation>
    </message>
    <message>
        <source>T negované</source>
        <translation>T bar</translation>
    </message>
    <message>
        <source>T nahoru</source>
        <translation>T up</translation>
    </message>
    <message>
        <source>T dolů</source>
        <translation>T down</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>start</translation>
    </message>
    <message>
        <source>nulování</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>set</translation>
    </message>
    <message>
        <source>NAND, %1, výstup %2</source>
        <translation>NAND, %1, output %2</translation>
    </message>
    <message>
        <source>Zatím nebyla provedena žádná operace; ukazují se počáteční úrovně.</source>
        <translation>No operation yet; the initial levels are shown.</translation>
    </message>
    <message>
        <source>Poslední operace: %1, %2 vyhodnocení hradel.</source>
        <translation>Last operation: %1, %2 gate evaluations.</translation>
    </message>
    <message>
        <source>počáteční úrovně</source>
        <translation>initial levels</translation>
    </message>
    <message>
        <source>vstup T obrácen na %1, %2</source>
        <translation>input T inverted to %1, %2</translation>
    </message>
    <message>
        <source>vstup J=K obrácen na %1, %2</source>
        <translation>input J=K inverted to %1, %2</translation>
    </message>
    <message>
        <source>%1 = 0 ze spínače %2, %3</source>
        <translation>%1 = 0 from the %2 switch, %3</translation>
    </message>
    <message>
        <source>Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.</source>
        <translation>The circuit is settled: every gate&apos;s output agrees with its inputs.</translation>
    </message>
    <message>
        <source>Spínač drží %1 v log. 0 během prvního průchodu, pak se rozepne.</source>
        <translation>The switch holds %1 at logic 0 during the first pass, then opens.</translation>
    </message>
    <message>
        <source>Spínač %1 drží %2 v log. 0.</source>
        <translation>The %1 switch holds %2 at logic 0.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: oba výstupy masteru jsou v log. 1. Výstup tohoto hradla neodpovídá jeho vstupům: %1.</source>
        <translation>The circuit is not settled: both master outputs are at logic 1. The output of this gate does not agree with its inputs: %1.</translation>
    </message>
    <message>
        <source>Obvod není ustálený. Výstup tohoto hradla neodpovídá jeho vstupům: %1.</source>
        <translation>The circuit is not settled. The output of this gate does not agree with its inputs: %1.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: oba výstupy masteru jsou v log. 1. Výstupy těchto hradel neodpovídají jejich vstupům: %1 a %2.</source>
        <translation>The circuit is not settled: both master outputs are at logic 1. The outputs of these gates do not agree with their inputs: %1 and %2.</translation>
    </message>
    <message>
        <source>Obvod není ustálený. Výstupy těchto hradel neodpovídají jejich vstupům: %1 a %2.</source>
        <translation>The circuit is not settled. The outputs of these gates do not agree with their inputs: %1 and %2.</translation>
    </message>
</context>
<context>
    <name>worksheet</name>
    <message>
        <source>Pracovní list</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Klíč řešení: klopný obvod J-K master–slave</source>
        <translation>Answer key: the master–slave J-K flip-flop</translation>
    </message>
    <message>
        <source>Pracovní list: klopný obvod J-K master–slave</source>
        <translation>Worksheet: the master–slave J-K flip-flop</translation>
    </message>
    <message>
        <source>Řada %1.</source>
        <translation>Series %1.</translation>
    </message>
    <message>
        <source>Řada %1. Jméno:</source>
        <translation>Series %1. Name:</translation>
    </message>
    <message>
        <source>Kontrola v programu: %1</source>
        <translation>Check in the program: %1</translation>
    </message>
    <message>
        <source>Od stavu po spuštění (J=K = 1, T = 0, Q = 0) se stiskne v tomto pořadí:</source>
        <translation>From the start-up state (J=K = 1, T = 0, Q = 0), press in this order:</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Q před T↑</source>
        <translation>Q before T↑</translation>
    </message>
    <message>
        <source>Q při T = 1</source>
        <translation>Q while T = 1</translation>
    </message>
    <message>
        <source>Q po T↓</source>
        <translation>Q after T↓</translation>
    </message>
    <message>
        <source>Pozor: tabulka přechodů říká, co udělá celý takt podle J=K. Hledejte takt, kdy to neplatí.</source>
        <translation>Note: the transition table says what a whole pulse does by J=K. Look for the pulse where it does not hold.</translation>
    </message>
    <message>
        <source>Strana %1 ze 2</source>
        <translation>Page %1 of 2</translation>
    </message>
</context>
</TS>
