<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Kalvori 2.0</source>
        <translation>关于 Kalvori 2.0</translation>
    </message>
    <message>
        <source>Kalvori 2.0 does date calculations: the day of a date, the time between two dates, and the date after a span. Comments and ideas are welcome.</source>
        <translation>Kalvori 2.0 用于日期计算：某个日期是星期几、两个日期之间相隔多久，以及一段时间之后的日期。欢迎提出意见和建议。</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Back, I&apos;ll send you some mail. :-)</source>
        <translation>返回，我会给你写信的 :-)</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Out of range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>Sunday</source>
        <extracomment>The day of the week as the language names it standing alone (CLDR&apos;s stand-alone wide form, QLocale::standaloneDayName): Which Day&apos;s result.</extracomment>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Not a date</source>
        <translation>无效日期</translation>
    </message>
    <message>
        <source>First date: not a date</source>
        <translation>第一个日期无效</translation>
    </message>
    <message>
        <source>Second date: not a date</source>
        <translation>第二个日期无效</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>How Much Left&apos;s parts: a count of each unit, for the sentences of the span below.</extracomment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weeks</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The span in days: %1 is &quot;20 days&quot;.</extracomment>
        <translation>还剩 %1</translation>
    </message>
    <message>
        <source>%1 and %2 left</source>
        <extracomment>The span in weeks and days: &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>还剩 %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 and %3 left</source>
        <extracomment>The span in months, weeks and days: &quot;0 months&quot;, &quot;2 weeks&quot; and &quot;6 days&quot;.</extracomment>
        <translation>还剩 %1 %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 %3 and %4 left</source>
        <extracomment>The span in years, months, weeks and days: &quot;0 years&quot;, &quot;0 months&quot;, &quot;2 weeks&quot;, &quot;6 days&quot;.</extracomment>
        <translation>还剩 %1 %2 %3 %4</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>无效数字</translation>
    </message>
    <message>
        <source>Type a date as %1 or %2</source>
        <extracomment>A date box&apos;s tooltip: %1 is the style&apos;s form (&quot;mm/dd/yyyy&quot;), %2 the year-first one (&quot;yyyy/mm/dd&quot;).</extracomment>
        <translation>请按 %1 或 %2 格式输入日期</translation>
    </message>
    <message>
        <source>Type the first date as %1 or %2</source>
        <translation>请按 %1 或 %2 格式输入第一个日期</translation>
    </message>
    <message>
        <source>Type the second date as %1 or %2</source>
        <translation>请按 %1 或 %2 格式输入第二个日期</translation>
    </message>
    <message>
        <source>Type a number, negative to go back</source>
        <translation>请输入一个数字，负数表示往前推算</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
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
        <translation>用法：kalvori [选项]...
桌面日期计算工具：计算某个日期是星期几、两个日期之间的间隔，
以及某个日期经过一段时间之后的日期。

  -h, --help         显示此帮助信息并退出
  -v, --version      显示版本信息并退出
      --user-config  将设置保存在 $XDG_CONFIG_HOME/kalvori 下的 config.ini 中
                     （默认为 ~/.config/kalvori），与桌面菜单的做法相同

不使用 --user-config 时，设置保存在启动 Kalvori 时所在目录的 config.ini 中。

同样接受 Qt 自身的选项，其中包括 -platform 名称、-display 显示器、
-style 样式、-qwindowgeometry 几何尺寸和 -reverse；请参阅 Qt 文档中
QGuiApplication 和 QApplication 的说明。
</translation>
    </message>
    <message>
        <source>Kalvori keeps its settings in %1.

HOME is set to &quot;%2&quot;, which is not an absolute path. Kalvori ignores it, as the XDG rules ignore a relative path in their own variables, and takes the home folder of your account, %3, instead.</source>
        <translation>Kalvori 将设置保存在 %1。

HOME 被设为“%2”，这不是绝对路径。正如 XDG 规范忽略其自身变量中的相对路径，Kalvori 会忽略它，并改用您账户的主文件夹 %3。</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>The countdown&apos;s parts, for the sentence below: a count of each unit.</extracomment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 %3 %4 left</source>
        <extracomment>The time left until 1 January 2000: &quot;0 days&quot;, &quot;13 hours&quot;, &quot;29 minutes&quot;, &quot;44 seconds&quot;.</extracomment>
        <translation>还剩 %1 %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>DateStyle</name>
    <message>
        <source>dd</source>
        <extracomment>The letters that stand for the day in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>mm</source>
        <extracomment>The letters that stand for the month in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>月</translation>
    </message>
    <message>
        <source>yyyy</source>
        <extracomment>The letters that stand for the year in a date&apos;s pattern, as in dd/mm/yyyy.</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>American Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;mm/dd/yyyy&quot;.</extracomment>
        <translation>美式 %1</translation>
    </message>
    <message>
        <source>European Style %1</source>
        <extracomment>The calculators&apos; note of the date style: %1 is its pattern, &quot;dd/mm/yyyy&quot;.</extracomment>
        <translation>欧式 %1</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>kalvori: the Qt platform plugin &quot;%1&quot; is not installed</source>
        <translation>kalvori: 未安装 Qt 平台插件“%1”</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>kalvori: 需要图形会话（X11 或 Wayland），但无法打开任何会话（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>kalvori: needs a graphical session (X11 or Wayland), and none could be opened (%1)</source>
        <extracomment>%1 names what was tried: &quot;DISPLAY=:5&quot;, &quot;-display :5&quot;, &quot;WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>kalvori: 需要图形会话（X11 或 Wayland），但无法打开任何会话（%1）</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>kalvori@example.org Please send me some mail !</source>
        <translation>kalvori@example.org 欢迎来信！</translation>
    </message>
    <message>
        <source>What do you want to do ?</source>
        <translation>请选择操作</translation>
    </message>
    <message>
        <source>HowMuchLeft</source>
        <translation>还剩多久</translation>
    </message>
    <message>
        <source>Calculate the difference between to given dates</source>
        <translation>计算两个日期之间的间隔</translation>
    </message>
    <message>
        <source>When Will It Be</source>
        <translation>哪一天</translation>
    </message>
    <message>
        <source>Calculate the date when given a difference and a date</source>
        <translation>根据日期和间隔推算之后的日期</translation>
    </message>
    <message>
        <source>Which Day</source>
        <translation>星期几</translation>
    </message>
    <message>
        <source>Calculate the day of the week of a given date</source>
        <translation>计算某个日期是星期几</translation>
    </message>
    <message>
        <source>Shut up this screen when any button is pressed</source>
        <translation>按下任意按钮时关闭此窗口</translation>
    </message>
    <message>
        <source>Check it if you want it to shut up</source>
        <translation>勾选后此窗口将自动关闭</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close current window</source>
        <translation>关闭当前窗口</translation>
    </message>
    <message>
        <source>ex : 01.13.1991</source>
        <translation>例如：01.13.1991</translation>
    </message>
    <message>
        <source>ex : 13.01.1991</source>
        <translation>例如：13.01.1991</translation>
    </message>
    <message>
        <source>Millenium Clock</source>
        <translation>千禧时钟</translation>
    </message>
    <message>
        <source>Refreshes the countdown</source>
        <translation>刷新倒计时</translation>
    </message>
    <message>
        <source>Click here to update the clock</source>
        <translation>单击此处更新时钟</translation>
    </message>
    <message>
        <source>Click here or press F5 to update the clock</source>
        <translation>单击此处或按 F5 更新时钟</translation>
    </message>
</context>
<context>
    <name>HowMuch</name>
    <message>
        <source>How Much Left</source>
        <translation>还剩多久</translation>
    </message>
    <message>
        <source>First date</source>
        <translation>第一个日期</translation>
    </message>
    <message>
        <source>Second date</source>
        <translation>第二个日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>这是一个命名管道，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a named pipe, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那是一个命名管道，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>这是一个套接字，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a socket, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那是一个套接字，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>这是一个字符设备，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a character device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那是一个字符设备，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>这是一个块设备，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a block device, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那是一个块设备，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>这是一个文件夹，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which is a folder, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那是一个文件夹，不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>这不是普通文件，也不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which is not a regular file, not a settings file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那不是普通文件，也不是设置文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>这看起来是其他程序的文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which looks like another program&apos;s file, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，那看起来是其他程序的文件，因此 Kalvori 不会改动它。</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, move that file away.</source>
        <translation>要让 Kalvori 保存您的选择，请将该文件移走。</translation>
    </message>
    <message>
        <source>It has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>该文件没有写入权限，Kalvori 将此视为锁定，因此不会改动它。</translation>
    </message>
    <message>
        <source>It leads to %1, which has no write permission, which Kalvori takes as a lock, so Kalvori leaves it as it is.</source>
        <translation>它指向 %1，该文件没有写入权限，Kalvori 将此视为锁定，因此不会改动它。</translation>
    </message>
    <message>
        <source>To let Kalvori keep your choices, make the file writable.</source>
        <translation>要让 Kalvori 保存您的选择，请将该文件设为可写。</translation>
    </message>
    <message>
        <source>It is a loop of links, or a chain of links too long to follow.</source>
        <translation>这是一个循环链接，或者链接层级过多，无法追踪。</translation>
    </message>
    <message>
        <source>It leads to %1, in a folder that does not exist.</source>
        <translation>它指向 %1，而该位置所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>文件夹 %1 已不存在。</translation>
    </message>
    <message>
        <source>It kept changing while Kalvori was saving it.</source>
        <translation>在 Kalvori 保存期间，该文件一直在变化。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: part of its path is a file, not a folder.</source>
        <translation>无法创建文件夹 %1：其路径中有一部分是文件而不是文件夹。</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 the reason, a sentence or two.</extracomment>
        <translation>无法将设置保存到 %1。

%2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1.

%2

Your choices still hold until Kalvori ends, but will not be remembered after that.</source>
        <translation>无法将设置保存到 %1。

%2

在 Kalvori 退出之前，您的选择仍然有效，但之后不会被记住。</translation>
    </message>
</context>
<context>
    <name>WhenWillItBeForm</name>
    <message>
        <source>When Will It Be</source>
        <translation>哪一天</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>WhichDayForm</name>
    <message>
        <source>WhichDay</source>
        <translation>星期几</translation>
    </message>
    <message>
        <source>Enter the date you want to know the day of the week :</source>
        <translation>请输入要查询星期几的日期：</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>kalvori: write error
</source>
        <translation>kalvori: 写入错误
</translation>
    </message>
    <message>
        <source>kalvori: %1
Try &apos;kalvori --help&apos; for more information.
</source>
        <translation>kalvori: %1
请尝试执行“kalvori --help”来获取更多信息。
</translation>
    </message>
    <message>
        <source>kalvori: write error: %1
</source>
        <translation>kalvori: 写入错误：%1
</translation>
    </message>
</context>
</TS>
