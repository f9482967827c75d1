<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>O aplikaci Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 počítá s daty: den v týdnu pro zadané datum, dobu mezi dvěma daty a datum po uplynutí zadané doby. Připomínky a nápady jsou vítány.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresy</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Zpět, napíšu vám. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Mimo rozsah</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>neděle</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Neplatné datum</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>První datum: neplatné</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Druhé datum: neplatné</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n týden</numerusform>
            <numerusform>%n týdny</numerusform>
            <numerusform>%n týdnů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n měsíc</numerusform>
            <numerusform>%n měsíce</numerusform>
            <numerusform>%n měsíců</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n roky</numerusform>
            <numerusform>%n let</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Zbývá: %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Zbývá: %1 a %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Zbývá: %1, %2 a %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Zbývá: %1, %2, %3 a %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Neplatné číslo</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Zadejte datum ve tvaru %1 nebo %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Zadejte první datum ve tvaru %1 nebo %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Zadejte druhé datum ve tvaru %1 nebo %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Zadejte číslo, záporné pro posun zpět</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámý přepínač „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nečekaný argument „%1“</translation>
    </message>
    <message>
        <source>Usage: kalvori [OPTION]...
Date calculations for the desktop: the day of the week of a date, the span
between two dates, and the date a span after a date.

  -h, --help         show this help and end
  -v, --version      show the version and end
      --user-config  keep the settings in config.ini in $XDG_CONFIG_HOME/kalvori
                     (by default ~/.config/kalvori), as the desktop&apos;s menu does

Without --user-config the settings are kept in config.ini in the directory
Kalvori is started from.

Qt&apos;s own options are taken too, among them -platform NAME, -display DISPLAY,
-style STYLE, -qwindowgeometry GEOMETRY and -reverse; see the Qt documentation
of QGuiApplication and QApplication.
</source>
        <extracomment>Each line at most 80 columns wide, as a terminal shows it.</extracomment>
        <translation>Použití: kalvori [PŘEPÍNAČ]...
Výpočty s daty pro pracovní prostředí: den v týdnu pro zadané datum, doba
mezi dvěma daty a datum, které nastane za danou dobu po zadaném datu.

  -h, --help         zobrazí tuto nápovědu a skončí
  -v, --version      zobrazí verzi a skončí
      --user-config  uchovává nastavení v config.ini v $XDG_CONFIG_HOME/kalvori
                     (výchozí je ~/.config/kalvori), jak to dělá nabídka
                     pracovního prostředí

Bez --user-config se nastavení uchovává v config.ini v adresáři, ze kterého
byl Kalvori spuštěn.

Přijímány jsou i vlastní přepínače Qt, mezi nimi -platform NÁZEV,
-display DISPLEJ, -style STYL, -qwindowgeometry GEOMETRIE a -reverse; viz
dokumentaci Qt ke QGuiApplication a QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori ukládá svá nastavení do %1.

Proměnná HOME má hodnotu „%2“, což není absolutní cesta. Kalvori ji nebere v úvahu, stejně jako pravidla XDG neberou v úvahu relativní cestu ve vlastních proměnných, a místo ní použije domovskou složku vašeho účtu, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Zbývá: %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>dd</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>mm</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>rrrr</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Americký zápis %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Evropský zápis %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: zásuvný modul platformy Qt „%1“ není nainstalován</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: potřebuje grafické sezení (X11 nebo Wayland) a žádné se nepodařilo otevřít (DISPLAY a WAYLAND_DISPLAY nejsou nastaveny)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: potřebuje grafické sezení (X11 nebo Wayland) a žádné se nepodařilo otevřít (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>O&#xa0;aplikaci</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Napište mi prosím!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Kolik zbývá</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Spočítá dobu mezi dvěma daty</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Jaké datum</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Spočítá datum po uplynutí zadané doby</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Který den</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Spočítá den v týdnu pro zadané datum</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Zavírat toto okno po stisknutí kteréhokoli tlačítka</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Zaškrtněte, pokud se má okno zavírat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Zavře všechna okna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Zavře toto okno</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>např. 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>např. 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Hodiny milénia</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Obnovuje odpočet</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Kliknutím sem aktualizujete hodiny</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Kliknutím sem nebo klávesou F5 aktualizujete hodiny</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Kolik zbývá</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>První datum</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Druhé datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dny</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>týdny</translation>
    </message>
    <message>
        <source>months</source>
        <translation>měsíce</translation>
    </message>
    <message>
        <source>years</source>
        <translation>roky</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>It is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jde o pojmenovanou rouru, ne o soubor s nastavením, proto ji Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což je pojmenovaná roura, ne soubor s nastavením, proto ji Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jde o socket, ne o soubor s nastavením, proto jej Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což je socket, ne soubor s nastavením, proto jej Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jde o znakové zařízení, ne o soubor s nastavením, proto je Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což je znakové zařízení, ne soubor s nastavením, proto je Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jde o blokové zařízení, ne o soubor s nastavením, proto je Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což je blokové zařízení, ne soubor s nastavením, proto je Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Jde o složku, ne o soubor s nastavením, proto ji Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což je složka, ne soubor s nastavením, proto ji Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Nejde o běžný soubor ani o soubor s nastavením, proto jej Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což není běžný soubor ani soubor s nastavením, proto jej Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Vypadá to jako soubor jiného programu, proto jej Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, což vypadá jako soubor jiného programu, proto jej Kalvori ponechává beze změny.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Aby si Kalvori mohl pamatovat vaše volby, přesuňte tento soubor jinam.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Soubor nemá oprávnění k zápisu, což Kalvori chápe jako zámek, proto jej ponechává beze změny.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Odkazuje na %1, který nemá oprávnění k zápisu, což Kalvori chápe jako zámek, proto jej ponechává beze změny.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Aby si Kalvori mohl pamatovat vaše volby, povolte zápis do souboru.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Jde o smyčku odkazů nebo o řetězec odkazů, který je příliš dlouhý na to, aby se dal sledovat.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Odkazuje na %1 ve složce, která neexistuje.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Složka %1 již neexistuje.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Soubor se neustále měnil, zatímco jej Kalvori ukládal.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Složku %1 nelze vytvořit: část její cesty je soubor, ne složka.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Nastavení se nepodařilo uložit do %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Nastavení se nepodařilo uložit do %1.

%2

Vaše volby platí až do ukončení aplikace Kalvori, potom si je však nezapamatuje.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Jaké datum</translation>
    </message>
    <message>
        <source>years</source>
        <translation>roky</translation>
    </message>
    <message>
        <source>months</source>
        <translation>měsíce</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>týdny</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>Který den</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Zadejte datum, jehož den v týdnu chcete zjistit:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: chyba zápisu
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Více informací získáte příkazem „kalvori --help“.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: chyba zápisu: %1
</translation>
    </message>
</context>
</TS>
