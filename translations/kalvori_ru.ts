<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>О программе Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 считает даты: день недели для даты, время между двумя датами и дату через заданный срок. Замечания и идеи приветствуются.</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Адреса</translation>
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
        <translation>Вне диапазона</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>воскресенье</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>Неверная дата</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>Первая дата неверна</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>Вторая дата неверна</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n неделя</numerusform>
            <numerusform>%n недели</numerusform>
            <numerusform>%n недель</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>Ещё %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Ещё %1 и %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>Ещё %1, %2 и %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>Ещё %1, %2, %3 и %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Неверное число</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>Введите дату в виде %1 или %2</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>Введите первую дату в виде %1 или %2</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>Введите вторую дату в виде %1 или %2</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>Введите число; отрицательное — чтобы считать назад</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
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
        <translation>Использование: kalvori [ПАРАМЕТР]...
Вычисления с датами для рабочего стола: день недели для даты, срок между
двумя датами и дата, отстоящая от даты на заданный срок.

  -h, --help         показать эту справку и выйти
  -v, --version      показать версию и выйти
      --user-config  хранить настройки в config.ini в $XDG_CONFIG_HOME/kalvori
                     (по умолчанию ~/.config/kalvori), как при запуске из меню
                     рабочего стола

Без --user-config настройки хранятся в config.ini в каталоге, из которого
запущен Kalvori.

Принимаются и собственные параметры Qt, в том числе -platform ИМЯ,
-display ДИСПЛЕЙ, -style СТИЛЬ, -qwindowgeometry ГЕОМЕТРИЯ и -reverse;
см. документацию Qt по QGuiApplication и QApplication.
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori хранит свои настройки в %1.

Переменная HOME имеет значение «%2», а это не абсолютный путь. Kalvori не учитывает её, как правила XDG не учитывают относительный путь в своих переменных, и вместо неё берёт домашнюю папку вашей учётной записи, %3.</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>Осталось: %1 %2 %3 %4</translation>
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
        <translation>ГГГГ</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>Американский формат %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>Европейский формат %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: модуль платформы Qt «%1» не установлен</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: нужен графический сеанс (X11 или Wayland), но открыть его не удалось (DISPLAY и WAYLAND_DISPLAY не заданы)</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: нужен графический сеанс (X11 или Wayland), но открыть его не удалось (%1)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>О&#xa0;Kalvori</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org Напишите мне!</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>Сколько ещё</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>Вычислить срок между двумя датами</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>Какая дата</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>Вычислить дату через заданный срок</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>Какой день</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>Узнать день недели для даты</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>Закрывать это окно при нажатии любой кнопки</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>Отметьте, чтобы это окно закрывалось</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Закрыть все окна</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>Закрыть это окно</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>Например: 01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>Например: 13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>Часы тысячелетия</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>Обновляет обратный отсчёт</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>Щёлкните, чтобы обновить часы</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>Щёлкните или нажмите F5, чтобы обновить часы</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>Сколько ещё</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>Первая дата</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>Вторая дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дни</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>недели</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцы</translation>
    </message>
    <message>
        <source>years</source>
        <translation>годы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Это именованный канал, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — именованный канал, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это сокет, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — сокет, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это символьное устройство, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — символьное устройство, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это блочное устройство, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — блочное устройство, а не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это папка, а не файл настроек, поэтому Kalvori оставляет её без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — папку, а не файл настроек, поэтому Kalvori оставляет её без изменений.</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это не обычный файл и не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — не обычный файл и не файл настроек, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Похоже, это файл другой программы, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — похоже, файл другой программы, поэтому Kalvori оставляет его без изменений.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>Чтобы Kalvori мог сохранять ваш выбор, переместите этот файл в другое место.</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>В этот файл запрещена запись; Kalvori считает это блокировкой и оставляет файл без изменений.</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>Это ссылка на %1 — файл, запись в который запрещена; Kalvori считает это блокировкой и оставляет файл без изменений.</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>Чтобы Kalvori мог сохранять ваш выбор, разрешите запись в этот файл.</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>Это замкнутая цепочка ссылок или слишком длинная цепочка ссылок.</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>Это ссылка на %1 в несуществующей папке.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Папка %1 больше не существует.</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>Файл всё время менялся, пока Kalvori его сохранял.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>Не удаётся создать папку %1: часть её пути — файл, а не папка.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>Не удалось сохранить настройки в %1.

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>Не удалось сохранить настройки в %1.

%2

Ваш выбор действует до завершения работы Kalvori, но после этого не сохранится.</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>Какая дата</translation>
    </message>
    <message>
        <source>years</source>
        <translation>годы</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцы</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>недели</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дни</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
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
        <translation>Какой день</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>Введите дату, чтобы узнать день недели:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: ошибка записи
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
По команде «kalvori --help» можно получить дополнительную информацию.
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: ошибка записи: %1
</translation>
    </message>
</context>
</TS>
