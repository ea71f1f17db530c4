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
    <message>
        <source>Ukázky…</source>
        <translation>Ukážky…</translation>
    </message>
    <message>
        <source>Kdo poslouchá</source>
        <translation>Kto počúva</translation>
    </message>
    <message>
        <source>Proč master–slave?…</source>
        <translation>Prečo master–slave?…</translation>
    </message>
    <message>
        <source>Odkaz na tento stav…</source>
        <translation>Odkaz na tento stav…</translation>
    </message>
    <message>
        <source>Procvičování…</source>
        <translation>Precvičovanie…</translation>
    </message>
    <message>
        <source>Pracovní list…</source>
        <translation>Pracovný list…</translation>
    </message>
    <message>
        <source>Pracovní list %1</source>
        <translation>Pracovný list %1</translation>
    </message>
    <message>
        <source>Pracovní list</source>
        <translation>Pracovný list</translation>
    </message>
</context>
<context>
    <name>DemoWindow</name>
    <message>
        <source>Ukázky</source>
        <translation>Ukážky</translation>
    </message>
    <message>
        <source>◀ &amp;Zpět</source>
        <translation>◀ &amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Další ▶</source>
        <translation>Ď&amp;alej ▶</translation>
    </message>
    <message>
        <source>&amp;Stisknout %1</source>
        <translation>&amp;Stlačiť %1</translation>
    </message>
    <message>
        <source>Obyčejná závora J-K kmitá, dokud je T = 1; vedle ní obvod master–slave.</source>
        <translation>Obyčajná závora J-K kmitá, kým je T = 1; vedľa nej obvod master–slave.</translation>
    </message>
    <message>
        <source>Proč &amp;master–slave?…</source>
        <translation>Prečo &amp;master–slave?…</translation>
    </message>
</context>
<context>
    <name>ExerciseWindow</name>
    <message>
        <source>Procvičování</source>
        <translation>Precvičovanie</translation>
    </message>
    <message>
        <source>&amp;Další úloha</source>
        <translation>Ď&amp;alšia úloha</translation>
    </message>
    <message>
        <source>&amp;Konec procvičování</source>
        <translation>&amp;Koniec precvičovania</translation>
    </message>
    <message>
        <source>Odpověď %1</source>
        <translation>Odpoveď %1</translation>
    </message>
    <message>
        <source>Odpověď %1. Klávesa %1.</source>
        <translation>Odpoveď %1. Kláves %1.</translation>
    </message>
</context>
<context>
    <name>LatchView</name>
    <message>
        <source>Obyčejná závora J-K</source>
        <translation>Obyčajná závora J-K</translation>
    </message>
    <message>
        <source>Obrátí úroveň %1 obou obvodů. Klávesa %2.</source>
        <translation>Obráti úroveň %1 oboch obvodov. Kláves %2.</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Odkaz na tento stav</source>
        <translation>Odkaz na tento stav</translation>
    </message>
    <message>
        <source>Odkaz otevře obvod v tomto stavu a se stejným zobrazením. Označte jej a zkopírujte, nebo jej zkopírujte tlačítkem.</source>
        <translation>Odkaz otvorí obvod v tomto stave a s rovnakým zobrazením. Označte ho a skopírujte, alebo ho skopírujte tlačidlom.</translation>
    </message>
    <message>
        <source>Odkaz</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Schránka tu není dostupná: odkaz je označený, zkopírujte jej sami.</source>
        <translation>Schránka tu nie je dostupná: odkaz je označený, skopírujte ho sami.</translation>
    </message>
    <message>
        <source>Odkaz je ve schránce.</source>
        <translation>Odkaz je v schránke.</translation>
    </message>
    <message>
        <source>Tento příkaz otevře obvod v tomto stavu a se stejným zobrazením, třeba ze zástupce na ploše.</source>
        <translation>Tento príkaz otvorí obvod v tomto stave a s rovnakým zobrazením, napríklad zo zástupcu na ploche.</translation>
    </message>
    <message>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Kopírovať</translation>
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
    <name>RaceWindow</name>
    <message>
        <source>Proč master–slave?</source>
        <translation>Prečo master–slave?</translation>
    </message>
    <message>
        <source>Obyčejná závora J-K, řízená úrovní hodin</source>
        <translation>Obyčajná závora J-K, riadená úrovňou hodín</translation>
    </message>
    <message>
        <source>Master–slave z devíti hradel, se stejnými vstupy</source>
        <translation>Master–slave z deviatich hradiel, s rovnakými vstupmi</translation>
    </message>
    <message>
        <source>Master–slave z devíti hradel</source>
        <translation>Master–slave z deviatich hradiel</translation>
    </message>
    <message>
        <source>Časový průběh obyčejné závory</source>
        <translation>Časový priebeh obyčajnej závory</translation>
    </message>
    <message>
        <source>Posune oba obvody o jedno zpoždění hradla.</source>
        <translation>Posunie oba obvody o jedno oneskorenie hradla.</translation>
    </message>
    <message>
        <source>Obrátí úroveň %1 obou obvodů. Klávesa %2.</source>
        <translation>Obráti úroveň %1 oboch obvodov. Kláves %2.</translation>
    </message>
    <message>
        <source>Kroky poběží samy, několik za sekundu.</source>
        <translation>Kroky pobežia samy, niekoľko za sekundu.</translation>
    </message>
    <message>
        <source>Zastaví kroky; tlačítko Krok je pak posouvá po jednom.</source>
        <translation>Zastaví kroky; tlačidlo Krok ich potom posúva po jednom.</translation>
    </message>
    <message>
        <source>&amp;Krok</source>
        <translation>&amp;Krok</translation>
    </message>
    <message>
        <source>▶ &amp;Pokračovat</source>
        <translation>▶ &amp;Pokračovať</translation>
    </message>
    <message>
        <source>&amp;Pozastavit</source>
        <translation>&amp;Pozastaviť</translation>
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
        <source>Pravým tlačítkem myši nebo klávesou Menu se otevře nabídka: časový průběh, krokování, tabulka přechodů, ukázky, zvětšení, zobrazení, uložení a tisk.</source>
        <translation>Pravým tlačidlom myši alebo klávesom Menu sa otvorí ponuka: časový priebeh, krokovanie, tabuľka prechodov, ukážky, zväčšenie, zobrazenie, uloženie a tlač.</translation>
    </message>
</context>
<context>
    <name>TimingChart</name>
    <message>
        <source>Sloupců: %1. Poslední: %2</source>
        <translation>Stĺpcov: %1. Posledný: %2</translation>
    </message>
    <message>
        <source>Q řízený hranou</source>
        <translation>Q riadený hranou</translation>
    </message>
    <message>
        <source>řízený hranou by se lišil od Q</source>
        <translation>riadený hranou by sa líšil od Q</translation>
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
    <message>
        <source>Porovnat s obvodem řízeným hranou</source>
        <translation>Porovnať s obvodom riadeným hranou</translation>
    </message>
    <message>
        <source>Přidá řádek s tím, co by při stejných stiscích ukázal klopný obvod J-K řízený sestupnou hranou.</source>
        <translation>Pridá riadok s tým, čo by pri rovnakých stlačeniach ukázal klopný obvod J-K riadený zostupnou hranou.</translation>
    </message>
    <message>
        <source>Poslední řádek je klopný obvod J-K řízený sestupnou hranou se stejnými stisky; kde se liší od Q, je podbarvený.</source>
        <translation>Posledný riadok je klopný obvod J-K riadený zostupnou hranou s rovnakými stlačeniami; kde sa líši od Q, je podfarbený.</translation>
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
    <name>demos</name>
    <message>
        <source>Hodiny T jsou v 0. Stiskněte J=K a sledujte výstupy master: nezmění se, protože při T = 0 vstupní hradla master J=K nepropustí.</source>
        <translation>Hodiny T sú v 0. Stlačte J=K a sledujte výstupy master: nezmenia sa, pretože pri T = 0 vstupné hradlá master J=K neprepustia.</translation>
    </message>
    <message>
        <source>Stiskněte J=K ještě jednou. Master ani Q se opět nezmění.</source>
        <translation>Stlačte J=K ešte raz. Master ani Q sa opäť nezmenia.</translation>
    </message>
    <message>
        <source>Stiskněte T. Při T = 1 master poslouchá: s J=K = 1 se překlopí. Sledujte Q: slave je teď zavřený, Q se nezmění.</source>
        <translation>Stlačte T. Pri T = 1 master počúva: s J=K = 1 sa preklopí. Sledujte Q: slave je teraz zatvorený, Q sa nezmení.</translation>
    </message>
    <message>
        <source>Stiskněte T znovu. Při sestupné hraně T↓ se master zavře a slave převezme jeho stav: Q se změní.</source>
        <translation>Stlačte T znova. Pri zostupnej hrane T↓ sa master zatvorí a slave prevezme jeho stav: Q sa zmení.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). Překlopí se jen master, Q se nezmění.</source>
        <translation>Stlačte T (T↑). Preklopí sa len master, Q sa nezmení.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teď se Q změní: na sestupné hraně.</source>
        <translation>Stlačte T (T↓). Teraz sa Q zmení: na zostupnej hrane.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). Master se překlopí zpět, Q opět drží.</source>
        <translation>Stlačte T (T↑). Master sa preklopí späť, Q opäť drží.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní podruhé.</source>
        <translation>Stlačte T (T↓). Q sa zmení druhýkrát.</translation>
    </message>
    <message>
        <source>Stiskněte T a prohlédněte si krokování: každý výstup master se změní jen jednou a obvod je ustálený, i když T zůstává v 1.</source>
        <translation>Stlačte T a pozrite si krokovanie: každý výstup master sa zmení len raz a obvod je ustálený, hoci T zostáva v 1.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 0). T je stále 1, master ale zůstane, jak je.</source>
        <translation>Stlačte J=K (J=K = 0). T je stále 1, master však zostane, ako je.</translation>
    </message>
    <message>
        <source>Stiskněte J=K znovu (J=K = 1). Master se nepřeklopí zpět: jeho vstupní hradla vidí stále stejné Q a Q̄ ze zavřeného slave.</source>
        <translation>Stlačte J=K znova (J=K = 1). Master sa nepreklopí späť: jeho vstupné hradlá vidia stále rovnaké Q a Q̄ zo zatvoreného slave.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teprve teď se Q změní, a to jen jednou.</source>
        <translation>Stlačte T (T↓). Až teraz sa Q zmení, a to len raz.</translation>
    </message>
    <message>
        <source>Nastavte J=K = 0: stiskněte J=K.</source>
        <translation>Nastavte J=K = 0: stlačte J=K.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). J=K je 0, master drží.</source>
        <translation>Stlačte T (T↑). J=K je 0, master drží.</translation>
    </message>
    <message>
        <source>Stiskněte J=K: krátká jednička. Master ji zachytí a překlopí se.</source>
        <translation>Stlačte J=K: krátka jednotka. Master ju zachytí a preklopí sa.</translation>
    </message>
    <message>
        <source>Stiskněte J=K: J=K je zase 0. Master se zpět nevrátí.</source>
        <translation>Stlačte J=K: J=K je zase 0. Master sa späť nevráti.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní na 1, přestože J=K bylo 0 při obou hranách hodin.</source>
        <translation>Stlačte T (T↓). Q sa zmení na 1, hoci J=K bolo 0 pri oboch hranách hodín.</translation>
    </message>
    <message>
        <source>Stiskněte J=K: krátká jednička. Master ji zachytí a vynuluje se.</source>
        <translation>Stlačte J=K: krátka jednotka. Master ju zachytí a vynuluje sa.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní na 0, přestože J=K bylo 0 při obou hranách hodin.</source>
        <translation>Stlačte T (T↓). Q sa zmení na 0, hoci J=K bolo 0 pri oboch hranách hodín.</translation>
    </message>
    <message>
        <source>J=K je 0. Stiskněte T (T↑): master drží.</source>
        <translation>J=K je 0. Stlačte T (T↑): master drží.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 1). Master se překlopí.</source>
        <translation>Stlačte J=K (J=K = 1). Master sa preklopí.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 0). Master zůstane překlopený.</source>
        <translation>Stlačte J=K (J=K = 0). Master zostane preklopený.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 1). Master se znovu nepřeklopí: jeho vstupní hradla čekají na nové Q, které přijde až při T↓.</source>
        <translation>Stlačte J=K (J=K = 1). Master sa znova nepreklopí: jeho vstupné hradlá čakajú na nové Q, ktoré príde až pri T↓.</translation>
    </message>
    <message>
        <source>Stiskněte J=K (J=K = 0). Master stále drží.</source>
        <translation>Stlačte J=K (J=K = 0). Master stále drží.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q převezme to jediné překlopení master.</source>
        <translation>Stlačte T (T↓). Q prevezme to jediné preklopenie master.</translation>
    </message>
    <message>
        <source>Při T = 0 stiskněte nulování. Slave je otevřený: Q se vynuluje hned.</source>
        <translation>Pri T = 0 stlačte nulovanie. Slave je otvorený: Q sa vynuluje hneď.</translation>
    </message>
    <message>
        <source>Stiskněte nastavení. Q je hned zase 1.</source>
        <translation>Stlačte nastavenie. Q je hneď zase 1.</translation>
    </message>
    <message>
        <source>Stiskněte J=K, aby hodiny nic nepřeklopily (J=K = 0).</source>
        <translation>Stlačte J=K, aby hodiny nič nepreklopili (J=K = 0).</translation>
    </message>
    <message>
        <source>Stiskněte T (T = 1). Slave se zavře.</source>
        <translation>Stlačte T (T = 1). Slave sa zatvorí.</translation>
    </message>
    <message>
        <source>Stiskněte nulování. Vynuluje se jen master; Q zůstane 1 a čeká.</source>
        <translation>Stlačte nulovanie. Vynuluje sa len master; Q zostane 1 a čaká.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teprve teď slave převezme nulu: Q = 0.</source>
        <translation>Stlačte T (T↓). Až teraz slave prevezme nulu: Q = 0.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↑). S J=K = 1 se master překlopí: horní výstup 1, dolní 0.</source>
        <translation>Stlačte T (T↑). S J=K = 1 sa master preklopí: horný výstup 1, dolný 0.</translation>
    </message>
    <message>
        <source>Kdo poslouchá</source>
        <translation>Kto počúva</translation>
    </message>
    <message>
        <source>Master a slave jsou dvě závory za sebou. Master poslouchá vstup J=K, když jsou hodiny T v 1; slave převezme stav master, když T klesne do 0.</source>
        <translation>Master a slave sú dve závory za sebou. Master počúva vstup J=K, keď sú hodiny T v 1; slave prevezme stav master, keď T klesne do 0.</translation>
    </message>
    <message>
        <source>Master poslouchá, když T = 1, slave, když T = 0. Nikdy nejsou otevřené oba najednou, proto se Q mění jen při sestupné hraně.</source>
        <translation>Master počúva, keď T = 1, slave, keď T = 0. Nikdy nie sú otvorené oba naraz, preto sa Q mení len pri zostupnej hrane.</translation>
    </message>
    <message>
        <source>Sestupná hrana</source>
        <translation>Zostupná hrana</translation>
    </message>
    <message>
        <source>S J=K = 1 se klopný obvod při každém taktu hodin překlopí. Otevřete si časový průběh a sledujte, kdy se Q mění.</source>
        <translation>S J=K = 1 sa klopný obvod pri každom takte hodín preklopí. Otvorte si časový priebeh a sledujte, kedy sa Q mení.</translation>
    </message>
    <message>
        <source>Q se mění jen při T↓, jednou za celý takt hodin: má poloviční kmitočet než T. V časovém průběhu připadají dvě periody T na jednu periodu Q.</source>
        <translation>Q sa mení len pri T↓, raz za celý takt hodín: má polovičnú frekvenciu ako T. V časovom priebehu pripadajú dve periódy T na jednu periódu Q.</translation>
    </message>
    <message>
        <source>Žádné vícenásobné kmitání</source>
        <translation>Žiadne viacnásobné kmitanie</translation>
    </message>
    <message>
        <source>V obyčejné závoře J-K by se výstup s J=K = 1 překlápěl stále dokola, dokud jsou hodiny v 1. Tady vede zpětná vazba z výstupu slave, který je při T = 1 zavřený. Otevřete si krokování.</source>
        <translation>V obyčajnej závore J-K by sa výstup s J=K = 1 preklápal stále dokola, kým sú hodiny v 1. Tu vedie spätná väzba z výstupu slave, ktorý je pri T = 1 zatvorený. Otvorte si krokovanie.</translation>
    </message>
    <message>
        <source>Zpětná vazba ze zavřeného slave se při T = 1 nemění, proto se master za jeden takt překlopí nejvýš jednou a vícenásobné kmitání nenastane.</source>
        <translation>Spätná väzba zo zatvoreného slave sa pri T = 1 nemení, preto sa master za jeden takt preklopí najviac raz a viacnásobné kmitanie nenastane.</translation>
    </message>
    <message>
        <source>Chytání jedniček</source>
        <translation>Chytanie jednotiek</translation>
    </message>
    <message>
        <source>Slabina obvodu master–slave: krátká jednička na J=K, když jsou hodiny v 1, se v master zachytí. Při T↓ se pak objeví na Q, i když J=K už je zase 0.</source>
        <translation>Slabina obvodu master–slave: krátka jednotka na J=K, keď sú hodiny v 1, sa v master zachytí. Pri T↓ sa potom objaví na Q, hoci J=K už je zase 0.</translation>
    </message>
    <message>
        <source>Při Q = 0 a T = 1 může master jen nastavit, ne vrátit: jednička se zachytí. Proto se dnes používají klopné obvody řízené hranou.</source>
        <translation>Pri Q = 0 a T = 1 môže master len nastaviť, nie vrátiť: jednotka sa zachytí. Preto sa dnes používajú klopné obvody riadené hranou.</translation>
    </message>
    <message>
        <source>Chytání jedniček při Q = 1</source>
        <translation>Chytanie jednotiek pri Q = 1</translation>
    </message>
    <message>
        <source>Totéž zrcadlově: Q je 1 a krátká jednička na J=K, když jsou hodiny v 1, master vynuluje.</source>
        <translation>To isté zrkadlovo: Q je 1 a krátka jednotka na J=K, keď sú hodiny v 1, master vynuluje.</translation>
    </message>
    <message>
        <source>Při Q = 1 a T = 1 může master jen vynulovat: i tehdy stačí krátký impulz na J=K a Q ho při T↓ následuje.</source>
        <translation>Pri Q = 1 a T = 1 môže master len vynulovať: aj vtedy stačí krátky impulz na J=K a Q ho pri T↓ nasleduje.</translation>
    </message>
    <message>
        <source>Jedno zachycení za takt</source>
        <translation>Jedno zachytenie za takt</translation>
    </message>
    <message>
        <source>Kolikrát se master překlopí, když se J=K za jednoho taktu hodin mění vícekrát?</source>
        <translation>Koľkokrát sa master preklopí, keď sa J=K počas jedného taktu hodín mení viackrát?</translation>
    </message>
    <message>
        <source>Za jeden takt hodin se master překlopí nejvýš jednou a zpět až po T↓: zpětná vazba z Q a Q̄ se mezitím nemění.</source>
        <translation>Za jeden takt hodín sa master preklopí najviac raz a späť až po T↓: spätná väzba z Q a Q̄ sa medzitým nemení.</translation>
    </message>
    <message>
        <source>Spínače působí na master</source>
        <translation>Spínače pôsobia na master</translation>
    </message>
    <message>
        <source>Spínače nulování a nastavení mění master. Na Q se to projeví hned jen při T = 0, kdy je slave otevřený.</source>
        <translation>Spínače nulovanie a nastavenie menia master. Na Q sa to prejaví hneď len pri T = 0, keď je slave otvorený.</translation>
    </message>
    <message>
        <source>Spínače mění master. Při T = 0 je Q sleduje hned, při T = 1 až po sestupné hraně.</source>
        <translation>Spínače menia master. Pri T = 0 ich Q sleduje hneď, pri T = 1 až po zostupnej hrane.</translation>
    </message>
    <message>
        <source>Oba výstupy master v log1</source>
        <translation>Oba výstupy master v log1</translation>
    </message>
    <message>
        <source>Spínač sepnutý, když master poslouchá J=K = 1, dostane master do stavu, který zapojení jinak nepřipustí.</source>
        <translation>Spínač zopnutý, keď master počúva J=K = 1, dostane master do stavu, ktorý zapojenie inak nepripustí.</translation>
    </message>
    <message>
        <source>Oba výstupy master v log1 jsou zakázaný stav. Kam se obvod z něj vrátí, neurčují vstupy, ale pořadí hradel; ve skutečném obvodu by to rozhodla náhoda.</source>
        <translation>Oba výstupy master v log1 sú zakázaný stav. Kam sa obvod z neho vráti, neurčujú vstupy, ale poradie hradiel; v skutočnom obvode by to rozhodla náhoda.</translation>
    </message>
    <message>
        <source>Teď: J=K = %1, T = %2, master %3 a %4, Q = %5.</source>
        <translation>Teraz: J=K = %1, T = %2, master %3 a %4, Q = %5.</translation>
    </message>
    <message>
        <source>T = 1: master poslouchá vstup J=K, slave je zavřený a drží Q.</source>
        <translation>T = 1: master počúva vstup J=K, slave je zatvorený a drží Q.</translation>
    </message>
    <message>
        <source>T = 0: master je zavřený a drží, slave je otevřený a Q sleduje master.</source>
        <translation>T = 0: master je zatvorený a drží, slave je otvorený a Q sleduje master.</translation>
    </message>
    <message>
        <source>Master se změnil: horní výstup %1, dolní %2.</source>
        <translation>Master sa zmenil: horný výstup %1, dolný %2.</translation>
    </message>
    <message>
        <source>Master se nezměnil: horní výstup %1, dolní %2.</source>
        <translation>Master sa nezmenil: horný výstup %1, dolný %2.</translation>
    </message>
    <message>
        <source>Q se změnilo na %1.</source>
        <translation>Q sa zmenilo na %1.</translation>
    </message>
    <message>
        <source>Q zůstalo %1.</source>
        <translation>Q zostalo %1.</translation>
    </message>
    <message>
        <source>Q̄ je také %1.</source>
        <translation>Q̄ je tiež %1.</translation>
    </message>
    <message>
        <source>Ukázka čekala na jiné tlačítko: tlačítkem Zpět se vrátíte na začátek kroku.</source>
        <translation>Ukážka čakala na iné tlačidlo: tlačidlom Späť sa vrátite na začiatok kroku.</translation>
    </message>
    <message>
        <source>Ukázka je u konce.</source>
        <translation>Ukážka je na konci.</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Stiskněte nulování. Dokud spínač drží horní výstup master v 0, dolní se přepne na 1; po uvolnění vrátí vstupní hradlo horní výstup do 1, protože J=K i T jsou stále 1. Oba výstupy master jsou v log1 a obvod není ustálený: podívejte se do krokování.</source>
        <translation>Stlačte nulovanie. Kým spínač drží horný výstup master v 0, dolný sa prepne na 1; po uvoľnení vráti vstupné hradlo horný výstup do 1, pretože J=K aj T sú stále 1. Oba výstupy master sú v log1 a obvod nie je ustálený: pozrite sa do krokovania.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Který výstup master se vrátí do 0, určí pořadí, v jakém program hradla vyhodnocuje: tady je to horní a Q zůstane 0.</source>
        <translation>Stlačte T (T↓). Ktorý výstup master sa vráti do 0, určí poradie, v akom program hradlá vyhodnocuje: tu je to horný a Q zostane 0.</translation>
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
    <message>
        <source>Poslouchá master (T = 1)</source>
        <translation>Počúva master (T = 1)</translation>
    </message>
    <message>
        <source>Poslouchá slave (T = 0)</source>
        <translation>Počúva slave (T = 0)</translation>
    </message>
</context>
<context>
    <name>exercise</name>
    <message>
        <source>J=K (na %1)</source>
        <translation>J=K (na %1)</translation>
    </message>
    <message>
        <source>spínače %1</source>
        <translation>spínača %1</translation>
    </message>
    <message>
        <source>horní výstup master</source>
        <translation>horný výstup master</translation>
    </message>
    <message>
        <source>Úloha %1 (řada %2)</source>
        <translation>Úloha %1 (séria %2)</translation>
    </message>
    <message>
        <source>Co bude %1 po stisku %2?</source>
        <translation>Čo bude %1 po stlačení %2?</translation>
    </message>
    <message>
        <source>Co bude %1 po stiscích %2?</source>
        <translation>Čo bude %1 po stlačeniach %2?</translation>
    </message>
    <message>
        <source>Teď je %1 = %2.</source>
        <translation>Teraz je %1 = %2.</translation>
    </message>
    <message>
        <source>J=K je při obou hranách T v 0.</source>
        <translation>J=K je pri oboch hranách T v 0.</translation>
    </message>
    <message>
        <source>Správně: %1 = %2.</source>
        <translation>Správne: %1 = %2.</translation>
    </message>
    <message>
        <source>Chyba: %1 = %2, ne %3.</source>
        <translation>Chyba: %1 = %2, nie %3.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 čekala, že Q zůstane; master ale při T = 1 zachytil krátkou jedničku.</source>
        <translation>Tabuľka prechodov by podľa J=K = 0 čakala, že Q zostane; master však pri T = 1 zachytil krátku jednotku.</translation>
    </message>
    <message>
        <source>Správně %1 z %2</source>
        <translation>Správne %1 z %2</translation>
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
    <name>options</name>
    <message>
        <source>%1=„%2“ se nepoužije: %3.</source>
        <translation>%1=„%2“ sa nepoužije: %3.</translation>
    </message>
    <message>
        <source>stisky jsou jen písmena J, T, N a S</source>
        <translation>stlačenia sú len písmená J, T, N a S</translation>
    </message>
    <message>
        <source>stisků je víc než 200</source>
        <translation>stlačení je viac ako 200</translation>
    </message>
    <message>
        <source>jazyk je cs, sk nebo en</source>
        <translation>jazyk je cs, sk alebo en</translation>
    </message>
    <message>
        <source>zvětšení je celé číslo od 1 do 4</source>
        <translation>zväčšenie je celé číslo od 1 do 4</translation>
    </message>
    <message>
        <source>barvy jsou colour-blind nebo contrast</source>
        <translation>farby sú colour-blind alebo contrast</translation>
    </message>
    <message>
        <source>číslice zapne 1 a vypne 0</source>
        <translation>číslice zapne 1 a vypne 0</translation>
    </message>
    <message>
        <source>%1=„%2“ se nepoužije: ukázky mají čísla od 1 do %3.</source>
        <translation>%1=„%2“ sa nepoužije: ukážky majú čísla od 1 do %3.</translation>
    </message>
    <message>
        <source>neznámá volba „%1“.</source>
        <translation>neznáma voľba „%1“.</translation>
    </message>
    <message>
        <source>Začne stavem, do kterého obvod přivedou tyto stisky od stavu po spuštění (J = J=K, T = hodiny, N = nulování, S = nastavení).</source>
        <translation>Začne stavom, do ktorého obvod privedú tieto stlačenia od stavu po spustení (J = J=K, T = hodiny, N = nulovanie, S = nastavenie).</translation>
    </message>
    <message>
        <source>Jazyk programu.</source>
        <translation>Jazyk programu.</translation>
    </message>
    <message>
        <source>Zvětšení kresby.</source>
        <translation>Zväčšenie kresby.</translation>
    </message>
    <message>
        <source>Barvy pro barvoslepé, nebo vysoký kontrast.</source>
        <translation>Farby pre farboslepých, alebo vysoký kontrast.</translation>
    </message>
    <message>
        <source>Úrovně výstupů hradel i číslicemi.</source>
        <translation>Úrovne výstupov hradiel aj číslicami.</translation>
    </message>
    <message>
        <source>Otevře ukázku číslo N.</source>
        <translation>Otvorí ukážku číslo N.</translation>
    </message>
    <message>
        <source>Otevře procvičování s úlohami podle čísla SEED.</source>
        <translation>Otvorí precvičovanie s úlohami podľa čísla SEED.</translation>
    </message>
    <message>
        <source>číslo řady je celé číslo od 0 do 4294967295</source>
        <translation>číslo série je celé číslo od 0 do 4294967295</translation>
    </message>
    <message>
        <source>Od stavu po spuštění udělá stisky pracovního listu číslo SEED a otevře časový průběh, pro kontrolu.</source>
        <translation>Od stavu po spustení urobí stlačenia pracovného listu číslo SEED a otvorí časový priebeh, na kontrolu.</translation>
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
    <message>
        <source>Další ▶</source>
        <translation>Ďalej ▶</translation>
    </message>
    <message>
        <source>Stisknout %1</source>
        <translation>Stlačiť %1</translation>
    </message>
    <message>
        <source>Proč master–slave?…</source>
        <translation>Prečo master–slave?…</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>▶ Pokračovat</source>
        <translation>▶ Pokračovať</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Další úloha</source>
        <translation>Ďalšia úloha</translation>
    </message>
    <message>
        <source>Konec procvičování</source>
        <translation>Koniec precvičovania</translation>
    </message>
</context>
<context>
    <name>race</name>
    <message>
        <source>Zpoždění hradla: %1</source>
        <translation>Oneskorenie hradla: %1</translation>
    </message>
    <message>
        <source>Výstupy kmitají s periodou %1 zpoždění hradla, dokud je T = 1 a J=K = 1: každá změna výstupu znovu otevře druhé vstupní hradlo.</source>
        <translation>Výstupy kmitajú s periódou %1 oneskorení hradla, kým je T = 1 a J=K = 1: každá zmena výstupu znova otvorí druhé vstupné hradlo.</translation>
    </message>
    <message>
        <source>Q se od stisku T změnilo už %1×.</source>
        <translation>Q sa od stlačenia T zmenilo už %1×.</translation>
    </message>
    <message>
        <source>Změna prochází hradly: do klidu zbývá %1 zpoždění hradla.</source>
        <translation>Zmena prechádza hradlami: do pokoja zostáva %1 oneskorení hradla.</translation>
    </message>
    <message>
        <source>J=K = 0: vstupní hradla jsou zavřená a závora drží Q = %1.</source>
        <translation>J=K = 0: vstupné hradlá sú zatvorené a závora drží Q = %1.</translation>
    </message>
    <message>
        <source>T = 0: vstupní hradla jsou zavřená a závora drží Q = %1.</source>
        <translation>T = 0: vstupné hradlá sú zatvorené a závora drží Q = %1.</translation>
    </message>
    <message>
        <source>Kde kmitání skončilo, rozhodl okamžik, kdy T kleslo: výsledek je dílem náhody.</source>
        <translation>Kde kmitanie skončilo, rozhodol okamih, keď T kleslo: výsledok je dielom náhody.</translation>
    </message>
    <message>
        <source>Master–slave je v klidu: Q = %1.</source>
        <translation>Master–slave je v pokoji: Q = %1.</translation>
    </message>
    <message>
        <source>Master–slave vyhodnotí svá hradla jedno po druhém v pevném pořadí: %1 kroků.</source>
        <translation>Master–slave vyhodnotí svoje hradlá jedno po druhom v pevnom poradí: %1 krokov.</translation>
    </message>
    <message>
        <source>Krok %1 z %2: %3 se mění na %4.</source>
        <translation>Krok %1 z %2: %3 sa mení na %4.</translation>
    </message>
    <message>
        <source>Krok %1 z %2: %3 zůstává %4.</source>
        <translation>Krok %1 z %2: %3 zostáva %4.</translation>
    </message>
    <message>
        <source>Master–slave je po %1 krocích v klidu. %2</source>
        <translation>Master–slave je po %1 krokoch v pokoji. %2</translation>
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
    <message>
        <source>Master zachytil jedničku: při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>Master zachytil jednotku: pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
    </message>
    <message>
        <source>Spínač změnil master: při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>Spínač zmenil master: pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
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
<context>
    <name>worksheet</name>
    <message>
        <source>Pracovní list</source>
        <translation>Pracovný list</translation>
    </message>
    <message>
        <source>Klíč řešení: klopný obvod J-K master–slave</source>
        <translation>Kľúč riešenia: klopný obvod J-K master–slave</translation>
    </message>
    <message>
        <source>Pracovní list: klopný obvod J-K master–slave</source>
        <translation>Pracovný list: klopný obvod J-K master–slave</translation>
    </message>
    <message>
        <source>Řada %1.</source>
        <translation>Séria %1.</translation>
    </message>
    <message>
        <source>Řada %1. Jméno:</source>
        <translation>Séria %1. Meno:</translation>
    </message>
    <message>
        <source>Kontrola v programu: %1</source>
        <translation>Kontrola v programe: %1</translation>
    </message>
    <message>
        <source>Od stavu po spuštění (J=K = 1, T = 0, Q = 0) se stiskne v tomto pořadí:</source>
        <translation>Od stavu po spustení (J=K = 1, T = 0, Q = 0) sa stlačí v tomto poradí:</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Q před T↑</source>
        <translation>Q pred T↑</translation>
    </message>
    <message>
        <source>Q při T = 1</source>
        <translation>Q pri T = 1</translation>
    </message>
    <message>
        <source>Q po T↓</source>
        <translation>Q po T↓</translation>
    </message>
    <message>
        <source>Pozor: tabulka přechodů říká, co udělá celý takt podle J=K. Hledejte takt, kdy to neplatí.</source>
        <translation>Pozor: tabuľka prechodov hovorí, čo urobí celý takt podľa J=K. Hľadajte takt, keď to neplatí.</translation>
    </message>
    <message>
        <source>Stránka %1 ze 2</source>
        <translation>Strana %1 z 2</translation>
    </message>
</context>
</TS>
