<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>על אודות Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>התכנית Kalvori 2.0 מחשבת תאריכים: את היום בשבוע של תאריך, את הזמן שבין שני תאריכים ואת התאריך שאחרי פרק זמן. הערות ורעיונות יתקבלו בברכה.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>כתובות</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>חזרה, אשלח לך דוא״ל. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>מחוץ לטווח</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>יום ראשון</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>יום שבת</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>לא תאריך</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>התאריך הראשון: לא תאריך</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>התאריך השני: לא תאריך</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>‎%n יום</numerusform>
            <numerusform>‎%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>‎%n שבוע</numerusform>
            <numerusform>‎%n שבועות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>‎%n חודש</numerusform>
            <numerusform>‎%n חודשים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>‎%n שנה</numerusform>
            <numerusform>‎%n שנים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>נותרו %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>נותרו %1 ו־%2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>נותרו %1, %2 ו־%3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>נותרו %1, %2, %3 ו־%4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>לא מספר</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>יש להקליד תאריך בצורה %1 או %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>יש להקליד את התאריך הראשון בצורה %1 או %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>יש להקליד את התאריך השני בצורה %1 או %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>יש להקליד מספר, שלילי כדי לחזור אחורה</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>אפשרות לא מוכרת &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &apos;%1&apos;</translation>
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
        <translation>שימוש: kalvori [אפשרות]...
חישובי תאריכים לשולחן העבודה: היום בשבוע של תאריך, משך הזמן שבין שני תאריכים
והתאריך שאחרי פרק זמן מתאריך.

  -h, --help         הצגת עזרה זו ויציאה
  -v, --version      הצגת הגרסה ויציאה
      --user-config  שמירת ההגדרות ב־config.ini שב־$XDG_CONFIG_HOME/kalvori
                     (כברירת מחדל ~/.config/kalvori), כמו מהתפריט של שולחן העבודה

בלי --user-config ההגדרות נשמרות ב־config.ini שבתיקייה שממנה הופעל Kalvori.

גם האפשרויות של Qt מתקבלות, ביניהן -platform NAME,‏ -display DISPLAY,‏
-style STYLE,‏ -qwindowgeometry GEOMETRY וגם -reverse; ראו את התיעוד של Qt
עבור QGuiApplication ו־QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>התכנית Kalvori שומרת את ההגדרות שלה ב־%1.

המשתנה HOME מוגדר ל־„%2”, שאינו נתיב מוחלט. Kalvori מתעלמת ממנו, כפי שכללי XDG מתעלמים מנתיב יחסי במשתנים שלהם, ולוקחת במקומו את תיקיית הבית של החשבון שלך, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>‎%n יום</numerusform>
            <numerusform>‎%n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>‎%n שעה</numerusform>
            <numerusform>‎%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>‎%n דקה</numerusform>
            <numerusform>‎%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>‎%n שנייה</numerusform>
            <numerusform>‎%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>נותרו %1 %2 %3 %4</translation>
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
        <translation>yyyy</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>סגנון אמריקאי %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>סגנון אירופי %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: תוסף הפלטפורמה &quot;%1&quot; של Qt אינו מותקן</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: נדרשת הפעלה גרפית (X11 או Wayland), ולא ניתן היה לפתוח אף אחת (DISPLAY ו־WAYLAND_DISPLAY אינם מוגדרים)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: נדרשת הפעלה גרפית (X11 או Wayland), ולא ניתן היה לפתוח אף אחת (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>אשמח לקבל ממך דוא״ל: kalvori@example.org</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>מה ברצונך לעשות?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>כמה נותר</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>חישוב הזמן שבין שני תאריכים</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>מתי זה יהיה</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>חישוב התאריך שאחרי פרק זמן מתאריך נתון</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>איזה יום</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>חישוב היום בשבוע של תאריך נתון</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>לסגור חלון זה בלחיצה על כל כפתור</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>יש לסמן כדי שהחלון ייסגר</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>סגירת כל החלונות</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>סגירת החלון הנוכחי</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>לדוגמה: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>לדוגמה: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>שעון המילניום</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>מרענן את הספירה לאחור</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>יש ללחוץ כאן כדי לעדכן את השעון</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>יש ללחוץ כאן או על F5 כדי לעדכן את השעון</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>כמה נותר</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>תאריך ראשון</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>תאריך שני</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>שבועות</translation>
    </message>
    <message>
        <source>months</source>
        <translation>חודשים</translation>
    </message>
    <message>
        <source>years</source>
        <translation>שנים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>It is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>זהו צינור בעל שם ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שהוא צינור בעל שם ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>זהו שקע ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שהוא שקע ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>זהו התקן תווים ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שהוא התקן תווים ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>זהו התקן בלוקים ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שהוא התקן בלוקים ולא קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>זוהי תיקייה ולא קובץ הגדרות, ולכן Kalvori משאיר אותה כפי שהיא.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שהיא תיקייה ולא קובץ הגדרות, ולכן Kalvori משאיר אותה כפי שהיא.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>זה אינו קובץ רגיל ואינו קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שאינו קובץ רגיל ואינו קובץ הגדרות, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>הוא נראה כמו קובץ של תכנית אחרת, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שנראה כמו קובץ של תכנית אחרת, ולכן Kalvori משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>כדי ש־Kalvori ישמור את הבחירות שלך, יש להעביר את הקובץ הזה למקום אחר.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>אין לו הרשאת כתיבה, ו־Kalvori רואה בכך נעילה, ולכן משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>הוא מוביל אל %1, שאין לו הרשאת כתיבה, ו־Kalvori רואה בכך נעילה, ולכן משאיר אותו כפי שהוא.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>כדי ש־Kalvori ישמור את הבחירות שלך, יש לאפשר כתיבה לקובץ.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>לא ניתן ליצור את התיקייה %1: חלק מהנתיב שלה הוא קובץ ולא תיקייה.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>לא ניתן היה לשמור את ההגדרות אל %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>לא ניתן היה לשמור את ההגדרות אל %1.

%2

הבחירות שלך יישארו בתוקף עד ש־Kalvori ייסגר, אך לא ייזכרו לאחר מכן.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>זוהי לולאה של קישורים, או שרשרת קישורים ארוכה מכדי לעקוב אחריה.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>הוא מוביל אל %1, בתיקייה שאינה קיימת.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>התיקייה %1 אינה קיימת.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>התיקייה %1 כבר אינה קיימת.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>הקובץ השתנה שוב ושוב בזמן ש־Kalvori שמר אותו.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>מתי זה יהיה</translation>
    </message>
    <message>
        <source>years</source>
        <translation>שנים</translation>
    </message>
    <message>
        <source>months</source>
        <translation>חודשים</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>שבועות</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>איזה יום</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>יש להזין תאריך כדי לדעת באיזה יום בשבוע הוא חל:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: שגיאת כתיבה
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
למידע נוסף יש להריץ &apos;kalvori --help&apos;.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: שגיאת כתיבה: %1
</translation>
    </message>
</context>
</TS>
