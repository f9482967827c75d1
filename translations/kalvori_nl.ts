<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Over Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 rekent met datums: de weekdag van een datum, de tijd tussen twee datums en de datum na een periode. Opmerkingen en ideeën zijn welkom.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Terug, ik stuur u een bericht. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Buiten bereik</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>zondag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Eerste datum: geen datum</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Tweede datum: geen datum</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>nog %1 en %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>nog %1, %2 en %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>nog %1, %2, %3 en %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Geen getal</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Typ een datum als %1 of %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Typ de eerste datum als %1 of %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Typ de tweede datum als %1 of %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Typ een getal, negatief om terug te gaan</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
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
        <translation>Gebruik: kalvori [OPTIE]...
Datumberekeningen voor het bureaublad: de weekdag van een datum, de tijd
tussen twee datums en de datum een periode na een datum.

  -h, --help         deze hulp tonen en stoppen
  -v, --version      de versie tonen en stoppen
      --user-config  de instellingen bewaren in config.ini in
                     $XDG_CONFIG_HOME/kalvori (standaard ~/.config/kalvori),
                     zoals het menu van het bureaublad dat doet

Zonder --user-config worden de instellingen bewaard in config.ini in de map
van waaruit Kalvori gestart wordt.

Ook de eigen opties van Qt worden aanvaard, waaronder -platform NAAM,
-display SCHERM, -style STIJL, -qwindowgeometry GEOMETRIE en -reverse; zie de
documentatie van Qt bij QGuiApplication en QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori bewaart zijn instellingen in %1.

HOME is ingesteld op ‘%2’, en dat is geen absoluut pad. Kalvori negeert het, zoals de XDG-regels een relatief pad in hun eigen variabelen negeren, en neemt in plaats daarvan de persoonlijke map van uw account, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>nog %1 %2 %3 %4</translation>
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
        <translation>jjjj</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Amerikaanse notatie %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Europese notatie %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: de Qt-platformplug-in ‘%1’ is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: heeft een grafische sessie nodig (X11 of Wayland), en er kon er geen worden geopend (DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: heeft een grafische sessie nodig (X11 of Wayland), en er kon er geen worden geopend (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Stuur gerust een bericht!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Hoelang nog</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>De tijd tussen twee datums berekenen</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Welke datum</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>De datum na een periode berekenen</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Welke dag</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>De weekdag van een datum berekenen</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Dit venster sluiten bij elke druk op een knop</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Aanvinken om dit venster te laten sluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Alle vensters sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Dit venster sluiten</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>bijv. 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>bijv. 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Millenniumklok</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Vernieuwt het aftellen</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Klik hier om de klok bij te werken</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Klik hier of druk op F5 om de klok bij te werken</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Hoelang nog</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Eerste datum</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Tweede datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>week</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Het is een benoemde pipe en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, een benoemde pipe en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het is een socket en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, een socket en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het is een tekenapparaat en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, een tekenapparaat en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het is een blokapparaat en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, een blokapparaat en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het is een map en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, een map en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het is geen gewoon bestand en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, geen gewoon bestand en geen instellingenbestand, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Het lijkt een bestand van een ander programma, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, dat een bestand van een ander programma lijkt, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Verplaats dat bestand, zodat Kalvori uw keuzes kan bewaren.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Het bestand heeft geen schrijfrechten, wat Kalvori als een vergrendeling opvat, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Het verwijst naar %1, dat geen schrijfrechten heeft, wat Kalvori als een vergrendeling opvat, daarom laat Kalvori het ongemoeid.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Maak het bestand beschrijfbaar, zodat Kalvori uw keuzes kan bewaren.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Het is een lus van koppelingen, of een keten van koppelingen die te lang is om te volgen.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Het verwijst naar %1, in een map die niet bestaat.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>De map %1 bestaat niet meer.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Het bleef veranderen terwijl Kalvori het opsloeg.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>De map %1 kan niet worden aangemaakt: een deel van het pad is een bestand en geen map.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>De instellingen konden niet worden opgeslagen in %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1.

%2

Uw keuzes blijven gelden tot Kalvori stopt, maar worden daarna niet onthouden.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Welke datum</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>week</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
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
        <translation>Welke dag</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Voer een datum in om de weekdag te zien:</translation>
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
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: schrijffout
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Typ ‘kalvori --help’ voor meer informatie.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: schrijffout: %1
</translation>
    </message>
</context>
</TS>
