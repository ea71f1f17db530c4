<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>Canvas</name>
    <message>
        <source>Vstupy: %1. Stiskem se otevře program nand, průzkumník jednoho hradla NAND.</source>
        <translation>Vstupy: %1. Stlačením sa otvorí program nand, prieskumník jedného hradla NAND.</translation>
    </message>
    <message>
        <source>Q negované = </source>
        <translation>Q negované = </translation>
    </message>
    <message>
        <source>Schéma klopného obvodu J-K</source>
        <translation>Schéma klopného obvodu J-K</translation>
    </message>
</context>
<context>
    <name>ClassroomMenu</name>
    <message>
        <source>Nabídka</source>
        <translation>Ponuka</translation>
    </message>
    <message>
        <source>Zvětšení</source>
        <translation>Zväčšenie</translation>
    </message>
    <message>
        <source>Zobrazení</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Úrovně číslicemi</source>
        <translation>Úrovne číslicami</translation>
    </message>
    <message>
        <source>Barvy pro barvoslepé</source>
        <translation>Farby pre farboslepých</translation>
    </message>
    <message>
        <source>Časový průběh…</source>
        <translation>Časový priebeh…</translation>
    </message>
    <message>
        <source>Krokování…</source>
        <translation>Krokovanie…</translation>
    </message>
    <message>
        <source>Tabulka přechodů…</source>
        <translation>Tabuľka prechodov…</translation>
    </message>
    <message>
        <source>Uložit průběh…</source>
        <translation>Uložiť priebeh…</translation>
    </message>
    <message>
        <source>Uložit obvod…</source>
        <translation>Uložiť obvod…</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Tlač…</translation>
    </message>
    <message>
        <source>Ukládat a tisknout černobíle</source>
        <translation>Ukladať a tlačiť čiernobielo</translation>
    </message>
    <message>
        <source>O programu…</source>
        <translation>O programe…</translation>
    </message>
    <message>
        <source>Uložit průběh</source>
        <translation>Uložiť priebeh</translation>
    </message>
    <message>
        <source>Obrázek PNG (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>Kresba SVG (*.svg)</source>
        <translation>Kresba SVG (*.svg)</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>Tabuľka CSV (*.csv)</translation>
    </message>
    <message>
        <source>Uložit obvod</source>
        <translation>Uložiť obvod</translation>
    </message>
    <message>
        <source>J-K klopný obvod</source>
        <translation>Preklápací obvod J-K</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Tlač</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>J-K klopný obvod, verze %1</source>
        <translation>Preklápací obvod J-K, verzia %1</translation>
    </message>
    <message>
        <source>Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. Master přebírá vstup, dokud je T = 1; výstup Q se mění na sestupné hraně hodin a při J=K = 1 se s každým taktem překlopí.

Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je bez jakékoli záruky.</source>
        <translation>Učebná pomôcka: preklápací obvod J-K typu master–slave z deviatich hradiel NAND. Master preberá vstup, kým je T = 1; výstup Q sa mení na zostupnej hrane hodín a pri J=K = 1 sa s každým taktom preklopí.

Licencia: GNU General Public License verzie 3 alebo neskoršej (GPL-3.0-or-later). Program je bez akejkoľvek záruky.</translation>
    </message>
    <message>
        <source>prubeh</source>
        <extracomment>The file name offered, without its extension; plain letters travel best.</extracomment>
        <translation>priebeh</translation>
    </message>
    <message>
        <source>obvod</source>
        <extracomment>The file name offered, without its extension; plain letters travel best.</extracomment>
        <translation>obvod</translation>
    </message>
    <message>
        <source>Počet stran: %1</source>
        <translation>Počet strán: %1</translation>
    </message>
    <message>
        <source>Časový průběh má %1 sloupců; lze vytisknout jen posledních %2.</source>
        <translation>Časový priebeh má %1 stĺpcov; možno vytlačiť len posledných %2.</translation>
    </message>
    <message>
        <source>Vytisknout vše</source>
        <translation>Vytlačiť všetko</translation>
    </message>
    <message>
        <source>Jen posledních %1 sloupců</source>
        <translation>Len posledných %1 stĺpcov</translation>
    </message>
    <message>
        <source>Klávesy J, T, N, S</source>
        <translation>Klávesy J, T, N, S</translation>
    </message>
    <message>
        <source>Vysoký kontrast</source>
        <translation>Vysoký kontrast</translation>
    </message>
</context>
<context>
    <name>NandWindow</name>
    <message>
        <source>Tři vstupy</source>
        <translation>Tri vstupy</translation>
    </message>
    <message>
        <source>Hradlo NAND</source>
        <translation>Hradlo NAND</translation>
    </message>
    <message>
        <source>Vstup %1: stiskem se změní mezi 0 a 1</source>
        <translation>Vstup %1: stlačením sa zmení medzi 0 a 1</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Vstup %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1, úroveň %2</source>
        <translation>%1, úroveň %2</translation>
    </message>
    <message>
        <source>Klávesa %1.</source>
        <translation>Kláves %1.</translation>
    </message>
    <message>
        <source>J-K klopný obvod</source>
        <translation>Preklápací obvod J-K</translation>
    </message>
    <message>
        <source>Obrátí úroveň vstupu J=K; tlačítko ukazuje její hodnotu.</source>
        <translation>Obráti úroveň vstupu J=K; tlačidlo ukazuje jej hodnotu.</translation>
    </message>
    <message>
        <source>Obrátí úroveň hodin T; tlačítko ukazuje její hodnotu.</source>
        <translation>Obráti úroveň hodín T; tlačidlo ukazuje jej hodnotu.</translation>
    </message>
    <message>
        <source>Na okamžik sepne spínač nulování: horní výstup master dostane log0.</source>
        <translation>Na okamih zopne spínač nulovania: horný výstup master dostane log0.</translation>
    </message>
    <message>
        <source>Na okamžik sepne spínač nastavení: dolní výstup master dostane log0.</source>
        <translation>Na okamih zopne spínač nastavenia: dolný výstup master dostane log0.</translation>
    </message>
    <message>
        <source>Najednou mohou být otevřena nejvýše čtyři okna hradla NAND. Zavřete některé z nich.</source>
        <translation>Naraz môžu byť otvorené najviac štyri okná hradla NAND. Zatvorte niektoré z nich.</translation>
    </message>
    <message>
        <source>Not enough timers available.</source>
        <translation>Nie je k dispozícii dosť časovačov.</translation>
    </message>
    <message>
        <source>Pravým tlačítkem myši nebo klávesou Menu se otevře nabídka: časový průběh, krokování, tabulka přechodů, zvětšení, zobrazení, uložení a tisk.</source>
        <translation>Pravým tlačidlom myši alebo klávesom Menu sa otvorí ponuka: časový priebeh, krokovanie, tabuľka prechodov, zväčšenie, zobrazenie, uloženie a tlač.</translation>
    </message>
</context>
<context>
    <name>TimingChart</name>
    <message>
        <source>Sloupců: %1. Poslední: %2</source>
        <translation>Stĺpcov: %1. Posledný: %2</translation>
    </message>
</context>
<context>
    <name>TimingWindow</name>
    <message>
        <source>Vymazat průběh</source>
        <translation>Vymazať priebeh</translation>
    </message>
    <message>
        <source>Časový průběh</source>
        <translation>Časový priebeh</translation>
    </message>
    <message>
        <source>Začne záznam znovu od současných úrovní.</source>
        <translation>Začne záznam znova od súčasných úrovní.</translation>
    </message>
    <message>
        <source>Každý sloupec je jedna operace. Čára nahoře je log1 (oranžově), dole log0 (modře).</source>
        <translation>Každý stĺpec je jedna operácia. Čiara hore je log1 (oranžovo), dole log0 (modro).</translation>
    </message>
    <message>
        <source>Každý sloupec je jedna operace. Čára nahoře je log1 (červeně), dole log0 (zeleně).</source>
        <translation>Každý stĺpec je jedna operácia. Čiara hore je log1 (červeno), dole log0 (zeleno).</translation>
    </message>
    <message>
        <source>Sloupců: %1</source>
        <translation>Stĺpcov: %1</translation>
    </message>
    <message>
        <source>Sloupců: %1 (starší se zahazují)</source>
        <translation>Stĺpcov: %1 (staršie sa zahadzujú)</translation>
    </message>
</context>
<context>
    <name>TraceWindow</name>
    <message>
        <source>Krok</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Hradlo</source>
        <translation>Hradlo</translation>
    </message>
    <message>
        <source>Výstup</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Vstupy</source>
        <translation>Vstupy</translation>
    </message>
    <message>
        <source>Výsledek</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>Změna</source>
        <translation>Zmena</translation>
    </message>
    <message>
        <source>Spínač</source>
        <translation>Spínač</translation>
    </message>
    <message>
        <source>◀ &amp;Zpět</source>
        <translation>◀ &amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Vpřed ▶</source>
        <translation>&amp;Vpred ▶</translation>
    </message>
    <message>
        <source>Krokování</source>
        <translation>Krokovanie</translation>
    </message>
    <message>
        <source>Vyhodnocení hradel krok za krokem</source>
        <translation>Vyhodnotenie hradiel krok za krokom</translation>
    </message>
    <message>
        <source>sepnut</source>
        <translation>zopnutý</translation>
    </message>
    <message>
        <source>rozepnut</source>
        <translation>rozopnutý</translation>
    </message>
    <message>
        <source>ano</source>
        <translation>áno</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Krok %1 z %2: %3</source>
        <translation>Krok %1 z %2: %3</translation>
    </message>
</context>
<context>
    <name>TransitionWindow</name>
    <message>
        <source>Tabulka přechodů</source>
        <translation>Tabuľka prechodov</translation>
    </message>
    <message>
        <source>Vstupy J a K jsou spojené. Řádek říká, co udělá jeden celý takt hodin (T nahoru a zpět dolů).</source>
        <translation>Vstupy J a K sú spojené. Riadok hovorí, čo urobí jeden celý takt hodín (T hore a späť dole).</translation>
    </message>
    <message>
        <source>Význam</source>
        <translation>Význam</translation>
    </message>
    <message>
        <source>Tabulka přechodů, J a K spojené</source>
        <translation>Tabuľka prechodov, J a K spojené</translation>
    </message>
</context>
<context>
    <name>drawing</name>
    <message>
        <source>nulování</source>
        <translation>nulovanie</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>nastavenie</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>Soubor „%1“ už existuje. Chcete ho nahradit?</source>
        <translation>Súbor „%1“ už existuje. Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze uložit: %2.</source>
        <translation>Súbor „%1“ nemožno uložiť: %2.</translation>
    </message>
    <message>
        <source>na disku už není volné místo</source>
        <translation>na disku už nie je voľné miesto</translation>
    </message>
    <message>
        <source>vaše místo na disku (kvóta) je vyčerpáno</source>
        <translation>vaše miesto na disku (kvóta) je vyčerpané</translation>
    </message>
    <message>
        <source>disk je jen pro čtení</source>
        <translation>disk je len na čítanie</translation>
    </message>
    <message>
        <source>soubor je jen pro čtení</source>
        <translation>súbor je len na čítanie</translation>
    </message>
    <message>
        <source>do této složky nemáte právo zapisovat</source>
        <translation>do tohto priečinka nemáte právo zapisovať</translation>
    </message>
    <message>
        <source>název je příliš dlouhý</source>
        <translation>názov je príliš dlhý</translation>
    </message>
    <message>
        <source>složka neexistuje</source>
        <translation>priečinok neexistuje</translation>
    </message>
    <message>
        <source>pod tímto názvem je složka</source>
        <translation>pod týmto názvom je priečinok</translation>
    </message>
</context>
<context>
    <name>gates</name>
    <message>
        <source>horní vstupní hradlo master</source>
        <translation>horné vstupné hradlo master</translation>
    </message>
    <message>
        <source>dolní vstupní hradlo master</source>
        <translation>dolné vstupné hradlo master</translation>
    </message>
    <message>
        <source>horní hradlo klopného obvodu master</source>
        <translation>horné hradlo preklápacieho obvodu master</translation>
    </message>
    <message>
        <source>dolní hradlo klopného obvodu master</source>
        <translation>dolné hradlo preklápacieho obvodu master</translation>
    </message>
    <message>
        <source>horní vstupní hradlo slave</source>
        <translation>horné vstupné hradlo slave</translation>
    </message>
    <message>
        <source>dolní vstupní hradlo slave</source>
        <translation>dolné vstupné hradlo slave</translation>
    </message>
    <message>
        <source>výstup Q</source>
        <translation>výstup Q</translation>
    </message>
    <message>
        <source>výstup Q̄</source>
        <translation>výstup Q̄</translation>
    </message>
    <message>
        <source>negace hodin T</source>
        <translation>negácia hodín T</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Uložit průběh jako PNG</source>
        <translation>Uložiť priebeh ako PNG</translation>
    </message>
    <message>
        <source>Uložit průběh jako SVG</source>
        <translation>Uložiť priebeh ako SVG</translation>
    </message>
    <message>
        <source>Uložit průběh jako CSV</source>
        <translation>Uložiť priebeh ako CSV</translation>
    </message>
    <message>
        <source>Uložit obvod jako PNG</source>
        <translation>Uložiť obvod ako PNG</translation>
    </message>
    <message>
        <source>Uložit obvod jako SVG</source>
        <translation>Uložiť obvod ako SVG</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>◀ Zpět</source>
        <translation>◀ Späť</translation>
    </message>
    <message>
        <source>Vpřed ▶</source>
        <translation>Vpred ▶</translation>
    </message>
    <message>
        <source>Vstupy: %1. Stiskem se otevře průzkumník hradla NAND.</source>
        <translation>Vstupy: %1. Stlačením sa otvorí prieskumník hradla NAND.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Výuková pomůcka: klopný obvod J-K typu master-slave z devíti hradel NAND.</source>
        <translation>Výučbová pomôcka: preklápací obvod J-K typu master-slave z deviatich hradiel NAND.</translation>
    </message>
    <message>
        <source>měřítko musí být číslo od 0,5 do 8</source>
        <translation>mierka musí byť číslo od 0,5 do 8</translation>
    </message>
    <message>
        <source>každé měřítko musí být číslo od 0,5 do 8</source>
        <translation>každá mierka musí byť číslo od 0,5 do 8</translation>
    </message>
    <message>
        <source>musí to být celé číslo od 48 do 768</source>
        <translation>musí to byť celé číslo od 48 do 768</translation>
    </message>
    <message>
        <source>%1=„%2“ se nepoužije: %3.</source>
        <translation>%1=„%2“ sa nepoužije: %3.</translation>
    </message>
    <message>
        <source>%1: není k dispozici displej, na kterém by se otevřelo okno; spusťte program v grafickém sezení, nebo mu displej určete proměnnou DISPLAY (například DISPLAY=:0).</source>
        <translation>%1: nie je k dispozícii displej, na ktorom by sa otvorilo okno; spustite program v grafickom sedení, alebo mu displej určte premennou DISPLAY (napríklad DISPLAY=:0).</translation>
    </message>
    <message>
        <source>nečekaný argument „%1“.</source>
        <translation>neočakávaný argument „%1“.</translation>
    </message>
    <message>
        <source>Průzkumník jednoho hradla NAND: vstupy, výstup a pravdivostní tabulka.</source>
        <translation>Prieskumník jedného hradla NAND: vstupy, výstup a pravdivostná tabuľka.</translation>
    </message>
</context>
<context>
    <name>transition</name>
    <message>
        <source>Žádný řádek neplatí: po sestupné hraně hodin budou Q a Q̄ stejné.</source>
        <translation>Žiadny riadok neplatí: po zostupnej hrane hodín budú Q a Q̄ rovnaké.</translation>
    </message>
    <message>
        <source>Příští celý takt hodin použije zvýrazněný řádek: J=K = %1, Qn = %2, potom Q = %3.</source>
        <translation>Nasledujúci celý takt hodín použije zvýraznený riadok: J=K = %1, Qn = %2, potom Q = %3.</translation>
    </message>
    <message>
        <source>Master: horní výstup %1, dolní výstup %2.</source>
        <translation>Master: horný výstup %1, dolný výstup %2.</translation>
    </message>
    <message>
        <source>Oba výstupy master jsou stejné: po sestupné hraně hodin nebude Q opakem Q̄.</source>
        <translation>Oba výstupy master sú rovnaké: po zostupnej hrane hodín nebude Q opakom Q̄.</translation>
    </message>
    <message>
        <source>Při T = 0 je master odpojen od vstupu J=K a slave ho sleduje.</source>
        <translation>Pri T = 0 je master odpojený od vstupu J=K a slave ho sleduje.</translation>
    </message>
    <message>
        <source>Po sestupné hraně hodin bude Q = %1.</source>
        <translation>Po zostupnej hrane hodín bude Q = %1.</translation>
    </message>
    <message>
        <source>drží</source>
        <translation>drží</translation>
    </message>
    <message>
        <source>překlopí</source>
        <translation>preklopí</translation>
    </message>
</context>
<context>
    <name>wording</name>
    <message>
        <source>Q negované</source>
        <translation>Q negované</translation>
    </message>
    <message>
        <source>T negované</source>
        <translation>T negované</translation>
    </message>
    <message>
        <source>T nahoru</source>
        <translation>T hore</translation>
    </message>
    <message>
        <source>T dolů</source>
        <translation>T dole</translation>
    </message>
    <message>
        <source>začátek</source>
        <translation>začiatok</translation>
    </message>
    <message>
        <source>nulování</source>
        <translation>nulovanie</translation>
    </message>
    <message>
        <source>nastavení</source>
        <translation>nastavenie</translation>
    </message>
    <message>
        <source>NAND, %1, výstup %2</source>
        <translation>NAND, %1, výstup %2</translation>
    </message>
    <message>
        <source>Zatím nebyla provedena žádná operace; ukazují se počáteční úrovně.</source>
        <translation>Zatiaľ nebola vykonaná žiadna operácia; zobrazujú sa počiatočné úrovne.</translation>
    </message>
    <message>
        <source>Poslední operace: %1, %2 vyhodnocení hradel.</source>
        <translation>Posledná operácia: %1, %2 vyhodnotení hradiel.</translation>
    </message>
    <message>
        <source>Spínač drží %1 v log0 během prvního průchodu, pak se rozepne.</source>
        <translation>Spínač drží %1 v log0 počas prvého prechodu, potom sa rozopne.</translation>
    </message>
    <message>
        <source>počáteční úrovně</source>
        <translation>počiatočné úrovne</translation>
    </message>
    <message>
        <source>vstup T obrácen na %1, %2</source>
        <translation>vstup T obrátený na %1, %2</translation>
    </message>
    <message>
        <source>vstup J=K obrácen na %1, %2</source>
        <translation>vstup J=K obrátený na %1, %2</translation>
    </message>
    <message>
        <source>%1 = 0 ze spínače %2, %3</source>
        <translation>%1 = 0 zo spínača %2, %3</translation>
    </message>
    <message>
        <source>Spínač %1 drží %2 v log0.</source>
        <translation>Spínač %1 drží %2 v log0.</translation>
    </message>
    <message>
        <source>Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.</source>
        <translation>Obvod je ustálený: výstup každého hradla zodpovedá jeho vstupom.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: oba výstupy master jsou v log1 a výstup hradla %1 neodpovídá jeho vstupům.</source>
        <translation>Obvod nie je ustálený: oba výstupy master sú v log1 a výstup hradla %1 nezodpovedá jeho vstupom.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: výstup hradla %1 neodpovídá jeho vstupům.</source>
        <translation>Obvod nie je ustálený: výstup hradla %1 nezodpovedá jeho vstupom.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: oba výstupy master jsou v log1 a výstupy hradel %1 a %2 neodpovídají jejich vstupům.</source>
        <translation>Obvod nie je ustálený: oba výstupy master sú v log1 a výstupy hradiel %1 a %2 nezodpovedajú ich vstupom.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: výstupy hradel %1 a %2 neodpovídají jejich vstupům.</source>
        <translation>Obvod nie je ustálený: výstupy hradiel %1 a %2 nezodpovedajú ich vstupom.</translation>
    </message>
</context>
</TS>
