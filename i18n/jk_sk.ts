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
        <translation>Schéma preklápacieho obvodu J-K</translation>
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
    <message>
        <source>Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. Master přebírá vstup, dokud je T = 1; výstup Q se mění při sestupné hraně hodin a při J=K = 1 se s každým taktem překlopí.

Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je bez jakékoli záruky.</source>
        <translation>Učebná pomôcka: preklápací obvod J-K typu master–slave z deviatich hradiel NAND. Master preberá vstup, kým je T = 1; výstup Q sa mení pri zostupnej hrane hodín a pri J=K = 1 sa s každým taktom preklopí.

Licencia: GNU General Public License verzie 3 alebo neskoršej (GPL-3.0-or-later). Program je bez akejkoľvek záruky.</translation>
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
    <message>
        <source>Odkaz je ve schránce, dokud program běží: tato plocha nemá správce schránky, který by ho uchoval i potom.</source>
        <translation>Odkaz je v schránke, kým program beží: táto plocha nemá správcu schránky, ktorý by ho uchoval aj potom.</translation>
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
    <message>
        <source>Nastaví T = 1 na zvolený počet zpoždění hradla; pak T samo klesne. Klávesa I.</source>
        <translation>Nastaví T = 1 na zvolený počet oneskorení hradla; potom T samo klesne. Kláves I.</translation>
    </message>
    <message>
        <source>Délka impulsu T ve zpožděních hradla</source>
        <translation>Dĺžka impulzu T v oneskoreniach hradla</translation>
    </message>
    <message>
        <source>zpoždění hradla</source>
        <translation>oneskorení hradla</translation>
    </message>
    <message>
        <source>&amp;Impuls T</source>
        <translation>&amp;Impulz T</translation>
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
    <message>
        <source>Na okamžik sepne spínač nulování: horní výstup masteru dostane log. 0.</source>
        <translation>Na okamih zopne spínač nulovania: horný výstup mastera dostane log. 0.</translation>
    </message>
    <message>
        <source>Na okamžik sepne spínač nastavení: dolní výstup masteru dostane log. 0.</source>
        <translation>Na okamih zopne spínač nastavenia: dolný výstup mastera dostane log. 0.</translation>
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
        <translation>Pridá riadok s tým, čo by pri stlačení rovnakých tlačidiel ukázal preklápací obvod J-K riadený zostupnou hranou.</translation>
    </message>
    <message>
        <source>Poslední řádek je klopný obvod J-K řízený sestupnou hranou se stejnými stisky; kde se liší od Q, je podbarvený.</source>
        <translation>Posledný riadok je preklápací obvod J-K riadený zostupnou hranou pri stlačení rovnakých tlačidiel; kde sa líši od Q, je podfarbený.</translation>
    </message>
    <message>
        <source>Každý sloupec je jedna operace. Čára nahoře je log. 1 (oranžově), dole log. 0 (modře).</source>
        <translation>Každý stĺpec je jedna operácia. Čiara hore je log. 1 (oranžovo), dole log. 0 (modro).</translation>
    </message>
    <message>
        <source>Každý sloupec je jedna operace. Čára nahoře je log. 1 (červeně), dole log. 0 (zeleně).</source>
        <translation>Každý stĺpec je jedna operácia. Čiara hore je log. 1 (červeno), dole log. 0 (zeleno).</translation>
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
        <translation>Vstupy J a K sú spojené. Riadok hovorí, čo urobí jeden celý takt hodín (T nahor a späť nadol).</translation>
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
        <source>Stiskněte T (T↑). Master se překlopí zpět, Q opět drží.</source>
        <translation>Stlačte T (T↑). Master sa preklopí späť, Q opäť drží.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q se změní podruhé.</source>
        <translation>Stlačte T (T↓). Q sa zmení druhýkrát.</translation>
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
        <source>Sestupná hrana</source>
        <translation>Zostupná hrana</translation>
    </message>
    <message>
        <source>S J=K = 1 se klopný obvod při každém taktu hodin překlopí. Otevřete si časový průběh a sledujte, kdy se Q mění.</source>
        <translation>S J=K = 1 sa preklápací obvod pri každom takte hodín preklopí. Otvorte si časový priebeh a sledujte, kedy sa Q mení.</translation>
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
        <source>Chytání jedniček při Q = 1</source>
        <translation>Chytanie jednotiek pri Q = 1</translation>
    </message>
    <message>
        <source>Totéž zrcadlově: Q je 1 a krátká jednička na J=K, když jsou hodiny v 1, master vynuluje.</source>
        <translation>To isté zrkadlovo: Q je 1 a krátka jednotka na J=K, keď sú hodiny v 1, master vynuluje.</translation>
    </message>
    <message>
        <source>Jedno zachycení za takt</source>
        <translation>Jedno zachytenie za takt</translation>
    </message>
    <message>
        <source>Spínače působí na master</source>
        <translation>Spínače pôsobia na master</translation>
    </message>
    <message>
        <source>Spínače nulování a nastavení mění master. Na Q se to projeví hned jen při T = 0, kdy je slave otevřený.</source>
        <translation>Spínače nulovania a nastavenia menia master. Na Q sa to prejaví hneď len pri T = 0, keď je slave otvorený.</translation>
    </message>
    <message>
        <source>Spínače mění master. Při T = 0 je Q sleduje hned, při T = 1 až po sestupné hraně.</source>
        <translation>Spínače menia master. Pri T = 0 ich Q sleduje hneď, pri T = 1 až po zostupnej hrane.</translation>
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
        <translation>Ukážka sa skončila.</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Hodiny T jsou v 0. Stiskněte J=K a sledujte výstupy masteru: nezmění se, protože při T = 0 vstupní hradla masteru J=K nepropustí.</source>
        <translation>Hodiny T sú v 0. Stlačte J=K a sledujte výstupy mastera: nezmenia sa, pretože pri T = 0 vstupné hradlá mastera J=K neprepustia.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Teď se Q změní: při sestupné hraně.</source>
        <translation>Stlačte T (T↓). Teraz sa Q zmení: pri zostupnej hrane.</translation>
    </message>
    <message>
        <source>Stiskněte T a prohlédněte si krokování: každý výstup masteru se změní jen jednou a obvod je ustálený, i když T zůstává v 1.</source>
        <translation>Stlačte T a pozrite si krokovanie: každý výstup mastera sa zmení len raz a obvod je ustálený, hoci T zostáva v 1.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). Q převezme to jediné překlopení masteru.</source>
        <translation>Stlačte T (T↓). Q prevezme to jediné preklopenie mastera.</translation>
    </message>
    <message>
        <source>Stiskněte nulování. Dokud spínač drží horní výstup masteru v 0, dolní se přepne na 1; po uvolnění vrátí vstupní hradlo horní výstup do 1, protože J=K, T i Q̄ jsou stále 1. V tomto modelu zůstanou oba výstupy masteru v log. 1 a obvod není ustálený: program dolní výstup už znovu nevyhodnotí (podívejte se do krokování). Skutečná hradla by se ustálila sama: dolní výstup by do dvou zpoždění hradla klesl zpět na 0.</source>
        <translation>Stlačte nulovanie. Kým spínač drží horný výstup mastera v 0, dolný sa prepne na 1; po uvoľnení vráti vstupné hradlo horný výstup do 1, pretože J=K, T aj Q̄ sú stále 1. V tomto modeli zostanú oba výstupy mastera v log. 1 a obvod nie je ustálený: program dolný výstup už znova nevyhodnotí (pozrite sa do krokovania). Skutočné hradlá by sa ustálili samy: dolný výstup by do dvoch oneskorení hradla klesol späť na 0.</translation>
    </message>
    <message>
        <source>Stiskněte T (T↓). V tomto modelu vrátí do 0 horní výstup masteru, protože ho program vyhodnocuje dřív, a Q zůstane 0. Skutečná hradla by měla na výstupech masteru 1 a 0 a Q by se změnilo na 1.</source>
        <translation>Stlačte T (T↓). V tomto modeli sa do 0 vráti horný výstup mastera, pretože ho program vyhodnocuje skôr, a Q zostane 0. Skutočné hradlá by mali na výstupoch mastera 1 a 0 a Q by sa zmenilo na 1.</translation>
    </message>
    <message>
        <source>Master a slave jsou dvě závory za sebou. Master poslouchá vstup J=K, když jsou hodiny T v 1; slave převezme stav masteru, když T klesne do 0.</source>
        <translation>Master a slave sú dve závory za sebou. Master počúva vstup J=K, keď sú hodiny T v 1; slave prevezme stav mastera, keď T klesne do 0.</translation>
    </message>
    <message>
        <source>Master poslouchá, když T = 1, slave, když T = 0. Nikdy nejsou otevřené oba najednou, proto se Q od hodin mění jen při sestupné hraně.</source>
        <translation>Master počúva, keď T = 1, slave, keď T = 0. Nikdy nie sú otvorené oba naraz, preto sa Q od hodín mení len pri zostupnej hrane.</translation>
    </message>
    <message>
        <source>Slabina obvodu master–slave: krátká jednička na J=K, když jsou hodiny v 1, se v masteru zachytí. Při T↓ se pak objeví na Q, i když J=K už je zase 0.</source>
        <translation>Slabina obvodu master–slave: krátka jednotka na J=K, keď sú hodiny v 1, sa v masteri zachytí. Pri T↓ sa potom objaví na Q, hoci J=K už je zase 0.</translation>
    </message>
    <message>
        <source>Při Q = 0 a T = 1 se master může jen nastavit, vynulovat se nemůže: jednička se zachytí. Proto se dnes používají klopné obvody řízené hranou.</source>
        <translation>Pri Q = 0 a T = 1 sa master môže len nastaviť, vynulovať sa nemôže: jednotka sa zachytí. Preto sa dnes používajú preklápacie obvody riadené hranou.</translation>
    </message>
    <message>
        <source>Při Q = 1 a T = 1 se master může jen vynulovat, nastavit se nemůže: i tehdy stačí krátký impulz na J=K a Q ho při T↓ následuje.</source>
        <translation>Pri Q = 1 a T = 1 sa master môže len vynulovať, nastaviť sa nemôže: aj vtedy stačí krátky impulz na J=K a Q ho pri T↓ nasleduje.</translation>
    </message>
    <message>
        <source>Kolikrát se master překlopí, když se J=K během jednoho hodinového impulsu mění vícekrát?</source>
        <translation>Koľkokrát sa master preklopí, keď sa J=K počas jedného hodinového impulzu mení viackrát?</translation>
    </message>
    <message>
        <source>Během jednoho hodinového impulsu se master překlopí nejvýš jednou a zpět až po T↓: zpětná vazba z Q a Q̄ se mezitím nemění.</source>
        <translation>Počas jedného hodinového impulzu sa master preklopí najviac raz a späť až po T↓: spätná väzba z Q a Q̄ sa medzitým nemení.</translation>
    </message>
    <message>
        <source>Kde se model liší od skutečných hradel</source>
        <translation>Kde sa model líši od skutočných hradiel</translation>
    </message>
    <message>
        <source>Program vyhodnocuje hradla jedno po druhém v pevném pořadí; skutečná hradla se přepínají všechna zároveň, každé jedno zpoždění po změně svých vstupů. Spínač sepnutý, když master poslouchá J=K = 1, ukáže, kde se ty dva obvody rozejdou.</source>
        <translation>Program vyhodnocuje hradlá jedno po druhom v pevnom poradí; skutočné hradlá sa prepínajú všetky naraz, každé jedno oneskorenie po zmene svojich vstupov. Spínač zopnutý, keď master počúva J=K = 1, ukáže, kde sa tie dva obvody rozídu.</translation>
    </message>
    <message>
        <source>Teď: J=K = %1, T = %2, výstupy masteru %3 a %4, Q = %5.</source>
        <translation>Teraz: J=K = %1, T = %2, výstupy mastera %3 a %4, Q = %5.</translation>
    </message>
    <message>
        <source>Q se od hodin mění jen při T↓, jednou za celý takt: má poloviční kmitočet než T. V časovém průběhu připadají dvě periody T na jednu periodu Q.</source>
        <translation>Q sa od hodín mení len pri T↓, raz za celý takt: má polovičnú frekvenciu ako T. V časovom priebehu pripadajú dve periódy T na jednu periódu Q.</translation>
    </message>
    <message>
        <source>Oba výstupy masteru zůstaly v log. 1 jen kvůli pořadí, v jakém program hradla vyhodnocuje. Skutečná hradla by tímto stavem prošla jen na jedno zpoždění hradla: vstupní hradlo drží horní výstup v 1, takže dolní by klesl na 0 a při T↓ by bylo Q = 1. Program to říká všude, kde se jeho model od skutečných hradel liší.</source>
        <translation>Oba výstupy mastera zostali v log. 1 len pre poradie, v akom program hradlá vyhodnocuje. Skutočné hradlá by týmto stavom prešli len na jedno oneskorenie hradla: vstupné hradlo drží horný výstup v 1, takže dolný by klesol na 0 a pri T↓ by bolo Q = 1. Program to hovorí všade, kde sa jeho model od skutočných hradiel líši.</translation>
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
        <source>Úloha %1 (řada %2)</source>
        <translation>Úloha %1 (séria %2)</translation>
    </message>
    <message>
        <source>Co bude %1 po stisku %2?</source>
        <translation>Čo bude %1 po stlačení %2?</translation>
    </message>
    <message>
        <source>Co bude %1 po stiscích %2?</source>
        <translation>Čo bude %1 po stlačení tlačidiel %2?</translation>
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
        <source>Správně %1 z %2</source>
        <translation>Správne %1 z %2</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master ale při T = 1 zachytil jedničku na J=K.</source>
        <translation>Tabuľka prechodov by podľa J=K = 0 pri T↓ čakala, že Q zostane; master však pri T = 1 zachytil jednotku na J=K.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master se ale překlopil už při náběžné hraně, kdy bylo J=K = 1.</source>
        <translation>Tabuľka prechodov by podľa J=K = 0 pri T↓ čakala, že Q zostane; master sa však preklopil už pri nábežnej hrane, keď bolo J=K = 1.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master ale při T = 1 přestavil spínač.</source>
        <translation>Tabuľka prechodov by podľa J=K = 0 pri T↓ čakala, že Q zostane; master však pri T = 1 prestavil spínač.</translation>
    </message>
    <message>
        <source>Tabulka přechodů by podle J=K = 0 při T↓ čekala, že Q zůstane; master se ale změnil už při T = 1.</source>
        <translation>Tabuľka prechodov by podľa J=K = 0 pri T↓ čakala, že Q zostane; master sa však zmenil už pri T = 1.</translation>
    </message>
    <message>
        <source>Před stiskem bylo J=K = %1, T = %2, horní výstup masteru %3, dolní %4 a Q = %5.</source>
        <translation>Pred stlačením bolo J=K = %1, T = %2, horný výstup mastera %3, dolný %4 a Q = %5.</translation>
    </message>
    <message>
        <source>Před stisky bylo J=K = %1, T = %2, horní výstup masteru %3, dolní %4 a Q = %5.</source>
        <translation>Pred stlačeniami bolo J=K = %1, T = %2, horný výstup mastera %3, dolný %4 a Q = %5.</translation>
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
    <message>
        <source>horní vstupní hradlo masteru</source>
        <translation>horné vstupné hradlo mastera</translation>
    </message>
    <message>
        <source>dolní vstupní hradlo masteru</source>
        <translation>dolné vstupné hradlo mastera</translation>
    </message>
    <message>
        <source>horní hradlo závory masteru</source>
        <translation>horné hradlo závory mastera</translation>
    </message>
    <message>
        <source>dolní hradlo závory masteru</source>
        <translation>dolné hradlo závory mastera</translation>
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
    <message>
        <source>v hodnotě je řídicí nebo neplatný znak</source>
        <translation>v hodnote je riadiaci alebo neplatný znak</translation>
    </message>
    <message>
        <source>%1 se nepoužije: platí pozdější %2.</source>
        <translation>%1 sa nepoužije: platí neskoršie %2.</translation>
    </message>
    <message>
        <source>%1 se nepoužije: ukázka, procvičování a pracovní list se neotevírají spolu; platí pozdější %2.</source>
        <translation>%1 sa nepoužije: ukážka, precvičovanie a pracovný list sa neotvárajú spolu; platí neskoršie %2.</translation>
    </message>
    <message>
        <source>%1 se nepoužije: %2 nastaví obvod po svém.</source>
        <translation>%1 sa nepoužije: %2 nastaví obvod po svojom.</translation>
    </message>
    <message>
        <source>Z odkazu se nepoužije nic: je delší než %1 bajtů.</source>
        <translation>Z odkazu sa nepoužije nič: je dlhší ako %1 bajtov.</translation>
    </message>
    <message>
        <source>„%1“ se nepoužije: jeho znaky nejsou správně zapsané.</source>
        <translation>„%1“ sa nepoužije: jeho znaky nie sú správne zapísané.</translation>
    </message>
    <message>
        <source>%1=„%2“</source>
        <translation>%1=„%2“</translation>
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
    <message>
        <source>Impuls T</source>
        <translation>Impulz T</translation>
    </message>
</context>
<context>
    <name>race</name>
    <message>
        <source>Zpoždění hradla: %1</source>
        <translation>Oneskorenie hradla: %1</translation>
    </message>
    <message>
        <source>Q se od stisku T změnilo už %1×.</source>
        <translation>Q sa od stlačenia T zmenilo už %1×.</translation>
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
        <source>Master–slave je v klidu: Q = %1.</source>
        <translation>Master–slave je ustálený: Q = %1.</translation>
    </message>
    <message>
        <source>%1 na %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Oba výstupy byly 1 a oba by klesly zároveň; v tomto modelu je hradlo Q o kousek rychlejší, a tak kleslo jen Q. Skutečná hradla by rozhodla náhoda.</source>
        <translation>Oba výstupy boli 1 a oba by klesli naraz; v tomto modeli je hradlo Q o kúsok rýchlejšie, a tak kleslo len Q. Pri skutočných hradlách by rozhodla náhoda.</translation>
    </message>
    <message>
        <source>Q se změnilo jen jednou: čisté překlopení.</source>
        <translation>Q sa zmenilo len raz: čisté preklopenie.</translation>
    </message>
    <message>
        <source>Q se změnilo %1× a kde skončilo, rozhodl okamžik, kdy T kleslo.</source>
        <translation>Q sa zmenilo %1× a kde skončilo, rozhodol okamih, keď T kleslo.</translation>
    </message>
    <message>
        <source>%1: všechna hradla master–slave se přepínají zároveň, každé jedno zpoždění hradla po změně svých vstupů.</source>
        <translation>%1: všetky hradlá master–slave sa prepínajú naraz, každé jedno oneskorenie hradla po zmene svojich vstupov.</translation>
    </message>
    <message>
        <source>%1. zpoždění hradla po změně J=K: mění se %2.</source>
        <translation>%1. oneskorenie hradla po zmene J=K: mení sa %2.</translation>
    </message>
    <message>
        <source>%1. zpoždění hradla po %2: mění se %3.</source>
        <translation>%1. oneskorenie hradla po %2: mení sa %3.</translation>
    </message>
    <message>
        <source>Master–slave je v klidu: po změně J=K se žádné hradlo nepřeklopilo.</source>
        <translation>Master–slave je ustálený: po zmene J=K sa žiadne hradlo nepreklopilo.</translation>
    </message>
    <message>
        <source>Master–slave je v klidu: po %1 se žádné hradlo nepřeklopilo.</source>
        <translation>Master–slave je ustálený: po %1 sa žiadne hradlo nepreklopilo.</translation>
    </message>
    <message>
        <source>Master se změnil na %1 a %2.</source>
        <translation>Master sa zmenil na %1 a %2.</translation>
    </message>
    <message>
        <source>Master zůstal %1 a %2.</source>
        <translation>Master zostal %1 a %2.</translation>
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
        <source>Oba výstupy masteru byly 1 a oba by klesly zároveň; v tomto modelu je horní hradlo masteru o kousek rychlejší. Skutečná hradla by rozhodla náhoda.</source>
        <translation>Oba výstupy mastera boli 1 a oba by klesli naraz; v tomto modeli je horné hradlo mastera o kúsok rýchlejšie. Pri skutočných hradlách by rozhodla náhoda.</translation>
    </message>
    <message>
        <source>Q i Q̄ byly 1 a oba by klesly zároveň; v tomto modelu je hradlo Q o kousek rychlejší. Skutečná hradla by rozhodla náhoda.</source>
        <translation>Q aj Q̄ boli 1 a oba by klesli naraz; v tomto modeli je hradlo Q o kúsok rýchlejšie. Pri skutočných hradlách by rozhodla náhoda.</translation>
    </message>
    <message>
        <source>V tomto modelu program vyhodnocuje hradla v pevném pořadí a po stejných stiscích by měl master %1 a %2 a Q = %3; hradla, která se přepínají všechna zároveň, skončila jinde.</source>
        <translation>V tomto modeli program vyhodnocuje hradlá v pevnom poradí a po stlačení rovnakých tlačidiel by mal master %1 a %2 a Q = %3; hradlá, ktoré sa prepínajú všetky naraz, skončili inde.</translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin na %n zpoždění hradla: T = 1.</source>
        <translation>
            <numerusform>Impulz hodín na %n oneskorenie hradla: T = 1.</numerusform>
            <numerusform>Impulz hodín na %n oneskorenia hradla: T = 1.</numerusform>
            <numerusform>Impulz hodín na %n oneskorení hradla: T = 1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trvá %n zpoždění hradla, déle než smyčka závory (%1): změna výstupu stihne znovu otevřít vstupní hradlo a závora se rozkmitá.</source>
        <translation>
            <numerusform>Impulz hodín trvá %n oneskorenie hradla, dlhšie než slučka závory (%1): zmena výstupu stihne znova otvoriť vstupné hradlo a závora sa rozkmitá.</numerusform>
            <numerusform>Impulz hodín trvá %n oneskorenia hradla, dlhšie než slučka závory (%1): zmena výstupu stihne znova otvoriť vstupné hradlo a závora sa rozkmitá.</numerusform>
            <numerusform>Impulz hodín trvá %n oneskorení hradla, dlhšie než slučka závory (%1): zmena výstupu stihne znova otvoriť vstupné hradlo a závora sa rozkmitá.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trvá %n zpoždění hradla, ne déle než smyčka závory (%1): T klesne dřív, než se změna výstupu vrátí na vstupní hradla.</source>
        <translation>
            <numerusform>Impulz hodín trvá %n oneskorenie hradla, nie dlhšie než slučka závory (%1): T klesne skôr, než sa zmena výstupu vráti na vstupné hradlá.</numerusform>
            <numerusform>Impulz hodín trvá %n oneskorenia hradla, nie dlhšie než slučka závory (%1): T klesne skôr, než sa zmena výstupu vráti na vstupné hradlá.</numerusform>
            <numerusform>Impulz hodín trvá %n oneskorení hradla, nie dlhšie než slučka závory (%1): T klesne skôr, než sa zmena výstupu vráti na vstupné hradlá.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Výstupy kmitají s periodou %n zpoždění hradla, dokud je T = 1 a J=K = 1: každá změna výstupu znovu otevře druhé vstupní hradlo.</source>
        <translation>
            <numerusform>Výstupy kmitajú s periódou %n oneskorenie hradla, kým je T = 1 a J=K = 1: každá zmena výstupu znova otvorí druhé vstupné hradlo.</numerusform>
            <numerusform>Výstupy kmitajú s periódou %n oneskorenia hradla, kým je T = 1 a J=K = 1: každá zmena výstupu znova otvorí druhé vstupné hradlo.</numerusform>
            <numerusform>Výstupy kmitajú s periódou %n oneskorení hradla, kým je T = 1 a J=K = 1: každá zmena výstupu znova otvorí druhé vstupné hradlo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tak závora kmitá vždy, když impuls hodin trvá déle než její smyčka, %n zpoždění hradla; impuls nejvýš %n zpoždění hradla ji překlopí nanejvýš jednou.</source>
        <translation>
            <numerusform>Tak závora kmitá vždy, keď impulz hodín trvá dlhšie než jej slučka, %n oneskorenie hradla; impulz najviac %n oneskorenie hradla ju preklopí najviac raz.</numerusform>
            <numerusform>Tak závora kmitá vždy, keď impulz hodín trvá dlhšie než jej slučka, %n oneskorenia hradla; impulz najviac %n oneskorenia hradla ju preklopí najviac raz.</numerusform>
            <numerusform>Tak závora kmitá vždy, keď impulz hodín trvá dlhšie než jej slučka, %n oneskorení hradla; impulz najviac %n oneskorení hradla ju preklopí najviac raz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Změna prochází hradly: do klidu zbývá %n zpoždění hradla.</source>
        <translation>
            <numerusform>Zmena prechádza hradlami: do ustálenia zostáva %n oneskorenie hradla.</numerusform>
            <numerusform>Zmena prechádza hradlami: do ustálenia zostávajú %n oneskorenia hradla.</numerusform>
            <numerusform>Zmena prechádza hradlami: do ustálenia zostáva %n oneskorení hradla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trval %n zpoždění hradla, déle než smyčka závory (%1).</source>
        <translation>
            <numerusform>Impulz hodín trval %n oneskorenie hradla, dlhšie než slučka závory (%1).</numerusform>
            <numerusform>Impulz hodín trval %n oneskorenia hradla, dlhšie než slučka závory (%1).</numerusform>
            <numerusform>Impulz hodín trval %n oneskorení hradla, dlhšie než slučka závory (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Impuls hodin trval %n zpoždění hradla, ne déle než smyčka závory (%1).</source>
        <translation>
            <numerusform>Impulz hodín trval %n oneskorenie hradla, nie dlhšie než slučka závory (%1).</numerusform>
            <numerusform>Impulz hodín trval %n oneskorenia hradla, nie dlhšie než slučka závory (%1).</numerusform>
            <numerusform>Impulz hodín trval %n oneskorení hradla, nie dlhšie než slučka závory (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Master–slave je v klidu %n zpoždění hradla po změně J=K.</source>
        <translation>
            <numerusform>Master–slave je ustálený %n oneskorenie hradla po zmene J=K.</numerusform>
            <numerusform>Master–slave je ustálený %n oneskorenia hradla po zmene J=K.</numerusform>
            <numerusform>Master–slave je ustálený %n oneskorení hradla po zmene J=K.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Master–slave je v klidu %n zpoždění hradla po %1.</source>
        <translation>
            <numerusform>Master–slave je ustálený %n oneskorenie hradla po %1.</numerusform>
            <numerusform>Master–slave je ustálený %n oneskorenia hradla po %1.</numerusform>
            <numerusform>Master–slave je ustálený %n oneskorení hradla po %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>scorm</name>
    <message>
        <source>Platforma kurzu odpověděla na %1 chybou %2 (%3); stránka pracuje dál.</source>
        <translation>Platforma kurzu odpovedala na %1 chybou %2 (%3); stránka pracuje ďalej.</translation>
    </message>
</context>
<context>
    <name>signals</name>
    <message>
        <source>horní výstup masteru</source>
        <translation>horný výstup mastera</translation>
    </message>
    <message>
        <source>dolní výstup masteru</source>
        <translation>dolný výstup mastera</translation>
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
        <source>Spínač změnil master: při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>Spínač zmenil master: pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
    </message>
    <message>
        <source>Oba výstupy masteru jsou v log. 1. V tomto modelu vrátí pořadí hradel při T↓ do 0 %1 výstup a Q bude %2.</source>
        <translation>Oba výstupy mastera sú v log. 1. V tomto modeli vráti poradie hradiel pri T↓ do 0 %1 výstup a Q bude %2.</translation>
    </message>
    <message>
        <source>dolní</source>
        <translation>dolný</translation>
    </message>
    <message>
        <source>horní</source>
        <translation>horný</translation>
    </message>
    <message>
        <source>Skutečná hradla by po T↓ měla Q = %1.</source>
        <translation>Skutočné hradlá by po T↓ mali Q = %1.</translation>
    </message>
    <message>
        <source>už při náběžné hraně hodin</source>
        <translation>už pri nábežnej hrane hodín</translation>
    </message>
    <message>
        <source>zachycenou jedničkou na J=K</source>
        <translation>zachytenou jednotkou na J=K</translation>
    </message>
    <message>
        <source>spínačem</source>
        <translation>spínačom</translation>
    </message>
    <message>
        <source>Master zachytil jedničku: J=K se změnilo na 1, když už byly hodiny v 1. Při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>Master zachytil jednotku: J=K sa zmenilo na 1, keď už boli hodiny v 1. Pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
    </message>
    <message>
        <source>Master se překlopil už při náběžné hraně hodin, kdy bylo J=K = 1. Při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>Master sa preklopil už pri nábežnej hrane hodín, keď bolo J=K = 1. Pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
    </message>
    <message>
        <source>V tomto modelu master opustil stav 1 a 1 podle pořadí, v jakém program hradla vyhodnocuje: při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>V tomto modeli master opustil stav 1 a 1 podľa poradia, v akom program hradlá vyhodnocuje: pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
    </message>
    <message>
        <source>Záznam začal při T = 1, a proto neví, co master změnilo. Při T↓ se Q změní na %1, i když J=K je teď 0.</source>
        <translation>Záznam začal pri T = 1, a preto nevie, čo master zmenilo. Pri T↓ sa Q zmení na %1, hoci J=K je teraz 0.</translation>
    </message>
    <message>
        <source>Skutečná hradla by master takto nastavila %1.</source>
        <translation>Skutočné hradlá by master takto nastavili %1.</translation>
    </message>
    <message>
        <source>V tomto modelu program vyhodnocuje hradla v pevném pořadí; skutečná hradla, která se přepínají všechna zároveň, by po stejných stiscích měla na výstupech masteru %1 a %2 a Q = %3.</source>
        <translation>V tomto modeli program vyhodnocuje hradlá v pevnom poradí; skutočné hradlá, ktoré sa prepínajú všetky naraz, by po stlačení rovnakých tlačidiel mali na výstupoch mastera %1 a %2 a Q = %3.</translation>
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
        <translation>T nahor</translation>
    </message>
    <message>
        <source>T dolů</source>
        <translation>T nadol</translation>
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
        <source>Obvod je ustálený: výstup každého hradla odpovídá jeho vstupům.</source>
        <translation>Obvod je ustálený: výstup každého hradla zodpovedá jeho vstupom.</translation>
    </message>
    <message>
        <source>Spínač drží %1 v log. 0 během prvního průchodu, pak se rozepne.</source>
        <translation>Spínač drží %1 v log. 0 počas prvého prechodu, potom sa rozopne.</translation>
    </message>
    <message>
        <source>Spínač %1 drží %2 v log. 0.</source>
        <translation>Spínač %1 drží %2 v log. 0.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: oba výstupy masteru jsou v log. 1. Výstup tohoto hradla neodpovídá jeho vstupům: %1.</source>
        <translation>Obvod nie je ustálený: oba výstupy mastera sú v log. 1. Výstup tohto hradla nezodpovedá jeho vstupom: %1.</translation>
    </message>
    <message>
        <source>Obvod není ustálený. Výstup tohoto hradla neodpovídá jeho vstupům: %1.</source>
        <translation>Obvod nie je ustálený. Výstup tohto hradla nezodpovedá jeho vstupom: %1.</translation>
    </message>
    <message>
        <source>Obvod není ustálený: oba výstupy masteru jsou v log. 1. Výstupy těchto hradel neodpovídají jejich vstupům: %1 a %2.</source>
        <translation>Obvod nie je ustálený: oba výstupy mastera sú v log. 1. Výstupy týchto hradiel nezodpovedajú ich vstupom: %1 a %2.</translation>
    </message>
    <message>
        <source>Obvod není ustálený. Výstupy těchto hradel neodpovídají jejich vstupům: %1 a %2.</source>
        <translation>Obvod nie je ustálený. Výstupy týchto hradiel nezodpovedajú ich vstupom: %1 a %2.</translation>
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
        <translation>Kľúč riešenia: preklápací obvod J-K master–slave</translation>
    </message>
    <message>
        <source>Pracovní list: klopný obvod J-K master–slave</source>
        <translation>Pracovný list: preklápací obvod J-K master–slave</translation>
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
        <source>Strana %1 ze 2</source>
        <translation>Strana %1 z 2</translation>
    </message>
</context>
</TS>
