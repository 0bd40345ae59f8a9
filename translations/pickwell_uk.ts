<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AccessibleElements</name>
    <message>
        <source>row %1</source>
        <extracomment>What a screen reader calls a row of the sheet, which holds the row&apos;s picture slot and its shape, colour and size slots (rows counted from 1).</extracomment>
        <translation>рядок %1</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>&amp;New</source>
        <extracomment>The menu command that clears the sheet to start again. The &amp; marks its access key (Alt and that letter): choose one the other two commands do not use.</extracomment>
        <translation>&amp;Новий</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <extracomment>The menu command that prints the sheet; &amp; marks its access key.</extracomment>
        <translation>&amp;Друк</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>The menu command that ends the program; &amp; marks its access key.</extracomment>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>What a screen reader calls the menu bar.</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <extracomment>What a screen reader calls the window&apos;s inside, which holds the whole worksheet.</extracomment>
        <translation>Робочий аркуш</translation>
    </message>
    <message>
        <source>Shapes</source>
        <extracomment>The small title over the group of shape words.</extracomment>
        <translation>Фігури</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>The small title over the group of colour words.</extracomment>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Sizes</source>
        <extracomment>The small title over the group of size words (big, small).</extracomment>
        <translation>Розміри</translation>
    </message>
    <message>
        <source>Pictures</source>
        <extracomment>The small title over the six grey pictures of solids to choose from.</extracomment>
        <translation>Малюнки</translation>
    </message>
    <message>
        <source>Sentences</source>
        <extracomment>The small title over the worksheet: six rows, each a picture and its three words, read as a sentence.</extracomment>
        <translation>Речення</translation>
    </message>
    <message>
        <source>Shape</source>
        <extracomment>The heading over the sheet&apos;s column of shape words (small bold type, also printed).</extracomment>
        <translation>Фігура</translation>
    </message>
    <message>
        <source>Colour</source>
        <extracomment>The heading over the sheet&apos;s column of colour words.</extracomment>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The heading over the sheet&apos;s column of size words.</extracomment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>row %1 picture</source>
        <extracomment>What a screen reader calls the sheet&apos;s picture slot of row %1 (counted from 1).</extracomment>
        <translation>рядок %1, малюнок</translation>
    </message>
    <message>
        <source>row %1 shape</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the shape word of row %1.</extracomment>
        <translation>рядок %1, фігура</translation>
    </message>
    <message>
        <source>row %1 colour</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the colour word of row %1.</extracomment>
        <translation>рядок %1, колір</translation>
    </message>
    <message>
        <source>row %1 size</source>
        <extracomment>What a screen reader calls the sheet&apos;s slot for the size word of row %1.</extracomment>
        <translation>рядок %1, розмір</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>What a screen reader calls the box where the pupil types their name.</extracomment>
        <translation>Ім’я</translation>
    </message>
</context>
<context>
    <name>FormMain</name>
    <message>
        <source>row %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>A new worksheet. Choose a picture for row 1.</source>
        <extracomment>Said by a screen reader once New has cleared the sheet.</extracomment>
        <translation>Новий робочий аркуш. Вибери малюнок для рядка 1.</translation>
    </message>
    <message>
        <source>The worksheet is done. Print it, or choose a picture to start again at row 1.</source>
        <translation>Робочий аркуш готовий. Надрукуй його або вибери малюнок, щоб почати знову з рядка 1.</translation>
    </message>
    <message>
        <source>&amp;Voice</source>
        <extracomment>The menu of the voice that speaks the sheet&apos;s words; &amp; marks its access key, which the menu commands New, Print and End must not use.</extracomment>
        <translation>&amp;Голос</translation>
    </message>
    <message>
        <source>&amp;Speak the words</source>
        <extracomment>In the Voice menu, checked while the words are spoken aloud as the pupil presses them, moves to them or rests the pointer on them. Not kept: the next start speaks again.</extracomment>
        <translation>&amp;Читати слова вголос</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Said by a screen reader once a slot of the sheet is selected from the keyboard: %1 is the slot&apos;s name (&quot;row 2 picture&quot;).</extracomment>
        <translation>%1 вибрано</translation>
    </message>
    <message>
        <source>Pickwell ends.</source>
        <extracomment>Said by a screen reader as End closes the program.</extracomment>
        <translation>Pickwell закривається.</translation>
    </message>
</context>
<context>
    <name>PrintOutcome</name>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: it is out of paper. Put paper in, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which is out of paper.</extracomment>
        <translation>Робочий аркуш чекає біля принтера «%1»: у ньому скінчився папір. Покладіть папір, і сторінку буде надруковано.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: paper is stuck in it. Clear the stuck paper, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, whose paper is jammed.</extracomment>
        <translation>Робочий аркуш чекає біля принтера «%1»: у ньому застряг папір. Вийміть застряглий папір, і сторінку буде надруковано.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: a door or cover of it is open. Close it, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which has a door or cover open.</extracomment>
        <translation>Робочий аркуш чекає біля принтера «%1»: у нього відчинені дверцята або кришка. Зачиніть їх, і сторінку буде надруковано.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: it is out of toner or ink. Put in a new cartridge, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which is out of toner or ink.</extracomment>
        <translation>Робочий аркуш чекає біля принтера «%1»: у ньому скінчився тонер або чорнило. Вставте новий картридж, і сторінку буде надруковано.</translation>
    </message>
    <message>
        <source>The worksheet is waiting at the printer &quot;%1&quot;: the printer does not answer. Check that it is switched on and connected, and the page prints.</source>
        <extracomment>A message to the teacher after Print: the page waits at printer %1, which its print server cannot reach (switched off, or not connected).</extracomment>
        <translation>Робочий аркуш чекає біля принтера «%1»: принтер не відповідає. Перевірте, що він увімкнений і під’єднаний, і сторінку буде надруковано.</translation>
    </message>
    <message>
        <source>The worksheet waits in the queue of the printer &quot;%1&quot;, which is stopped: it prints once the printer is started again.</source>
        <extracomment>A message to the teacher after Print: the job is queued at the printer %1, which is stopped.</extracomment>
        <translation>Робочий аркуш чекає в черзі принтера «%1», який зупинено: його буде надруковано, щойно принтер запрацює знову.</translation>
    </message>
    <message>
        <source>The previous worksheet has not come out of the printer &quot;%1&quot; yet, so Pickwell did not send it again. Wait for it, then print again if it does not come.</source>
        <extracomment>A message to the teacher after Print: the page printed before, at printer %1, has not come out yet (it waits its turn, or is printing), so no second page was sent.</extracomment>
        <translation>Попередній робочий аркуш ще не вийшов із принтера «%1», тому Pickwell не надіслав його знову. Зачекайте на нього, а якщо він не вийде, надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; cancelled it. Print again.</source>
        <extracomment>A message to the teacher after Print: the printer %1 or its print server gave the job up before it printed.</extracomment>
        <translation>Робочий аркуш не надруковано: принтер «%1» скасував завдання. Надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: &quot;%1&quot; is a printer, not a print server. Ask whoever looks after the printers to add it as a printer on this computer or on the print server, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer is set up to print through the address %1, which answers as a printer does, not as a print server (CUPS).</extracomment>
        <translation>Робочий аркуш не надруковано: «%1» — це принтер, а не сервер друку. Попросіть того, хто опікується принтерами, додати його як принтер на цьому комп’ютері або на сервері друку, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the default printer &quot;%1&quot;, named in %2, does not exist. Choose an existing printer as the default there, then print again.</source>
        <extracomment>A message to the teacher after Print: the default printer %1, named in %2 (a setting such as LPDEST, or a settings file), no longer exists.</extracomment>
        <translation>Робочий аркуш не надруковано: типового принтера «%1», указаного в %2, не існує. Виберіть там наявний принтер як типовий і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet may have printed: Pickwell&apos;s print helper stopped just after it sent the page. Look in the queue of the printer &quot;%1&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: Pickwell&apos;s print helper stopped just after it sent the page to printer %1, so it may have printed.</extracomment>
        <translation>Робочий аркуш, можливо, надруковано: програма друку Pickwell зупинилася одразу після надсилання сторінки. Загляньте до черги принтера «%1», перш ніж друкувати знову, щоб він не надрукувався двічі.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print system on this computer at &quot;%1&quot;. Check that the print service (CUPS) is running there, or that this computer&apos;s print settings name the right place, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer is set up to print through its own print system at the address %1 (host:port, or a socket), where nothing answers.</extracomment>
        <translation>Робочий аркуш не надруковано: Pickwell не може з’єднатися із системою друку цього комп’ютера за адресою «%1». Перевірте, що друк (CUPS) там працює або що в налаштуваннях друку цього комп’ютера вказано правильне місце, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print system on this computer. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: the print system (CUPS) of this computer cannot be reached.</extracomment>
        <translation>Робочий аркуш не надруковано: Pickwell не може з’єднатися із системою друку цього комп’ютера. Перевірте, чи працює служба друку (CUPS), і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell cannot reach the print server &quot;%1&quot;. Check that the server is running and can be reached over the network, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the school&apos;s shared print server, as host:port.</extracomment>
        <translation>Робочий аркуш не надруковано: Pickwell не може з’єднатися із сервером друку «%1». Перевірте, чи працює сервер і чи доступний він у мережі, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer does not answer. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system did not answer in time.</extracomment>
        <translation>Робочий аркуш не надруковано: система друку цього комп’ютера не відповідає. Перевірте, чи працює служба друку (CUPS), і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print server &quot;%1&quot; does not answer. Check that the server is running and can be reached over the network, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server, which did not answer in time.</extracomment>
        <translation>Робочий аркуш не надруковано: сервер друку «%1» не відповідає. Перевірте, чи працює сервер і чи доступний він у мережі, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: no printer is installed. Add a printer, then print again.</source>
        <extracomment>A message to the teacher after Print: there is no printer at all.</extracomment>
        <translation>Робочий аркуш не надруковано: не встановлено жодного принтера. Додайте принтер і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: no default printer is chosen. Choose one, then print again.</source>
        <extracomment>A message to the teacher after Print: printers exist, but none is the default one.</extracomment>
        <translation>Робочий аркуш не надруковано: не вибрано типового принтера. Виберіть принтер і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; is not accepting jobs. Let it accept jobs again, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the printer&apos;s name, as the print system calls it.</extracomment>
        <translation>Робочий аркуш не надруковано: принтер «%1» не приймає завдань. Дозвольте йому знову приймати завдання і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; is stopped. Start it again, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the printer&apos;s name.</extracomment>
        <translation>Робочий аркуш не надруковано: принтер «%1» зупинено. Запустіть його знову і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; refused it.</source>
        <extracomment>A message to the teacher after Print: printer %1 refused the job, giving no reason.</extracomment>
        <translation>Робочий аркуш не надруковано: принтер «%1» відхилив його.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the printer &quot;%1&quot; refused it: %2</source>
        <extracomment>A message to the teacher after Print: printer %1 refused the job; %2 is the print server&apos;s own reason, as it gave it (often in English).</extracomment>
        <translation>Робочий аркуш не надруковано: принтер «%1» відхилив його: %2</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer asks for a user name and password. Ask whoever looks after the printers to let Pickwell print without a password, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system wants a user name and password before it prints, which Pickwell has no way to give.</extracomment>
        <translation>Робочий аркуш не надруковано: система друку цього комп’ютера вимагає ім’я користувача і пароль. Попросіть того, хто відповідає за принтери, дозволити Pickwell друкувати без них, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print server &quot;%1&quot; asks for a user name and password. Ask whoever looks after the printers to let this computer print without a password, then print again.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server, which wants a user name and password before it prints.</extracomment>
        <translation>Робочий аркуш не надруковано: сервер друку «%1» вимагає ім’я користувача і пароль. Попросіть того, хто відповідає за принтери, дозволити цьому комп’ютеру друкувати без них, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: this computer prints only over an encrypted connection, and the print server &quot;%1&quot; cannot encrypt. Ask whoever looks after the printers to set encryption up, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer prints only over an encrypted connection, and the shared print server %1 cannot encrypt.</extracomment>
        <translation>Робочий аркуш не надруковано: цей комп’ютер друкує лише через зашифроване з’єднання, а сервер друку «%1» не підтримує шифрування. Попросіть того, хто відповідає за принтери, налаштувати шифрування, і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the print system on this computer stopped answering while the page was sent. Check that the print service (CUPS) is running, then print again.</source>
        <extracomment>A message to the teacher after Print: this computer&apos;s print system stopped answering while the page was sent.</extracomment>
        <translation>Робочий аркуш не надруковано: система друку цього комп’ютера перестала відповідати, поки надсилалася сторінка. Перевірте, чи працює служба друку (CUPS), і надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the connection to the print server &quot;%1&quot; was lost while the page was sent. Print again in a moment.</source>
        <extracomment>A message to the teacher after Print: %1 is the shared print server; the connection broke while the page was sent.</extracomment>
        <translation>Робочий аркуш не надруковано: зв’язок із сервером друку «%1» обірвався, поки надсилалася сторінка. Надрукуйте ще раз трохи згодом.</translation>
    </message>
    <message>
        <source>The worksheet may not have printed: the print system on this computer stopped answering just as the page had been sent. Look in the queue of the printer &quot;%1&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: the page went out whole, but no one can tell whether it arrived; %1 is the printer&apos;s name.</extracomment>
        <translation>Робочий аркуш, можливо, не надруковано: система друку цього комп’ютера перестала відповідати одразу після надсилання сторінки. Загляньте до черги принтера «%1», перш ніж друкувати знову, щоб він не надрукувався двічі.</translation>
    </message>
    <message>
        <source>The worksheet may not have printed: the print server &quot;%1&quot; stopped answering just as the page had been sent. Look in the queue of the printer &quot;%2&quot; before printing again, so that it does not print twice.</source>
        <extracomment>A message to the teacher after Print: as before, at the shared print server %1; %2 is the printer&apos;s name.</extracomment>
        <translation>Робочий аркуш, можливо, не надруковано: сервер друку «%1» перестав відповідати одразу після надсилання сторінки. Загляньте до черги принтера «%2», перш ніж друкувати знову, щоб він не надрукувався двічі.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: the page could not be made ready for the printer. Print again.</source>
        <extracomment>A message to the teacher after Print: the page could not be laid out on the printer&apos;s paper.</extracomment>
        <translation>Робочий аркуш не надруковано: сторінку не вдалося підготувати для принтера. Надрукуйте ще раз.</translation>
    </message>
    <message>
        <source>The worksheet was not printed: Pickwell&apos;s print helper did not run. Install Pickwell again, then print again.</source>
        <extracomment>A message to the teacher after Print: the program&apos;s own print helper (pickwell-print) could not be started or stopped without a word.</extracomment>
        <translation>Робочий аркуш не надруковано: програма друку Pickwell не запустилася. Установіть Pickwell заново і надрукуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>The worksheet went to the printer.</source>
        <extracomment>Said by a screen reader once Print has handed the page to the print system.</extracomment>
        <translation>Робочий аркуш надіслано на принтер.</translation>
    </message>
    <message>
        <source>Pickwell is still sending the previous worksheet to the printer. Wait a moment, then print again.</source>
        <extracomment>A message: Print pressed again while the page before is still on its way.</extracomment>
        <translation>Pickwell ще надсилає попередній робочий аркуш на принтер. Зачекайте трохи і надрукуйте ще раз.</translation>
    </message>
</context>
<context>
    <name>ShowSheet</name>
    <message>
        <source>for row %1</source>
        <extracomment>What a screen reader says of a source picture while the picture slot of row %1 waits for one (rows counted from 1).</extracomment>
        <translation>для рядка %1</translation>
    </message>
    <message>
        <source>for row %1: %2</source>
        <extracomment>What a screen reader says of each word of the group that waits: for the slot of row %1, whose picture %2 shows (&quot;big red pyramid&quot;).</extracomment>
        <translation>для рядка %1: %2</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>pyramid</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a square pyramid. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>піраміда</translation>
    </message>
    <message>
        <source>sphere</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a ball. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>куля</translation>
    </message>
    <message>
        <source>cube</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cube. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>куб</translation>
    </message>
    <message>
        <source>cuboid</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a box shape, a rectangular block (a cuboid). The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>брусок</translation>
    </message>
    <message>
        <source>cone</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cone standing on its base. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>конус</translation>
    </message>
    <message>
        <source>cylinder</source>
        <extracomment>A word a young pupil (6 to 8 years old) reads and clicks: the name of the solid in the picture, a cylinder. The word a primary school teaches, not the geometer&apos;s. Keep it short: with the other words it must fit a slot 90 pixels wide at 18 points.</extracomment>
        <translation>циліндр</translation>
    </message>
    <message>
        <source>red</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>green</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>yellow</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>A word a young pupil reads and clicks: the colour of the picture. The plain colour word, as it stands alone; keep it short (a slot 93 pixels wide at 18 points).</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>big</source>
        <extracomment>A word that a young pupil reads and clicks: the picture drawn at full size. The plain word, as it stands alone; keep it short.</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>small</source>
        <extracomment>A word that a young pupil reads and clicks: the picture drawn at half size. The plain word, as it stands alone; keep it short.</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>red</source>
        <comment>pyramid</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>червона</translation>
    </message>
    <message>
        <source>red</source>
        <comment>sphere</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>червона</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cube</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cuboid</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cone</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cylinder</comment>
        <extracomment>&quot;red&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>green</source>
        <comment>pyramid</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>зелена</translation>
    </message>
    <message>
        <source>green</source>
        <comment>sphere</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>зелена</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cube</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cuboid</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cone</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cylinder</comment>
        <extracomment>&quot;green&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>pyramid</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>жовта</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>sphere</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>жовта</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cube</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cuboid</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cone</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cylinder</comment>
        <extracomment>&quot;yellow&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>pyramid</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>синя</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>sphere</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>синя</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cube</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cuboid</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cone</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cylinder</comment>
        <extracomment>&quot;blue&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>big</source>
        <comment>pyramid</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>велика</translation>
    </message>
    <message>
        <source>big</source>
        <comment>sphere</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>велика</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cube</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cuboid</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cone</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cylinder</comment>
        <extracomment>&quot;big&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>pyramid</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;pyramid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>мала</translation>
    </message>
    <message>
        <source>small</source>
        <comment>sphere</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;sphere&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>мала</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cube</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cube&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cuboid</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cuboid&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cone</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cone&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cylinder</comment>
        <extracomment>&quot;small&quot; as it goes with the shape word &quot;cylinder&quot;; the plain word where the language has no agreement.</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>pyramid</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;pyramid&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>піраміда</translation>
    </message>
    <message>
        <source>sphere</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;sphere&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>куля</translation>
    </message>
    <message>
        <source>cube</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cube&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>куб</translation>
    </message>
    <message>
        <source>cuboid</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cuboid&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>брусок</translation>
    </message>
    <message>
        <source>cone</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cone&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>конус</translation>
    </message>
    <message>
        <source>cylinder</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;cylinder&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>циліндр</translation>
    </message>
    <message>
        <source>red</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;red&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>green</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;green&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;yellow&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;blue&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>big</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;big&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>spoken</comment>
        <extracomment>What the voice reads for the word &quot;small&quot; as it is shown: the same word, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>red</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червона</translation>
    </message>
    <message>
        <source>red</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червона</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>red</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;red&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>червоний</translation>
    </message>
    <message>
        <source>green</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелена</translation>
    </message>
    <message>
        <source>green</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелена</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>green</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;green&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>зелений</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовта</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовта</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;yellow&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синя</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синя</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>blue</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;blue&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>синій</translation>
    </message>
    <message>
        <source>big</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>велика</translation>
    </message>
    <message>
        <source>big</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>велика</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>big</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;big&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>великий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>pyramid, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;pyramid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>мала</translation>
    </message>
    <message>
        <source>small</source>
        <comment>sphere, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;sphere&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>мала</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cube, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cube&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cuboid, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cuboid&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cone, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cone&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>small</source>
        <comment>cylinder, spoken</comment>
        <extracomment>What the voice reads for &quot;small&quot; as it goes with &quot;cylinder&quot;: the same as its shown form, unless the voice would misread it (Japanese: in kana; Arabic: with its vowels).</extracomment>
        <translation>малий</translation>
    </message>
    <message>
        <source>%2 %1 %3</source>
        <extracomment>A row of the sheet as the pupil would say it, which the voice says once the row is done and a screen reader says of the row&apos;s picture: %1 the colour word, %2 the size word, %3 the shape word (&quot;big red pyramid&quot;). Put them in your language&apos;s order; the words stay as they are.</extracomment>
        <translation>%3, %1, %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>What a screen reader says a slot of the sheet holds before anything is put there.</extracomment>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>The label before the box where the pupil types their name, in large type (24 points, about 100 pixels wide); the printed page puts it before the name too. Keep it short.</extracomment>
        <translation>Ім’я:</translation>
    </message>
</context>
</TS>
