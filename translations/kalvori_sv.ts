<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Om Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 räknar med datum: veckodagen för ett datum, tiden mellan två datum och datumet efter en tidsperiod. Synpunkter och idéer är välkomna.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adresser</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Tillbaka, jag skickar ett mejl. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Utanför intervallet</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>söndag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>måndag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>tisdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>onsdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>torsdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>fredag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>lördag</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Ogiltigt datum</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Första datumet är ogiltigt</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Andra datumet är ogiltigt</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n vecka</numerusform>
            <numerusform>%n veckor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n månad</numerusform>
            <numerusform>%n månader</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n år</numerusform>
            <numerusform>%n år</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>%1 kvar</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>%1 och %2 kvar</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>%1, %2 och %3 kvar</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>%1, %2, %3 och %4 kvar</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Ogiltigt tal</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Skriv ett datum som %1 eller %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Skriv det första datumet som %1 eller %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Skriv det andra datumet som %1 eller %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Skriv ett tal, negativt för att gå bakåt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänd flagga ”%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>oväntat argument ”%1”</translation>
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
        <translation>Användning: kalvori [FLAGGA]...
Datumberäkningar för skrivbordet: veckodagen för ett datum, tiden mellan två
datum och datumet en viss tid efter ett datum.

  -h, --help         visa denna hjälp och avsluta
  -v, --version      visa versionen och avsluta
      --user-config  spara inställningarna i config.ini i
                     $XDG_CONFIG_HOME/kalvori (som standard ~/.config/kalvori),
                     som skrivbordets meny gör

Utan --user-config sparas inställningarna i config.ini i katalogen som
Kalvori startas från.

Qt:s egna flaggor tas också emot, bland dem -platform NAMN, -display SKÄRM,
-style STIL, -qwindowgeometry GEOMETRI och -reverse; se Qt-dokumentationen
för QGuiApplication och QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori sparar sina inställningar i %1.

HOME är satt till ”%2”, som inte är en absolut sökväg. Kalvori bortser från den, så som XDG-reglerna bortser från en relativ sökväg i sina egna variabler, och tar i stället hemmappen för ditt konto, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekund</numerusform>
            <numerusform>%n sekunder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>%1 %2 %3 %4 kvar</translation>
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
        <translation>åååå</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Amerikanskt format %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Europeiskt format %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: Qt-plattformsinsticksmodulen ”%1” är inte installerad</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: behöver en grafisk session (X11 eller Wayland), och ingen kunde öppnas (DISPLAY och WAYLAND_DISPLAY är inte satta)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: behöver en grafisk session (X11 eller Wayland), och ingen kunde öppnas (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Skicka gärna ett mejl!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Hur länge kvar</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Beräkna tiden mellan två datum</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Vilket datum</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Beräkna datumet efter en tidsperiod</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Vilken dag</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Beräkna veckodagen för ett datum</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Stäng det här fönstret när någon knapp trycks ned</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Kryssa i för att fönstret ska stängas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Stäng alla fönster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Stäng det här fönstret</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>Exempel: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>Exempel: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Millennieklocka</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Uppdaterar nedräkningen</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Klicka här för att uppdatera klockan</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Klicka här eller tryck på F5 för att uppdatera klockan</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Hur länge kvar</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Första datum</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Andra datum</translation>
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
        <translation>vecka</translation>
    </message>
    <message>
        <source>months</source>
        <translation>månad</translation>
    </message>
    <message>
        <source>years</source>
        <translation>år</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Det är ett namngivet rör, inte en inställningsfil, så Kalvori lämnar det som det är.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som är ett namngivet rör, inte en inställningsfil, så Kalvori lämnar det som det är.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Det är ett uttag, inte en inställningsfil, så Kalvori lämnar det som det är.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som är ett uttag, inte en inställningsfil, så Kalvori lämnar det som det är.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Det är en teckenenhet, inte en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som är en teckenenhet, inte en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Det är en blockenhet, inte en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som är en blockenhet, inte en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Det är en mapp, inte en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som är en mapp, inte en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Det är varken en vanlig fil eller en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som varken är en vanlig fil eller en inställningsfil, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Den ser ut att höra till ett annat program, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som ser ut att höra till ett annat program, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Flytta undan filen så att Kalvori kan spara dina val.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Den saknar skrivrättighet, vilket Kalvori tolkar som ett lås, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Den pekar på %1, som saknar skrivrättighet, vilket Kalvori tolkar som ett lås, så Kalvori lämnar den som den är.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Gör filen skrivbar så att Kalvori kan spara dina val.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Det är en slinga av länkar, eller en kedja av länkar som är för lång att följa.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Den pekar på %1, i en mapp som inte finns.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Mappen %1 finns inte längre.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Den ändrades hela tiden medan Kalvori sparade den.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Mappen %1 kan inte skapas: en del av sökvägen är en fil, inte en mapp.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Inställningarna kunde inte sparas i %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Inställningarna kunde inte sparas i %1.

%2

Dina val gäller tills Kalvori avslutas, men glöms bort efter det.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Vilket datum</translation>
    </message>
    <message>
        <source>years</source>
        <translation>år</translation>
    </message>
    <message>
        <source>months</source>
        <translation>månad</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>vecka</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antal</translation>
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
        <translation>Vilken dag</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Ange datumet vars veckodag du vill veta:</translation>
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
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: skrivfel
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Försök med ”kalvori --help” för mer information.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: skrivfel: %1
</translation>
    </message>
</context>
</TS>
