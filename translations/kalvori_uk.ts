<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>Про Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 обчислює дати: день тижня для дати, час між двома датами та дату через заданий проміжок. Зауваження та ідеї вітаються.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреси</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>Назад, я вам напишу. :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>Поза діапазоном</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>неділя</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пʼятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>субота</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Неправильна дата</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Перша дата неправильна</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Друга дата неправильна</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n тиждень</numerusform>
            <numerusform>%n тижні</numerusform>
            <numerusform>%n тижнів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n місяць</numerusform>
            <numerusform>%n місяці</numerusform>
            <numerusform>%n місяців</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Ще %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Ще %1 і %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Ще %1, %2 і %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Ще %1, %2, %3 і %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Неправильне число</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Введіть дату у вигляді %1 або %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Введіть першу дату у вигляді %1 або %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Введіть другу дату у вигляді %1 або %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Введіть число; відʼємне — щоб рахувати назад</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>зайвий аргумент «%1»</translation>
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
        <translation>Використання: kalvori [ПАРАМЕТР]...
Обчислення з датами для робочого столу: день тижня для дати, проміжок між
двома датами та дата, віддалена від дати на заданий проміжок.

  -h, --help         показати цю довідку і завершити роботу
  -v, --version      показати версію і завершити роботу
      --user-config  зберігати налаштування у config.ini
                     в $XDG_CONFIG_HOME/kalvori (типово ~/.config/kalvori),
                     як це робить меню робочого середовища

Без --user-config налаштування зберігаються у config.ini у каталозі, з якого
запущено Kalvori.

Також приймаються власні параметри Qt, зокрема -platform НАЗВА,
-display ДИСПЛЕЙ, -style СТИЛЬ, -qwindowgeometry ГЕОМЕТРІЯ і -reverse;
див. документацію Qt щодо QGuiApplication і QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori зберігає свої налаштування в %1.

Змінна HOME має значення «%2», а це не абсолютний шлях. Kalvori не зважає на неї, як правила XDG не зважають на відносний шлях у своїх змінних, і натомість бере домашню теку вашого облікового запису, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Залишилося: %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>ДД</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>ММ</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>РРРР</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Американський формат %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Європейський формат %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: модуль платформи Qt «%1» не встановлено</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: потрібен графічний сеанс (X11 або Wayland), але жоден не вдалося відкрити (DISPLAY і WAYLAND_DISPLAY не задано)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: потрібен графічний сеанс (X11 або Wayland), але жоден не вдалося відкрити (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Напишіть мені!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Що ви хочете зробити?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Скільки ще</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Обчислити проміжок між двома датами</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Яка дата</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Обчислити дату через заданий проміжок</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Який день</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Дізнатися день тижня для дати</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Закривати це вікно після натискання будь-якої кнопки</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Позначте, щоб це вікно закривалося</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Закрити всі вікна</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Закрити це вікно</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>Наприклад: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>Наприклад: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Годинник тисячоліття</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Оновлює зворотний відлік</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Клацніть, щоб оновити годинник</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Клацніть або натисніть F5, щоб оновити годинник</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Скільки ще</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Перша дата</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Друга дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дні</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>тижні</translation>
    </message>
    <message>
        <source>months</source>
        <translation>місяці</translation>
    </message>
    <message>
        <source>years</source>
        <translation>роки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
        <translation>Це іменований канал, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — іменований канал, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це сокет, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — сокет, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це символьний пристрій, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — символьний пристрій, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це блоковий пристрій, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — блоковий пристрій, а не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це тека, а не файл налаштувань, тому Kalvori залишає її без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — теку, а не файл налаштувань, тому Kalvori залишає її без змін.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це не звичайний файл і не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — не звичайний файл і не файл налаштувань, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Схоже, це файл іншої програми, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — схоже, файл іншої програми, тому Kalvori залишає його без змін.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Щоб Kalvori міг зберігати ваш вибір, перемістіть цей файл в інше місце.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Запис у цей файл заборонено; Kalvori вважає це блокуванням і залишає файл без змін.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Це посилання на %1 — файл, запис у який заборонено; Kalvori вважає це блокуванням і залишає файл без змін.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Щоб Kalvori міг зберігати ваш вибір, дозвольте запис у цей файл.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Це замкнений ланцюжок посилань або надто довгий ланцюжок посилань.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Це посилання на %1 у теці, якої не існує.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Теки %1 не існує.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Теки %1 більше не існує.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Файл постійно змінювався, поки Kalvori його зберігав.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Не вдається створити теку %1: частина її шляху — файл, а не тека.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Не вдалося зберегти налаштування у %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Не вдалося зберегти налаштування у %1.

%2

Ваш вибір діятиме до завершення роботи Kalvori, але після цього не збережеться.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Яка дата</translation>
    </message>
    <message>
        <source>years</source>
        <translation>роки</translation>
    </message>
    <message>
        <source>months</source>
        <translation>місяці</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>тижні</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дні</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>Який день</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Введіть дату, щоб дізнатися день тижня:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: помилка запису
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
Спробуйте «kalvori --help», щоб дізнатися більше.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: помилка запису: %1
</translation>
    </message>
</context>
</TS>
