<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
    <context>
        <name>Quorvane</name>
        <message>
            <source> (%1$@)</source>
            <translation> (%1$@)</translation>
        </message>
        <message>
            <source> / %1$@</source>
            <translation> / %1$@</translation>
        </message>
        <message>
            <source> Click for New, Open, Save As and more</source>
            <translation> Щёлкните, чтобы создать, открыть, сохранить как и не только</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Рисунки исчезают через %1$@ с.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · передаётся эта область </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Сохранено в %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> кредитов Pelmora.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> в этой сцене</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · своё</translation>
        </message>
        <message>
            <source>%1 fps</source>
            <translation>%1 кадр/с</translation>
        </message>
        <message>
            <source>%1$@</source>
            <translation>%1$@</translation>
        </message>
        <message>
            <source>%1$@  —  %2$@</source>
            <translation>%1$@  —  %2$@</translation>
        </message>
        <message>
            <source>%1$@ %2$@</source>
            <translation>%1$@ %2$@</translation>
        </message>
        <message>
            <source>%1$@ (%2$@)</source>
            <translation>%1$@ (%2$@)</translation>
        </message>
        <message>
            <source>%1$@ (clashes with the desktop's workspace switching)</source>
            <translation>%1$@ (конфликтует с переключением рабочих столов)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + незафиксированные изменения</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ копия</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ кадр/с</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ выдаёт новый URL и ключ для каждого эфира. Ключи хранятся в вашей связке ключей.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Градиент «%1$@»</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ — вертикальный формат</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Макет «%1$@»</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">Строк: %1$@. Щёлкните строку на шкале времени, чтобы исправить текст. При экспорте можно также сохранить файл .srt.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ из %2$@ повреждён и не может быть показан в списке: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>Некоторые из них (%1$@) заняты другим приложением. Выберите другие клавиши.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ в ветке %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ показывает только горизонтальное видео</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Шрифт %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ кадр/с · отдельные дорожки</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · соединение потеряно</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · не удалось подключиться</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · готово</translation>
        </message>
        <message>
            <source>%1$@ × %2$@</source>
            <translation>%1$@ × %2$@</translation>
        </message>
        <message>
            <source>%1$@ × %2$@ pt</source>
            <translation>%1$@ × %2$@ пт</translation>
        </message>
        <message>
            <source>%1$@ — %2$@</source>
            <translation>%1$@ — %2$@</translation>
        </message>
        <message>
            <source>%1$@ — click to use, right-click to edit</source>
            <translation>%1$@ — щёлкните, чтобы применить, правый щелчок — изменить</translation>
        </message>
        <message>
            <source>%1$@ → %2$@</source>
            <translation>%1$@ → %2$@</translation>
        </message>
        <message>
            <source>%1$@%2$@</source>
            <translation>%1$@%2$@</translation>
        </message>
        <message>
            <source>%1$@, %2$@</source>
            <translation>%1$@, %2$@</translation>
        </message>
        <message>
            <source>%1$@:%2$@</source>
            <translation>%1$@:%2$@</translation>
        </message>
        <message>
            <source>%1$@°</source>
            <translation>%1$@°</translation>
        </message>
        <message numerus="yes">
            <source>%1$lld of %2$lld projects</source>
            <translation>
                <numerusform>%1$lld из %2$lld проекта</numerusform>
                <numerusform>%1$lld из %2$lld проектов</numerusform>
                <numerusform>%1$lld из %2$lld проектов</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ байт</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d мин</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld строка. Нажмите на одну из них на таймлайне, чтобы исправить текст. Экспорт может также записать файл .srt.</numerusform>
                <numerusform>%lld строки. Нажмите на одну из них на таймлайне, чтобы исправить текст. Экспорт может также записать файл .srt.</numerusform>
                <numerusform>%lld строк. Нажмите на одну из них на таймлайне, чтобы исправить текст. Экспорт может также записать файл .srt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld из этих сочетаний клавиш занято другим приложением. Выберите другие клавиши в разделе «Настройки → Сочетания клавиш и автоматизация».</numerusform>
                <numerusform>%lld из этих сочетаний клавиш заняты другим приложением. Выберите другие клавиши в разделе «Настройки → Сочетания клавиш и автоматизация».</numerusform>
                <numerusform>%lld из этих сочетаний клавиш заняты другим приложением. Выберите другие клавиши в разделе «Настройки → Сочетания клавиш и автоматизация».</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld из этих сочетаний клавиш занято другим приложением. Закройте приложение, которое его использует, и снова откройте Quorvane.</numerusform>
                <numerusform>%lld из этих сочетаний клавиш заняты другим приложением. Закройте приложение, которое их использует, и снова откройте Quorvane.</numerusform>
                <numerusform>%lld из этих сочетаний клавиш заняты другим приложением. Закройте приложение, которое их использует, и снова откройте Quorvane.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld процент</numerusform>
                <numerusform>%lld процента</numerusform>
                <numerusform>%lld процентов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld проект</numerusform>
                <numerusform>%lld проекта</numerusform>
                <numerusform>%lld проектов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld сцена</numerusform>
                <numerusform>%lld сцены</numerusform>
                <numerusform>%lld сцен</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld дубль</numerusform>
                <numerusform>%lld дубля</numerusform>
                <numerusform>%lld дублей</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 мин</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>При 0% остаётся только контур — удобно, чтобы выделить что-то на экране</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 байт</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 сцена</translation>
        </message>
        <message>
            <source>1080p</source>
            <translation>1080p</translation>
        </message>
        <message>
            <source>16:9</source>
            <translation>16:9</translation>
        </message>
        <message>
            <source>1:1</source>
            <translation>1:1</translation>
        </message>
        <message>
            <source>2.5 Mbps</source>
            <translation>2,5 Мбит/с</translation>
        </message>
        <message>
            <source>21:9</source>
            <translation>21:9</translation>
        </message>
        <message>
            <source>3.5 Mbps</source>
            <translation>3,5 Мбит/с</translation>
        </message>
        <message>
            <source>30 frames per second: standard for talks and calls</source>
            <translation>30 кадров в секунду: стандарт для докладов и звонков</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4.5 Mbps</source>
            <translation>4,5 Мбит/с</translation>
        </message>
        <message>
            <source>4:3</source>
            <translation>4:3</translation>
        </message>
        <message>
            <source>4K</source>
            <translation>4K</translation>
        </message>
        <message>
            <source>6 Mbps</source>
            <translation>6 Мбит/с</translation>
        </message>
        <message>
            <source>60 frames per second: smoother motion, bigger files</source>
            <translation>60 кадров в секунду: более плавное движение, но файлы больше</translation>
        </message>
        <message>
            <source>9 Mbps</source>
            <translation>9 Мбит/с</translation>
        </message>
        <message>
            <source>9:16</source>
            <translation>9:16</translation>
        </message>
        <message>
            <source>:</source>
            <translation>:</translation>
        </message>
        <message>
            <source>@%1$@</source>
            <translation>@%1$@</translation>
        </message>
        <message>
            <source>A clean title card that says “Part 2”, dark blue</source>
            <translation>Простая заставка с надписью «Часть 2», тёмно-синяя</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Новая конфигурация</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Музыкальная дорожка под видео</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Название, по которому можно найти этот градиент</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Название, по которому наложение можно найти в списке</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>Телефон может обрезать изображение ещё до того, как оно попадёт сюда. Чтобы видеть больше, поверните телефон горизонтально.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Изображение, на основе которого работает модель: кадр видео под указателем или ранее созданная картинка (чтобы изменить её)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Изображение поверх видео</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Пресет содержит все сцены — макеты, положения, наложения, настройки экрана, экран и камеру — а также настройки оформления и ведущего. Загрузка пресета заменяет ваши сцены; текущие сначала сохраняются автоматически.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Сохранённый пресет</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Короткий видеоклип поверх видео</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Мягкий переход, дополнительные цвета светятся из углов</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Мягкий переход со свистом</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Звуковой эффект или фоновый звук</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Закадровый голос по вашему тексту</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>ИИ</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>ИИ (Pelmora)</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О проекте</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>О программе Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Акцентный цвет</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Специальные возможности</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Специальные возможности · необязательно</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Аккаунты</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Добавить наложение</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Добавить сцену</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Добавьте в эту сцену PNG, JPEG, SVG или анимированный GIF.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Добавить цвет (до 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Добавьте прямоугольник, скруглённую рамку или эллипс — удобно для выделения и рамок.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Добавлять лёгкое размытие при зуме для более плавного движения</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Добавьте термин, например Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Добавьте в эту сцену текстовый блок. Перетащите его в предпросмотре, чтобы расположить.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Добавьте название и аудиторию, затем скопируйте ниже URL трансляции и ключ трансляции.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Добавить водяной знак…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Добавить блок зума под указателем (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Добавить под указателем</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>На вкладке «Наложения» можно добавить поверх логотипы, текст или зацикленное видео.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Добавить одну минуту</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Добавляйте и переподключайте аккаунты в Drovik; после обновления они появятся здесь.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Добавить замену</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Добавьте ключ API Drovik</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Добавьте ключ API Drovik в настройках</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Добавьте ключ API Drovik в разделе «Настройки → Соцсети», чтобы видеть свои видеопроекты.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Добавьте ключ API Drovik, чтобы видеть здесь свои проекты Reelyard.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Добавьте сценарий в инспекторе (Ведущий → Суфлёр). Он прокручивается здесь, пока вы говорите, прямо под камерой.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Добавить зум</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Добавленные звуки</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>После записи дубля нажмите «Опубликовать…» рядом с ним (или в библиотеке), чтобы загрузить его, написать подпись, выбрать аккаунты и опубликовать сразу, запланировать или сохранить черновик.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Все прописные</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Все изображения</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Все изображения (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Все проекты</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Все статусы</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Все видео</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Разрешить</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Разрешить один раз</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Разрешить отслеживание ввода…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Разрешить ссылкам начинать запись, выход в эфир или включать камеру?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Разрешите расширение камеры, чтобы приложения для звонков могли выбрать ваш холст как веб-камеру.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>Разрешено</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>Разрешить…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Записывать также звуки компьютера, например видео и уведомления приложений</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Также сохранить субтитры в .srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>Передавать в этой сцене также звуки компьютера, например видео и уведомления приложений</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Разрешать всегда</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Всегда использовать тёмное оформление</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Всегда использовать светлое оформление</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Анимация</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Виртуальную камеру уже использует другая программа.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>Любой цвет за холстом</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Любая форма</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Любая форма, которую вы введёте</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Трансляцию может найти и смотреть кто угодно</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Оформление, язык и обновления</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Область</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Попросить Drovik создать итоговое видео. Сначала потребуется подтверждение</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Соотношение сторон экспортируемого видео</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>В заданное время</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Автоматически кадрировать лицо</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Автозум</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>Автозум и курсор продолжают работать внутри обрезанной области.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Автоматически</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Автоматически приближать к месту щелчка, затем плавно отдалять</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Экран «Скоро вернусь»</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Сообщение об отсутствии</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Вернусь через несколько минут</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Назад к проектам</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Назад ко всем проектам (Escape)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Сбросить по умолчанию</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Вернуть собственные пропорции макета</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Вернуть исходный вид субтитров</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>В начало</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Фон</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Фон: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Подложка</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Подложка-капсула</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Сбалансированно</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Сбалансированное движение зума</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Поведение</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Наилучшее</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>«Наилучшее» точнее всего следует краям, но сильнее нагружает видеокарту</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Битрейт</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Размытие</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Размыть комнату за вами</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Размывает при быстром зуме и панорамировании, как настоящая камера.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Жирный</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Рамка</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Цвет рамки</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Снизу</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>Внизу по центру</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>Внизу слева</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>Внизу справа</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Подложка</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Цвет подложки</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Непрозрачность подложки</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Бренд</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Фирменный цвет для плашек с именем и других наложений</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Яркость</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Переместить вперёд</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Вернуть вырезанные слова-паразиты</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Вернуть вырезанные паузы</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Просмотр всех записанных дублей</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Собрано</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Вшить субтитры в видео</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Кабель</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Приложения для звонков больше не увидят Quorvane Camera, а её служба не будет запускаться при входе в систему. Установить её снова можно в любой момент.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Спокойный лоу-фай бит для урока, без вокала</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Камера и звук</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Камера</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Камера и экран перемещены</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Камера и микрофон</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Размер окошка камеры относительно короткой стороны кадра</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Управление камерой…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Высота камеры</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Вид камеры</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Камера перемещена</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Камера не установлена</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Камера: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Только камера</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Положение камеры</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>Служба камеры не запущена</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Доля камеры</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Сторона камеры</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Размер камеры</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Камера недоступна</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Ширина камеры</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Нет связи с Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Нет связи с Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>Нет связи с YouTube: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Субтитр</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Стиль субтитров</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Субтитры</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Захват iPhone или iPad, подключённого USB-кабелем</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Захват дисплеев, окон и системного звука.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>Захват ещё не запущен. Проверьте разрешение на запись экрана и источник.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Захват окна «Дублирование iPhone». Щелчки отображаются как касания</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Захватывает окно «Дублирование iPhone». Вы управляете телефоном мышью, поэтому каждый щелчок отображается как касание.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>По центру</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Центрирование</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Изменить фон</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Изменить макет</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Изменить цвет наложения</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Изменить сцену</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Изменить настройки</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Изменить холст</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Изменить настройки трансляции</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Изменить область…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Изменить с помощью ИИ…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Изменить платформу, ключ трансляции или аккаунт</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Сменить сцену</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Изменить макет сцены под указателем</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Изменить форму холста под %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Изменить цвета, стиль и угол этого градиента</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Изменить…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Проверить снова</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Проверить обновления…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Проверить ключ и загрузить аккаунты соцсетей</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Проверить токен и подключиться</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Проверить это разрешение. Quorvane подскажет, что изменить, если компьютер его не даёт</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Проверьте, какие разрешения есть у Quorvane на этом компьютере</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Проверка камеры…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">Проверка обновлений пока недоступна.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Выберите камеру</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Выберите дисплей</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Выберите изображение для фона за холстом</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Выберите видео для воспроизведения в сцене</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Выберите окно</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Выберите изображение, SVG или анимированный GIF</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Выбор фонового изображения</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Выберите формат и разрешение и отрендерите отредактированное видео в MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Выберите платформу, ключ трансляции и качество</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Выберите ближайший регион и нажмите Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Выберите, куда транслировать, и подключите аккаунт или ключ</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Хромакей</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Круг</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Классический — слайды и старые дисплеи</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Очистка</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Очистить голос</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Очистка голоса…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Стереть</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Сбросить фильтры</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Очистить поиск</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Очистить поиск</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Щёлкните блок на шкале времени, чтобы изменить его. Перетащите края, чтобы изменить время. Перетащите по дорожке «Вырезки», чтобы удалить фрагмент.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Цвет щелчка</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Щёлкните или перетащите, чтобы переместить указатель</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Размер щелчка</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Стиль щелчка</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Щёлкните, чтобы изменить наложение; перетащите, чтобы переместить.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Щёлкните, чтобы изменить сцену. Перетащите края, чтобы обрезать её, или, удерживая Alt, перетащите левый край, чтобы сдвинуть начало сцены. Правый щелчок — сменить макет</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Щёлкните, чтобы изменить этот зум. Перетащите, чтобы сдвинуть, или перетащите края, чтобы изменить время</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Щёлкните, чтобы изменить. Перетащите в предпросмотре, чтобы переместить.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Щёлкните, чтобы исправить текст субтитра. Перетащите, чтобы сдвинуть, или перетащите края, чтобы изменить время</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Щёлкните, чтобы выбрать другую камеру для «%1$@». В каждой сцене может быть своя камера</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Щёлкните, чтобы выбрать другой дисплей</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Щёлкните, чтобы выбрать другое окно</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Щёлкните, чтобы воспроизвести</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Щелчки</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Щелчки и движение</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Щелчки и клавиши отслеживаются через XInput 2. Используйте сеанс X11, сервер которого его поддерживает.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Щелчки, автозум, курсор и нажатия клавиш</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Закрыть настройку и перейти в студию (Return)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Закрыть настройку сейчас. Разрешения можно выдать позже (Return)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Закрыть суфлёр</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Закрыть проигрыватель</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Закрыть без изменений</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Закрыть, не меняя область (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Закрыть без экспорта (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Закрыть, не выходя в эфир (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Закрыть без публикации (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Закрыть без сохранения</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Свернуть пульт</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Свернуть раздел</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Цвет</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Цвет %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Насыщенность цвета; 0% — чёрно-белое изображение</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Цвет рисунков, сделанных инструментом «Рисовать» (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Цвет подложки за текстом</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Цвет текста субтитров</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Цвет подсветки щелчка</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Цвет лазерной указки</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Цвет контура вокруг букв</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Цвет контура вокруг экрана</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Цвет текста таймера</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Цвет произносимых слов</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Цвета</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>Цвета смешиваются вдоль линии под выбранным углом</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Команда при завершении</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Команда при начале записи или выходе в эфир</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Команда, например notify-send "Off air"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Команда, например notify-send "On air"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Завершён</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>Подключить %1$@</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>Сначала подключите %1$@: войдите или вставьте ключ трансляции</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Подключить Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Подключите Drovik, чтобы публиковать дубли в соцсетях или планировать публикации</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Сначала подключите платформу: нажмите «Трансляция», чтобы настроить её.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Подключите кабелем, разблокируйте устройство и нажмите «Доверять».</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Сначала подключите аккаунт Drovik. Quorvane публикует через аккаунты соцсетей, привязанные в Drovik.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Подключите аккаунт Pelmora, чтобы создавать изображения, видеоклипы, закадровый голос и звуки с помощью его моделей ИИ.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Подключите аккаунт Pelmora, чтобы пользоваться его моделями ИИ в редакторе</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Подключено</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>Подключено как %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Подключено · %lld аккаунт</numerusform>
                <numerusform>Подключено · %lld аккаунта</numerusform>
                <numerusform>Подключено · %lld аккаунтов</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Подключение</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Подключение к %1$@… Щёлкните для отмены (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Подключение…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Продолжить запись (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Продолжить таймер</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Контраст</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Скопируйте ниже основной ключ трансляции (Primary Stream key).</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Скопируйте ниже URL сервера и ключ трансляции. Каждый ключ действует для одного эфира.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Скопируйте ниже URL трансляции и ключ трансляции. Они появляются не раньше чем за 1 час до запланированного события.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Скопировать адрес</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Скопируйте ключ трансляции и вставьте его ниже.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Скопируйте ниже ключ трансляции. Включите «Use a persistent stream key», чтобы использовать его повторно.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Скопировать углы, рамку, обрезку и цвет этой сцены во все сцены</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Угол</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Радиус углов</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Углы</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Углы, рамка, обрезка и цвет общего экрана в этой сцене</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Как правильно</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Не удалось захватить системный звук: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Не удалось выполнить захват: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Не удалось проверить обновления</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Не удалось подключиться к дисплейному серверу.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>Не удалось создать папку %@.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Не удалось экспортировать пресет: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Не удалось завершить дубль: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Не удалось выйти в эфир: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Не удалось установить плагин</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Не удалось загрузить этот проект</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Не удалось загрузить ваши проекты</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>Не удалось открыть %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>Не удалось открыть пресет «%@».</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>Не удалось открыть «%1$@»</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Не удалось воспроизвести файл: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>Не удалось опубликовать %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Не удалось прочитать ответ Drovik: список проектов не является объектом.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Не удалось прочитать ответ Drovik: текст не в формате JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Не удалось переименовать пресет: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Не удалось переименовать проект: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Не удалось сохранить пресет: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Не удалось сохранить проект: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Не удалось начать запись: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Обратный отсчёт</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Отсчитывать от заданной длительности до нуля, затем показывать перерасход</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Прямой отсчёт</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Отсчитывать от нуля</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Отчёты о сбоях</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Создайте прямую трансляцию (или «Начать трансляцию сейчас») и выберите «Внешнее ПО для трансляций».</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Создайте видео в Drovik, и оно появится здесь: для него можно будет записывать материал и смотреть его.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Создать проект и переключиться на него. Текущий проект сначала сохраняется</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Создание публикации…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Обрезка</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Приблизить изображение камеры</translation>
        </message>
        <message>
            <source>Ctrl+Shift+L</source>
            <translation>Ctrl+Shift+L</translation>
        </message>
        <message>
            <source>Ctrl+Shift+R</source>
            <translation>Ctrl+Shift+R</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Ctrl+Shift+V</source>
            <translation>Ctrl+Shift+V</translation>
        </message>
        <message>
            <source>Cursor</source>
            <translation>Курсор</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>Размер курсора</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Своё</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Своё (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>Свой RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Свой цвет</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Своя форма</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Своя…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Вырезка</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>Вырезать однотонный фон, например зелёный экран, для самых чистых краёв</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Приближать и отдалять резкой склейкой</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Обрезать столько снизу — удобно, чтобы скрыть панель</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Обрезать столько слева от захваченного экрана</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Обрезать столько справа от захваченного экрана</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Обрезать столько сверху — удобно, чтобы скрыть верхнюю панель</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Вырезать вас и показать фон позади</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Вырезки</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Тёмное</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>По умолчанию</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Пропорции по умолчанию</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Стиль по умолчанию</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Удалить сцену</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Удалить субтитр</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Удалить наложение</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Удалить это наложение</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Удалить эту сцену</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Удалить этот дубль; он будет перемещён в корзину</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Удалить зум</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Опишите, что вы хотите</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Назначение</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Находить длинные паузы и вырезать их</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Диагностика</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Затемнить всё, кроме области вокруг курсора (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Направление перехода: 0° — слева направо, 90° — сверху вниз</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Отключить</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Отключить аккаунт YouTube от Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Скрыть это сообщение</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Дисплей</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Показывать субтитры поверх видео при предпросмотре</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Показывать на экране нажатые сочетания клавиш</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Показывать нажатые клавиши на холсте</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>Не разрешать</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Завершить редактирование</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Черновик</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Черновик видео</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Обведите прямоугольник на дисплее, чтобы выбрать, что передавать</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Проведите по этой дорожке, чтобы вырезать часть дубля</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Перетащите камеру или экран в предпросмотре, чтобы переместить их в этой сцене. Двойной щелчок возвращает на место.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Перетаскивайте камеру, экран или наложения в предпросмотре, чтобы расположить их. Двойной щелчок возвращает на место.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Обведите область, которую нужно передавать</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Перетащите, чтобы переместить камеру в этой сцене. Двойной щелчок возвращает на место.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Перетащите, чтобы переместить камеру. Двойной щелчок возвращает на место.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Перетащите, чтобы переместить экран в этой сцене. Двойной щелчок возвращает на место.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Перетащите, чтобы переместить экран. Двойной щелчок возвращает на место.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Перетащите, чтобы изменить размер.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Рисовать</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Рисование и лазер</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Рисовать пунктирную рамку вокруг области на экране, чтобы вы знали, что видят зрители. Зрители её не видят</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Рисовать скруглённую подложку под текстом, чтобы его было видно на любом фоне</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Рисовать рамку iPhone вокруг экрана телефона</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Рисовать контур вокруг букв</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Навсегда впечатать субтитры в кадры видео</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Поместить над остальными наложениями</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Поместить над наложением, которое перед ним</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Поместить под остальными наложениями</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Поместить под наложением, которое за ним</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Рисовать на экране</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Рисование на экране</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Рисование на экране (Ctrl+Shift+D). Esc — выйти, C — стереть.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Показывать указатель мыши в видео</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Показывать указатель мыши на холсте</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Рисование</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Рисование на экране пока недоступно.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Для рисования на экране нужен сеанс X11, а этот сеанс рабочего стола им не является.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>Через столько времени рисунки исчезают. Никогда — остаются, пока вы их не сотрёте или не закончите рисовать</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Отбрасывать мягкую тень под экраном, чтобы он отделялся от фона</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Ключ API Drovik (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik не нашёл этот проект или сцену.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>По умолчанию Drovik</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik не принял материал для этой сцены.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik не принял ссылку на материал.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik не принял ваш ключ API</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik присвоил этому проекту или сцене идентификатор, который это приложение не может использовать.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik ещё не закончил итоговое видео. Это последний черновик.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik ещё создаёт это видео.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik ждёт от вас дополнительных данных</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik ждёт вашу запись</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik вернул проект, который это приложение не может прочитать.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik вернул неожиданный список проектов.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik сейчас обработает этот проект. На это могут быть израсходованы кредиты Drovik.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Дублировать сцену</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Длительность</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Каждый дубль хранит экран, камеру и звук на отдельных дорожках, чтобы их можно было потом перемонтировать.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Мягкость краёв</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Изменить наложение</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Изменить блок, выбранный на шкале времени</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>Изменить «%1$@»…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Редактор</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Изменить…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Эллипс</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Пустое место вокруг изображения, чтобы приложения для звонков его не обрезали</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Пустое место по левому и правому краям</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Пустое место по верхнему и нижнему краям</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Завершить трансляцию (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>Увеличить курсор, чтобы зрители могли за ним следить</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Стереть всё нарисованное (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Ctrl+Shift+D или правый щелчок — выйти</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, правый щелчок или «Готово» — остановить лазер</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Все сцены</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Развернуть пульт</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Развернуть раздел</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Объяснить, как Quorvane получает разрешение на запись экрана в этой среде</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Экспортировать текущую конфигурацию…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>В экспортированных пресетах нет устройств, поэтому они работают на любом компьютере. Изображения и видео в наложениях связаны по расположению файла.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Экспортировано: «%1$@»</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>«%1$@» экспортирован, но он неполный.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Быстро</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Файлы</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Заливка</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Цвет заливки</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Непрозрачность заливки</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Паразиты</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Фильтр проектов по названию</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Фильтр окон по приложению или заголовку</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Итоговое видео</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Найти</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Поиск проектов по названию или статусу</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Поиск дублей по названию, проекту или словам в субтитрах</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Завершите вход в Pelmora в браузере…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Подогнать для приложений звонков</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Подогнать холст для приложений звонков: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Исправить слова этой строки субтитров</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Фиксированная область</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Отразить камеру по горизонтали, как в зеркале</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Фокус X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Фокус Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Фокус при выходе в эфир</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Следовать за курсором</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Размер шрифта сценария в суфлёре</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Материал</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Куда добавить материал</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Для суфлёра с полупрозрачным зеркалом.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Для вашего лица на холсте</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Для вашего голоса</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Забыть ключ API Drovik на этом компьютере</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Забыть токен Pelmora на этом компьютере (отзовите его в Pelmora → Settings → MCP, чтобы отключить везде)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Формат</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Рамка</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Частота кадров</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Кадрирование</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Кадрирование для приложений звонков</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Кадрирование, фон, курсор и вид камеры для всего дубля</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Вперёд</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Весь кадр</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Зазор</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Создать</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Создавайте и редактируйте субтитры из вашей речи</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Создать субтитры</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Плавно</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Укажите команду с аргументами, например включающую режим «Не беспокоить». Quorvane запускает её напрямую, без оболочки; слово с пробелами заключите в двойные кавычки.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Задать всем сценам этого дубля такие же камеру, экран, отступы и положения, как у этой</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Переименовать эту сцену</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Назвать этот дубль</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>Плавно перемещать курсор между положениями, без дрожания</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Глобальные сочетания клавиш, фокусирование и Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Начать трансляцию</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Начать трансляцию на %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Начать трансляцию на %1$@ (Ctrl+Shift+L). Правый щелчок — настройки трансляции</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Выходить в эфир, когда приложение для звонков открывает камеру</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Хорошие края, без отставания от кадров</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google не предоставил доступ к YouTube.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google не вернул код входа.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Служба входа Google ответила неожиданно. Повторите попытку.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Градиент</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Градиент %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Градиенты</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Предоставьте доступ: %1$@. Показывает, что изменить на этом компьютере</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>Ореол</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>Хештеги</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>Как услышано</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Более жирные буквы</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Очень жирный</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Высота относительно кадра</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Высота в соотношении, например 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Скрыть</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>Скрыть %1$@</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Скрыть водяные знаки</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Скрывать обычный ввод; показывать сочетания с Ctrl, Meta и Alt, стрелки и Return.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Скрыть окно суфлёра</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Скрыть суфлёр. Зрители его в любом случае не видят</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Скрыть это наложение</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Более высокий битрейт даёт более чёткое изображение, но требует более быстрого канала отдачи</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Подсвечивать щелчки</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Цвет выделения</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Цвет подсветки левого щелчка</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Цвет подсветки правого щелчка</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Удерживайте %1$@ и ведите мышью, чтобы указать на что-то, — линия исчезает сама. Работает и в других приложениях.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Удерживайте Alt, чтобы приблизить место под курсором. Требуется разрешение на отслеживание ввода.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Удерживайте эти клавиши и ведите мышью, чтобы рисовать лазером в любом приложении. Отпустите, чтобы закончить</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Удерживайте эти клавиши и нажмите 1–9, чтобы переключиться на соответствующую сцену — из любого приложения, во время записи, трансляции или презентации. Одна клавиша Meta конфликтует с сочетаниями рабочих столов.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Удержание зума</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Удерживать зум у курсора  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>По горизонтали</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Положение центра фиксированного зума по горизонтали</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Размер окошка камеры поверх экрана</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Размер текста субтитров</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Насколько оттенок может отличаться от цвета ключа и всё равно удаляться. Увеличьте при неравномерном освещении.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Насколько сильно автозум увеличивает экран</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Насколько сильно этот зум увеличивает экран</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Скорость прокрутки сценария</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Насколько плавно растушёвывается край — для волос и размытия в движении</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Насколько плавно ваш контур переходит в фон</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Высота субтитров от нижнего края видео</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Размер подсветки щелчка</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Сколько времени видна подсветка каждого щелчка</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Сколько времени держится каждая линия лазера, прежде чем исчезнуть</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Длительность переходов между сценами и зумами</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Длительность анимации переключения сцен и смены макета</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Желаемая длительность результата; некоторые модели выбирают её сами</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Длительность таймера. Изменения вступят в силу при следующем запуске или перезапуске</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Громкость видео</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Громкость этого звука относительно вашего голоса</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Сколько кадров в секунду передаёт камера</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Сколько пикселей передаёт камера. Больше — чётче, но выше нагрузка на компьютер</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Как подсвечиваются щелчки мыши в видео</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Как подсвечиваются щелчки мыши на холсте</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Какую часть высоты кадра занимает камера</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Какую часть высоты кадра занимает экран</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Какую часть ширины кадра занимает камера</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Какую часть ширины кадра занимает экран</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Какую часть высоты занимает камера; остальное — экран</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Какую часть ширины занимает камера; остальное — экран</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Насколько скруглены углы экрана</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Насколько скруглены углы общего экрана</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Насколько прозрачно наложение</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Насколько плотная подложка</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Насколько плотный контур</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Насколько сильно размывается комната за вами</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Как подсвечиваются касания на дублируемом iPhone</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Как подсвечиваются касания на iPhone</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Как субтитры следуют за вашим голосом</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Как холст вписывается в кадр камеры, ожидаемый приложениями для звонков</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Формат отображения времени</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Толщина букв</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Как разрешить запись экрана</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Максимальная ширина субтитра до переноса на следующую строку</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Если экран не считывается, Quorvane нужен сеанс X11.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Изображение</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Изображение / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Изображение или GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Сюда попадают изображения, клипы, закадровый голос и звуки из Pelmora.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Импорт…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>В Live Producer выберите Streaming software.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>В TikTok LIVE Producer добавьте название и категорию, затем нажмите Save &amp; Go LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>В YouTube Studio выберите «Создать → Начать трансляцию → Трансляция».</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>В любом приложении для звонков</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>В работе</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>В редакторе откройте вкладку «ИИ»: опишите, что вам нужно, выберите модель (или доверьте выбор Pelmora) и при желании начните с кадра под указателем. Изображения и видеоклипы размещаются в сцене под указателем; закадровый голос и звуки начинаются с указателя.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>В панели автора (Creator Dashboard) откройте Settings → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Включить звук этого компьютера</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Усилить или смягчить контраст камеры</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Внутренний отступ</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Установить</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Установить камеру</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Установите OpenDeck, который запускает плагины Stream Deck в Linux, откройте его один раз и повторите попытку.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Установить плагин Stream Deck</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Установить плагин Quorvane в приложение Stream Deck</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Установите приложение Stream Deck от Elgato и повторите попытку.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Установите расширение камеры и настройте, как приложения для звонков видят ваш холст</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Установите расширение камеры. Quorvane подскажет, что для этого нужно компьютеру</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Установка камеры…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">Установка плагина здесь недоступна.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Установить…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Звук начинается с указателя и звучит вместе с вашим голосом.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Размещается в сцене под указателем. Перетащите его в наложениях предпросмотра, чтобы переместить, или разделите сцену, чтобы показывать его меньше.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Объединить эту сцену с предыдущей</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Вернуться к началу сценария</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Караоке</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Оставить текущий</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Держать поверх всех сцен, как водяной знак</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Оставить только в сцене на холсте</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Не закрывайте эту вкладку и нажмите там Go live, когда Quorvane начнёт трансляцию.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Сохранять форму области. «Как у холста» заполняет холст без полос</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Держать холст приближенным к курсору, пока вы не выключите (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Сохранить этот градиент в списке и использовать его за холстом</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Удерживает вас в центре и в нужном масштабе, пока вы двигаетесь.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Цвет ключа</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Сочетания клавиш</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Клавиши, которые удерживаются вместе с цифрой для смены сцен</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Нажатия клавиш</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Язык речи в дубле, используется для распознавания</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Веб-камера ноутбука</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Крупный</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Лазер</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Лазерная указка</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Лазер исчезает</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Клавиши лазера</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Лазерная указка: ведите мышью, чтобы рисовать светящиеся линии, которые исчезают. Esc — выйти</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Лазерная указка: ведите мышью, чтобы рисовать светящиеся линии, которые исчезают. Или просто удерживайте %@ и ведите мышью в любой момент</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>Последний результат стоил </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Макет</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Макет, положения, фон и движение сцены на холсте</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>Макет, экран, камера и звук каждой сцены — на вкладках справа.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Подробнее</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Оставьте пустым, чтобы вернуть номер.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Слева</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Левый щелчок</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Влево/вправо</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Длительность</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Объектив и зум</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Разрешить Quorvane видеть нажатия клавиш и клавишу Alt</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Разрешать ссылкам записывать, выходить в эфир и включать камеру без вопроса</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Позволяет автозуму реагировать на набор текста и зум по удержанию Alt.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Уровень</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Библиотека</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Светлое</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Осветлить или затемнить общий экран</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Минимальная нагрузка на компьютер; края грубее</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Ширина строки</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Линейный</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>Эфир</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Текущий уровень сигнала микрофона. Другой микрофон можно выбрать в настройках звука инспектора</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>Прямые трансляции на этом канале YouTube ещё не включены. Включите их в YouTube Studio (это может занять 24 часа).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>В эфире с Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Загрузить пресет</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Загрузить файл .qvPreset. Текущая конфигурация сначала сохраняется автоматически.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Загрузить виртуальную камеру и запустить её службу; система один раз запросит пароль</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Снова загрузить аккаунты из Drovik</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Снова загрузить подключённые аккаунты соцсетей из Drovik</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>Загрузить «%@»?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Загрузка проектов</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Загрузка проектов…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Локальный проект: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Логотип</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Логотипы и водяные знаки теперь являются наложениями: их можно перетащить куда угодно и использовать файлы SVG и GIF.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Сначала длинные</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Найти новые подключённые камеры</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Найти виртуальную камеру снова</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Повтор</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Зацикленная анимация</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Громкость звуков компьютера в экспорте</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Громкость вашего голоса в экспорте</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · сохраняется в %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Создано для этого дубля</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Создать копию этого наложения</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Создать копию этой сцены</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Сделать цвета ярче или приглушённее</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Создавайте изображения, видеоклипы, закадровый голос и звуки с аккаунтом Pelmora</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Сделать форму: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Создать с Pelmora; расходуются кредиты Pelmora</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Форма окошка камеры: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Форма окошка камеры: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Сделать пузырь камеры круглым</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Сделать пузырь камеры круглым в этой сцене</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Сделать пузырь камеры квадратом со скруглёнными углами</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Сделать пузырь камеры квадратом со скруглёнными углами в этой сцене</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Сделать пузырь камеры квадратным</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Сделать пузырь камеры квадратным в этой сцене</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Сделать изображение камеры светлее или темнее</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Создать с Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Создать свой градиент</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Управление пресетами…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Поля</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Как у холста</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Следовать светлому или тёмному оформлению системы</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Я и зрители</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Средний</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom и Teams часто обрезают изображение камеры, чтобы заполнить плитку. Держите картинку в безопасном центре 4:3 или добавьте поля (все вместе или отдельно слева/справа и сверху/снизу), чтобы ничего важного не обрезалось. Там, где была бы обрезка, зрители видят мягкое размытие.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Таймер встречи</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Объединить с предыдущей</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Сетчатый</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Сообщение</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Микрофон</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Уровень микрофона</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Микрофон выключен</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Микрофон этой сцены. В каждой сцене может быть свой</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Мин. зум</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Только минуты</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Зеркально</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Зеркальный текст</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Дублирование</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Модель</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Моноширинный</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Другие действия с этим дублем</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Другие параметры — в настройках</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Больше или меньше разницы между светлым и тёмным</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Движение</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Размытие в движении</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Переместить вниз</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Переместить наложение</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Переместить сцену</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Переместить вверх</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Наведите и ведите курсор, чтобы просмотреть дубль; щёлкните, чтобы воспроизвести</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Переместить на холсте</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Сдвинуть увеличенную область влево или вправо</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Сдвинуть увеличенную область вверх или вниз</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Переместить эту сцену выше в списке</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Переместить эту сцену ниже в списке</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Переместить этот дубль в корзину?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Переместить в корзину</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Переместить в корзину…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Переместить к указателю</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Музыка</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Без звука</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Выключить микрофон в этой сцене</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Выключен в этой сцене</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Плашка с именем</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Плашка с именем, суфлёр и таймер встречи</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Название нового пресета с текущими сценами и настройками</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Имена и термины, которые должен ожидать распознаватель, например бренды или люди. Применяется к новым расшифровкам: создайте субтитры заново, чтобы обновить существующие.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Нужен доступ к LIVE с ключом трансляции (обычно от 1000 подписчиков; не во всех регионах).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Никогда</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Новый проект</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Новый проект…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Новая сцена</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Новый градиент</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Новое название сцены</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Новая сцена</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Новая сцена — копия той, что на холсте</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Сначала новые</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Новости</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Новости от команды Quorvane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Ближайший свободный слот</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Следующая сцена (стрелка вправо)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Дальнейшие шаги</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Следующий: дубль %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Проектов Reelyard пока нет</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Аккаунты не найдены. Подключите аккаунты соцсетей в Drovik и обновите список.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Область ещё не выбрана</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Камера не найдена</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Камера не найдена.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Камеры не найдены. Подключите камеру и обновите список.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Дисплеи не найдены. Проверьте разрешение на запись экрана.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Нет файла</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>С этого компьютера нельзя передать iPhone или iPad: на нём нет «Дублирования iPhone», и он не находит телефон, подключённый кабелем. Выберите «Дисплей», «Окно» или «Область», чтобы передавать экран.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>С этого компьютера нельзя передать iPhone или iPad: на нём нет «Дублирования iPhone», и он не находит телефон, подключённый кабелем. Выбранный ранее экран по-прежнему передаётся.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Нет микрофона</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Микрофон не найден</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Микрофон не найден.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Не удаётся декодировать ни одного кадра файла.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Пресетов пока нет. Назовите текущую конфигурацию выше и сохраните её.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Предпросмотра пока нет</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Нет программы, которая может это открыть. Установите xdg-utils (и файловый менеджер или веб-браузер) и повторите попытку.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Проекты не найдены.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Сохранённых пресетов пока нет — сначала сохраните пресет из списка сцен.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Ни один звуковой сервер не принимает Quorvane. Запустите PulseAudio или PipeWire (systemctl --user start pipewire-pulse) и повторите попытку.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>В связанном проекте пока нет дублей и экспортированных видео.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">В локальном проекте этого проекта пока нет дублей и экспортов.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Дублей пока нет</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Видео ещё не отрендерено.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>На этом компьютере не открылся ни один браузер. Скопируйте этот адрес в браузер, чтобы войти:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Окна не найдены.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Нет окон, соответствующих «%1$@».</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Ничего не найдено</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Ещё не подключено</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Недостаточно кредитов Drovik, чтобы начать постпродакшн.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Вход не выполнен</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Ничего</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Ничего не найдено</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>В этой сцене пока ничего нет. Добавьте выше текст, фигуру, изображение, GIF или видео.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>В ЭФИРЕ</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Выкл.</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Сначала старые</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>В X11 любая программа может записывать экран; разрешение выдавать не нужно. Если захват не начинается, проверьте, что Quorvane запущен на том рабочем столе, который вы показываете.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>В эфире</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>На instagram.com нажмите «Создать → Прямой эфир» (нужен профессиональный аккаунт).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Включается, когда вы выбираете «Разрешать всегда» для ссылки. Выключите, чтобы снова получать вопрос.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Вкл.: поверх всех сцен, как водяной знак. Выкл.: только в этой сцене.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Один холст. Любое сочетание, одновременно.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Только мягкая тень под текстом</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Только я</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>«Только я» не показывает таймер в записях и трансляциях. «Я и зрители» рисует его на холсте</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Только в этой сцене</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Смотреть могут только те, у кого есть ссылка</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Трансляция возможна только на адреса серверов rtmp:// и rtmps://.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Открывать можно только веб-адреса (http или https).</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Смотреть трансляцию можете только вы</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Непрозрачность</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>Открыть %1$@ в редакторе</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>Открыть %1$@ в браузере, чтобы скопировать URL и ключ трансляции</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Открыть Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Открыть настройки Drovik</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Открыть Drovik, чтобы создать ключ API</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Открыть Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>Открыть LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Открыть Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Открыть Pelmora, чтобы создать токен</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Открыть проект</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Открыть проект…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Открыть папку записей</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Открыть Reelyard в браузере</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Открыть Reelyard в браузере</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Открыть Reelyard на сайте Drovik</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Открыть настройки (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Открыть настройки соцсетей…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>Открыть TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Открыть панель Twitch</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>Открыть YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Открыть проект Quorvane для этого проекта Drovik, загрузить сценарий и перейти в студию</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>Открыть «Дублирование iPhone»</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Открыть в браузере</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Открыть в проигрывателе по умолчанию</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Открыть в Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Открыть страницу эфира</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Открыть папку записей</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Открыть сайт Drovik</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Открыть папку с отчётами о сбоях и журналами диагностики</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Открыть папку записей в файловом менеджере</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Открыть видеофайл в веб-браузере</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Открыть этот проект</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Открыть этот проект на сайте Drovik по адресу %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Открыть локальный проект этого проекта, поместить его сценарий в суфлёр и перейти в студию</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Открыть этот дубль в редакторе</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Открыть этот дубль в редакторе, чтобы обрезать, добавить зум и субтитры</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Открыть трансляцию в браузере</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>Открывается %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Открывает %@ в браузере</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Открывает Pelmora в браузере, чтобы войти и разрешить доступ Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Открывает настройки токенов Pelmora в браузере</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Открывает проект</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Необязательно: щелчки, нажатия клавиш, зум по Alt, Esc при рисовании</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Или запускайте что угодно ссылками вида quorvane://record, /scene/2, /draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Порядок дублей</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Оригинал</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Контур</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Рамка вокруг экрана; 0 — без рамки</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Цвет контура</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Ширина контура</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Выходное разрешение. 4K дольше обрабатывается и даёт файлы больше</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Выходы</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Текст наложения</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Наложения</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>ПАУЗА</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Отступы</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Вставить ключ трансляции из YouTube Studio вместо входа</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Вставьте токен, созданный в Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Вставить из %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Вставить из буфера обмена. URL попадёт в поле «URL трансляции», всё остальное — в ключ</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Вставьте ключ API из Drovik → Account → API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Вставьте URL сервера и ключ трансляции из вашей платформы или медиасервера.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Вставьте токен из Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Приостановить запись</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Приостановить воспроизведение (Space)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Приостановить запись, не завершая дубль (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Приостановить сценарий (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Приостановить таймер</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Пауза</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Токен Pelmora (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Перо</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Перо исчезает</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Оверлей производительности</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Оверлей производительности</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Разрешения</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Рамка телефона</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Выберите логотип или изображение (PNG, SVG…), которое остаётся поверх всех сцен на протяжении всей записи или трансляции.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Выберите логотип, который остаётся поверх всех сцен. Изменить его можно на вкладке «Наложения».</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Выберите платформу</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Выберите платформу и настройте качество трансляции</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Сначала выберите проект</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Сначала выберите дубль или экспорт</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Выберите дубль для редактирования</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Взять с камеры</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Выберите один раз. Всё, что на вашем холсте, — экран, камера, зум, смена сцен — видит собеседник, без отдельной демонстрации экрана.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Форма изображения</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Снова разместить в дубле под указателем</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Разместить, изменить или удалить этот результат</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Однотонный #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Однотонный цвет</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Воспроизвести (Space)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Пуск / пауза  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Воспроизводить видеофайл (MOV, MP4…) внутри этой сцены. Он играет, пока сцена на холсте.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Воспроизводить с начала</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Воспроизвести в звонок</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Воспроизвести или приостановить (Space)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>Повторять GIF по кругу; если выключено, останавливается на последнем кадре</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Воспроизвести отредактированный дубль (Space)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Воспроизвести этот дубль через виртуальную камеру, как будто вы в эфире</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>В звонок воспроизводится %1$@</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Для воспроизведения монтажа нужен проигрыватель редактора, которого в этой сборке пока нет; переместите указатель, чтобы увидеть кадр</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Воспроизводит исходный дубль через виртуальную камеру</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Плагин</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Указатель</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Положение</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Опубликовать в</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Опубликовать сейчас</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Опубликовать сейчас…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Опубликовать в %1$@ на %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Опубликовать сейчас в %lld аккаунте?</numerusform>
                <numerusform>Опубликовать сейчас в %lld аккаунтах?</numerusform>
                <numerusform>Опубликовать сейчас в %lld аккаунтах?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Опубликовать в соцсетях…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Публикация в соцсетях</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Публикация</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Опубликовать…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Ведущий</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Пресет</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Название пресета</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Пресеты</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Пресеты и диагностика</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Пресеты (*.qvPreset);;Все файлы (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Пресеты: сохраните все сцены и настройки или загрузите сохранённый набор</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Превью — снимки, сделанные при открытии этого списка.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Предыдущая сцена (стрелка влево)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Закрытый доступ</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Программа</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Предпросмотр программы</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Проект</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Название проекта</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Проект «</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Проект «%1$@»: его сцены, настройки и дубли. Изменения сохраняются автоматически.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Проект: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Проекты</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Суфлёр</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Открытый доступ</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Опубликовать в выбранные дату и время</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Сразу опубликовать в выбранных аккаунтах</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Пульс</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Поставить в ближайший свободный слот каждого аккаунта, настроенный в Drovik</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>Поместить в центр кадра</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Вернуть камеру и экран на места, заданные макетом</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Вернуть камеру и экран на места, заданные макетом в этой сцене</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Поместить закадровый текст каждой сцены в суфлёр</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Поместить текст на подложку</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Поместить таймер на тёмную скруглённую подложку, чтобы его было легко читать</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Поместить сценарий этого проекта в суфлёр</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Покажите себя на холсте, с чистым звуком.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Качество</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>В очереди</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Быстрое, резкое движение зума</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Выйти из Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Выйти из Quorvane. В следующий раз настройка продолжится с того же места (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Выйти из Quorvane?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Выйти и снова открыть Quorvane на новом языке</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Закройте и снова откройте приложение Stream Deck. Действия Quorvane появятся в его списке.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Доступна версия Quorvane %1$@</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Камера Quorvane</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Не удалось снова запустить Quorvane. Закройте его и откройте вручную.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane создаёт трансляцию, и она выходит в эфир, как только поступает видео. Она завершается, когда вы останавливаете её.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>В прошлый раз Quorvane неожиданно завершил работу. Отчёт о сбое сохранён в %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane использует язык системы, если вы не выберете другой здесь. Изменение вступит в силу после перезапуска приложения.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane обновлён</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane использует их только пока открыт. Ничего не покидает этот компьютер, если вы не ведёте трансляцию.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane считывает экран через X11. Выйдите из системы и выберите на экране входа сеанс X11 (Xorg).</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane запущен с настройками по умолчанию: %@ не является файлом настроек. Файл оставлен как есть, а сделанные сейчас изменения не сохранятся.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane был остановлен во время записи %@. Дубль восстановлен в том объёме, в каком был записан, и находится среди дублей проекта.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane публикует через Drovik в аккаунты соцсетей, которые вы там подключили (YouTube, Instagram, TikTok, LinkedIn, X и другие). Создайте ключ API в Drovik в разделе Account → API Keys. Ключ хранится в вашей связке ключей.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane использует модели ИИ вашего аккаунта Pelmora, чтобы создавать изображения, видеоклипы, закадровый голос и звуки для дублей. Генерации расходуют кредиты Pelmora. При входе создаётся токен для Quorvane, который можно просмотреть и отозвать в Pelmora → Settings → MCP; он хранится в вашей связке ключей.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>ЗАПИСЬ</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Радиальный</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>Увеличьте, если части комнаты (подголовник кресла, лампа) остаются в кадре вместе с вами</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Соотношения от 1:4 до 4:1. Короткая сторона сохраняет настройку 1080p или 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Считать цвет фона с верхних углов изображения камеры</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готово</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Рекомендуется</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>«Рекомендуется» соответствует опубликованным ограничениям каждой платформы.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Переподключите этот аккаунт в Drovik, чтобы публиковать в него</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Запись / стоп</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Сначала запишите дубль в студии.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Записать для этого проекта</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Запишите материал для этого проекта, чтобы связать с ним проект Quorvane. Дубли и экспортированные видео этого проекта появятся здесь.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Запишите материал для этого проекта, чтобы увидеть здесь его дубли.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>Запись в 1080p: отличное качество, файлы меньше</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>Запись в 4K: максимальная чёткость, но файлы больше и выше нагрузка на компьютер</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Записывать системный звук</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>Запись уже работает. Для виртуальной камеры нужен шаг 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Записи сохраняются в %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Повторить последнее отменённое действие (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Обновить аккаунты</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Обновить источники</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Создать субтитры заново</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Создайте субтитры заново, чтобы привязать анимацию к каждому слову; до тех пор слова идут с равномерной скоростью.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Обычный</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Снова загрузить проекты Reelyard из Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Пульт</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Удалить камеру</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Удалить наложение</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Убрать все поля</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Удалить слова-паразиты</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Удалить паузы</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Удалить паузы и слова-паразиты, выровнять звук</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Удалить звук</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Удалить виртуальную камеру?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Удалить эту строку субтитров (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Убрать эту вырезку, чтобы фрагмент снова воспроизводился</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Удалить это наложение</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Удалить эту замену</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Удалить этот термин</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Удалить этот блок зума (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Переименовать проект</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Переименовать сцену</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Переименовать пресет</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Переименовать сцену</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Переименовать дубль</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Переименовать проект и его папку с дублями</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Переименовать, обновить, показать или удалить этот пресет</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Переименовать…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>Отрендерить MP4 в папку Exports проекта (Return)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>Для рендеринга нужен экспортёр редактора, которого в этой сборке пока нет</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Перезапустить сейчас</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Перезапустите Quorvane, чтобы сменить язык.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Заменить сценарий в суфлёре?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">Заменить текст суфлёра?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Заменить ваши сцены и оформление этим пресетом (текущая конфигурация сначала сохраняется автоматически)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Замены</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Заменить…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Сбросить</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Сбросить положения камеры и экрана</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Сбросить положения</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Изменить размер наложения</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Разрешение, частота кадров, звук и место хранения дублей</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Перезапустить</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Воспроизвести видео с начала</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Восстановить</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Восстановить этот фрагмент</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Продолжить запись</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Обновить превью и найти новые дисплеи, окна и устройства</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Показать сохранённый дубль в файловом менеджере</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Показать видеофайл в файловом менеджере</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Правый щелчок</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Кольцо</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Волна</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Поворот</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Скруглённый</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Скругление углов подложки</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Скругление углов панели камеры</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Скругление углов камеры</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Скругление углов</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Фильтр гула, подъём разборчивости, шумовой гейт и мягкая компрессия.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Выполняется</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S — разделить · Z — добавить зум · Backspace — удалить · Space — воспроизвести</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>ТРАНСЛЯЦИЯ</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Безопасный центр (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Как в системе</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Одинаковые микрофон, выключение звука и звук компьютера во всех сценах (у каждой остаются свои экран и камера)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Одинаково со всех сторон</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Без засечек</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Насыщенность</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Сохранить проект</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Сохранить проект как</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Сохранить проект как…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Сохранить сцены как пресет…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Сохранить все сцены и оформление в файл .qvPreset, которым можно поделиться или сохранить как резервную копию</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Сохранить все сцены и настройки как пресет с этим названием</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Сохранить и применить</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Сохранить как черновик</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Сохранить текущую</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Сохранить черновик</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Сохранить пресет</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Сохранить текущий проект и открыть «%1»</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Сохранить эти сцены и настройки как новый проект и переключиться на него</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Сохраняйте, загружайте и передавайте пресеты сцен; цвет бренда и диагностика</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Сохранено %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Сохранено как черновик в Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Сохранено в вашей связке ключей, так что в следующий раз хватит одного щелчка.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Сохранённые пресеты</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Место сохранения</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Сохраняет каждую сцену с её макетом, наложениями, экраном и камерой, а также настройки оформления.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Сохранение</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Сохранение дубля…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Сохранение последнего дубля…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Сохранение дубля…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Сцена</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Сцена %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Сцена %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Клавиши сцен</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Макет сцены</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>Переключение сцен и смена макета анимируются в течение этого времени.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Смена сцен, перемещения, зум и щелчки сохраняются с каждым дублем</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Смена сцен, зум и щелчки из живого дубля становятся редактируемыми блоками.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Сцены</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Сцены 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Сцены: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Запланировать</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>Запланировать на %1$@?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Запланировать в ближайший свободный слот каждого аккаунта?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Запланировано на %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Запланировано в ближайший свободный слот.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Запланировать…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Экран</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Экран + камера</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Запись экрана</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>Для захвата экрана нужен сеанс X11. Сеансы Wayland пока не поддерживаются: войдите в сеанс X11 и повторите попытку.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Захват экрана остановлен: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Высота экрана</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Экран перемещён</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Только экран</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Запись экрана</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Ширина экрана</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Прокрутка</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Поиск проектов</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Поиск по дублям и сказанному в них</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Поиск окон</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Вторая строка</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Секретный ключ из %1$@. Хранится в вашей связке ключей. Никому его не сообщайте</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Проверить, есть ли новая версия Quorvane</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Посмотреть публикацию в Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Выбрать область…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Выбрать весь дисплей</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Выбрано: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Полужирный</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Переместить назад</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Отправить сценарий в суфлёр</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Передавать весь дисплей</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Передавать целиком: %1$@</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Передавать экран iPhone или iPad</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Передавать одно окно приложения, куда бы оно ни перемещалось</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Передавать только обведённую вами часть дисплея</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Передавать только эту область (Return)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Передавать только это окно: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Передавать холст в Zoom, Meet, Teams и другие приложения для звонков как веб-камеру (Ctrl+Shift+V). Правый щелчок — кадрирование</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Передавать холст в приложения для звонков как веб-камеру (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Передавать этот же экран во всех сценах (у каждой остаётся своя камера)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Куда отправить</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Отправить в Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Отправить в Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Отправка в Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Отправка…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>Отправлено в %lld аккаунт.</numerusform>
                <numerusform>Отправлено в %lld аккаунта.</numerusform>
                <numerusform>Отправлено в %lld аккаунтов.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Отправлено в Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Разделяйте запятыми или пробелами; # необязателен</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>С засечками</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Адрес сервера из %1$@, обычно начинается с rtmp:// или rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Задать</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Настроить платформу и начать трансляцию (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Настройте один раз. Записывайте и выступайте с одного холста.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Настройка сцен, запись и трансляция</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Настройка · выполнено %1$@ из 3</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Настроить…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Настройки пока недоступны.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Настройки → ИИ (Pelmora), где также можно вставить токен</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Настройки…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Тень</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Фигура</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Поделиться</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Сдвинуть кадр камеры влево или вправо</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Сдвинуть кадр камеры вверх или вниз</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Сдвинуть оттенок изображения к тёплому оранжевому или холодному синему</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Сочетания клавиш и автоматизация</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Только сочетания</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Показать</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>Показать %1$@</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Показать папку диагностики</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Показать папку пресетов</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Показать водяные знаки</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Показывать плавающий пульт для сцен и записи. Зрители его не видят</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Показывать визуальный импульс в месте щелчка</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Показать все: %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Показывать субтитры в видео</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>Показывать курсор</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Показать меньше: %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Показать папку</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Показывать частоту кадров и тайминги поверх предпросмотра. Никогда не записывается</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Показывать в сцене «Только камера»</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Показать в файловом менеджере</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Показать в папке</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Показывать нажатия клавиш</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Показать больше</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Показывать во всех сценах</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Показывать во всех сценах</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Показать или скрыть наложение</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Показать или скрыть водяные знаки и наложения, которые остаются во всех сценах</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Показывать контур на экране</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Показывать проекты только с выбранным статусом</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Показывать макет «%1$@» в этой части дубля</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Показывать окошко камеры в форме: %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Показывать пузырь камеры кругом</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Показывать пузырь камеры квадратом со скруглёнными углами</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Показывать пузырь камеры квадратом</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Показывать камеру как есть</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Показывать субтитры прописными буквами</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Показать экспортированный фильм в файловом менеджере</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Показать полный пульт с превью сцен</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Показывать имя и должность с вкладки «Ведущий»</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Показывать плашку с именем, когда на холсте макет «Только камера»</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Показывать пульт во время эфира</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Показывать сценарий в плавающем окне под камерой. Зрители его не видят</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Показать дубли одного проекта</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Показать это наложение</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Показывать внизу ваше имя и должность (задаются на вкладке «Ведущий»)</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Отображается как камера в любом приложении для звонков</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Уменьшить камеру внутри кадра, чтобы вокруг был виден фон</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Уменьшить камеру внутри кадра, чтобы вокруг был виден фон; затем её можно перетаскивать</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Свернуть пульт в компактную капсулу</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Рядом</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Боковые отступы</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Войдите один раз, и Quorvane будет настраивать каждую трансляцию за вас: никаких ключей копировать не нужно.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Войдите один раз и не копируйте ключи для каждой трансляции</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Войдите через браузер, чтобы Quorvane мог создавать трансляции за вас</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Сначала войдите в YouTube.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Войти через Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Войти через YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Войти через YouTube</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>Вход не завершён</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Время ожидания входа истекло.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>Вход отменён.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>Вход прерван. Повторите попытку.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Вход выполнен</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Вход выполнен как %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Тишина</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Выключить звук видео</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Выключать ваш голос, пока эта сцена активна, — удобно для экрана «Скоро вернусь». В записях остаётся беззвучная дорожка</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Размер букв. Можно также перетащить угловой маркер в предпросмотре.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Размер таймера на холсте</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Медленный наезд на продукт на столе, мягкий свет</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Медленное, спокойное движение зума</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Мелкий</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Плавно</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Плавное движение</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Привязать окошко камеры к углу (сбрасывает перетаскивание)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Привязать окошко камеры к углу: %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Резко</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Публикация в соцсетях</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Смягчить фон, чтобы холст выделялся. Работает с обоями, изображениями и градиентами</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Сортировка</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Звук</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Источник</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Отступ сверху и снизу от экрана</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Отступ сверху и снизу от общего экрана</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Отступ вокруг экрана</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Расстояние между экраном и камерой</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Отступ слева и справа от экрана</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Отступ слева и справа от общего экрана</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>Распознавание речи работает на этом компьютере. Оно находит «эм», «э-э», «é», «ãh», когда распознаватель их слышит.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Скорость</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Подавление отсветов</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Разделить</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Разделить здесь</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Разделить сцену</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Разделить сцену под указателем (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Разделить эту сцену под указателем (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Прожектор</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Квадрат</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Квадрат — ленты</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Холст</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Форма холста: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Старт</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Начать постпродакшн</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Начать запись</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Начать трансляцию</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Запустить таймер</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Начать заново с длительности, заданной выше</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Начать с</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Запустить или приостановить прокрутку сценария (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Запустить или остановить таймер</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Начинать сначала, когда видео заканчивается</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Начать постпродакшн?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Начать запись</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Начать запись холста (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Начать запись холста в новый дубль (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Запустить прокрутку сценария (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Начать трансляцию</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Начать трансляцию холста на %1$@ сейчас (Return)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Запустить таймер и показать его на плавающей панели</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Начать этот звук с позиции указателя</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Начать с</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Начало: %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Статус</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">Статус: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Стоп</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Закончить рисование</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Выключить лазерную указку</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Остановить запись</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Остановить трансляцию</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Остановить таймер</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Остановить и сохранить дубль (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Остановить воспроизведение в звонок</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Закончить рисование и стереть штрихи (Esc или Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Прекратить воспроизведение дубля в звонок</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Прекратить воспроизведение дубля в звонок и вернуться к живому холсту</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Остановить запись</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Остановить запись и сохранить дубль (Ctrl+Shift+R). Правый щелчок — пауза (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Остановите запись, чтобы сменить формат.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Остановите запись, чтобы сменить форму холста</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Сначала остановите запись, трансляцию и виртуальную камеру</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Сначала остановите запись, трансляцию и виртуальную камеру.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Остановите запись, трансляцию и виртуальную камеру, чтобы сменить проект.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Сначала остановите запись, трансляцию или виртуальную камеру</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Прекратить передачу холста в приложения для звонков (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Остановить трансляцию</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Остановить экспорт; незаконченный фильм удаляется</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Остановить лазерную указку (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Остановить дубль и вернуться к живому холсту</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Остановить таймер и закрыть его панель</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Остановить таймер и закрыть эту панель</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Остановить службу виртуальной камеры, чтобы приложения для звонков больше её не видели</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Остановить эту работу; дубль останется как был</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Больше не ждать браузер</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Трансляция</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck не установлен</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Плагин Stream Deck установлен</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>URL трансляции</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Ключ трансляции</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Настройки трансляции…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>Транслировать на %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>Транслировать на %1$@. Уже подключено</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Трансляция</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Сила</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Штрихи исчезают сами · Esc — выйти</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Студия</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Стиль</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Поменять порядок цветов</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Переключить сцену</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Переключайте сцены из любого приложения, даже во время записи или эфира: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Переключить холст на %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Переключить эту сцену на макет «Экран + камера»</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Переключиться на %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Переключиться на %@ (%@%lld). Двойной щелчок — переименовать, правый щелчок — другие действия</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Переключиться на %@. Двойной щелчок — переименовать, правый щелчок — другие действия</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Переключение сцен</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Системное</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Системный звук</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>«Системное» следует светлому или тёмному оформлению рабочего стола. Изменение применяется сразу во всех окнах.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Дубль</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Дубль %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Дубль %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Дубль 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Сделать новые превью всех камер</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Убавить одну минуту</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Убрать этот звук из видео (файл останется в «Созданных»)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Дубли</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Дубли сохраняются в папке с этим названием в %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Дубли сохраняются в папке с этим названием в Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Убирает отражённый цвет фона с кожи, волос и одежды</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Высокий — посты в ленте Instagram и LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Научите субтитры вашим именам и исправьте слова, в которых они ошибаются</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Суфлёр</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Суфлёр (Ctrl+Shift+T — пуск и пауза)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Суфлёр: пуск/пауза</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Сценарий суфлёра</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Термин</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Цвет текста</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Текст на экране «Скоро вернусь», пока вы отошли</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Размер текста</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Текст, фигуры, изображения, GIF, видео и водяные знаки поверх ваших сцен</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>Кодировщик AAC недоступен.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Рабочее пространство Drovik, в котором Quorvane публикует и собирает видео</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>Выбранное рабочее пространство Drovik больше недоступно. Используется пространство Drovik по умолчанию.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>Кодировщик H.264 недоступен.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Служба камеры Quorvane не запущена. Чтобы запустить её, выберите «Установить камеру» в разделе «Виртуальная камера» на вкладке «Камера и звук» инспектора, затем попробуйте снова.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>Не удалось сохранить вход в YouTube в связке ключей.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>На экране «Скоро вернусь» нет камеры или экрана для размещения.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>Крупная строка на экране «Скоро вернусь»</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>Название трансляции, которое зрители видят на YouTube</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>Камера следует за вами, используя самый широкий объектив. Выключите, чтобы самостоятельно выбрать объектив и зум</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>Видео камеры «%1$@» заканчивается раньше, на %2$@ дубля: дальше в экспорте нет изображения камеры. Возможно, файл обрезан или повреждён.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>Захватываемое окно закрыто.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>Очищенный голос этого дубля повреждён, и создать его заново не удалось. Выключите «Очистить голос», чтобы воспроизводить голос как записан.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>Цвет фона, который нужно удалить</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>Соединение с сервером потеряно: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>Не удалось ни прочитать, ни отложить правки %1$@ (%2$@), поэтому изменения в нём не будут сохраняться. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>Не удалось прочитать правки %1$@, поэтому дубль открыт в записанном виде; правки сохранены как «%2$@». %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>Журнал событий %1$@ повреждён, поэтому записанное в нём (сцены, увеличения, указатель) не учитывается; ничего не сохраняется, пока вы не начнёте править. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>Файл не удаётся открыть как видео.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>Первый цвет светится из середины к последнему</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>Не удаётся создать папку %@.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>Не удалось создать папку.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>Кадр под указателем</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>Выделенная часть — то, что передаёт эта сцена</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Язык меню и элементов управления Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>Минимальный наезд автокадрирования на ваше лицо</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>Самые детальные края; при быстром движении возможен небольшой шлейф</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>Пресет, с которого начинается новый проект</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>Проект не может сделать это в текущем состоянии.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>В проекте не осталось номеров дублей.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>Пропорции изображения, которое передаёт камера. На iPhone 4:3 показывает больше сверху и снизу, чем 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>Запись, её правки и субтитры будут перемещены в корзину. Оттуда их можно восстановить. Экспортированные видео останутся на месте.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>Не удалось сформировать запрос к YouTube.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>Видео экрана «%1$@» заканчивается раньше, на %2$@ дубля: дальше в экспорте нет изображения экрана. Возможно, файл обрезан или повреждён.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>Сервер не ответил вовремя.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>Сервер перестал принимать трансляцию.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>Не удалось закодировать настройки.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>Окно настроек здесь недоступно.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>Меньшая строка под сообщением. Оставьте как есть, чтобы показать ваше имя и должность.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>Не удалось подготовить трансляцию.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>Трансляция завершится.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>Не удалось сохранить ключ трансляции в связке ключей. Вставьте его в поле «Ключ трансляции».</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>Записываемый дубль сначала будет остановлен и сохранён.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>Дубль ещё записывается.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>Дубль не является незавершённым.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>Дубль не завершился за 60 секунд; выход без него.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>Журнал событий дубля не указывает, что это за дубль.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>Папку дубля невозможно прочитать.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>Копия звука микрофона этого дубля повреждена, и создать новую из «program.mov» не удалось. Проверьте, что видео дубля на месте и читаются, и повторите попытку.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>В суфлёре уже есть другой сценарий. При замене этот текст будет перезаписан сценарием из Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">В суфлёре уже есть другой текст. Заменить его сценарием этого проекта?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>Суфлёр недоступен в этом окне</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">Суфлёр пока недоступен.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>Текст, публикуемый вместе с видео</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>Текст для озвучивания</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>Не удалось прочитать ленту обновлений: %1$@ Повторите попытку позже.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>Используемая версия</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>Используемая версия. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>Виртуальная камера ещё не установлена. Выберите «Установить камеру» в разделе «Виртуальная камера» на вкладке «Камера и звук» инспектора.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>Виртуальная камера выключится.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>Слова, показываемые на холсте. Return — новая строка.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>Зум панорамирует, чтобы курсор оставался в кадре</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>Зум зафиксирован на одной выбранной области</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Проект «%@» уже существует.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Применяется ко всем сценам. Выберите сцену на шкале времени, чтобы изменить только её.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Это также клавиши лазерной указки, поэтому при их удержании появляется лазер. Выберите другие здесь или на вкладке «Указатель».</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Эти сцены и настройки</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Эти настройки относятся к «%1$@». У других сцен свои.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Работают из любого приложения.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Толщина контура; 0 — без контура</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Этот аккаунт Drovik не может изменить этот проект.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Этот аккаунт YouTube не может вести прямые трансляции.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Этот аккаунт нужно переподключить в Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Эта сборка не подключена к серверу обновлений.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Эта копия Quorvane поставляется без плагина Stream Deck, поэтому устанавливать нечего.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>В этой среде нет меню камеры</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Размер файла — %@. Drovik принимает файлы до 2 GB. Экспортируйте версию поменьше в редакторе.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Этот фильм невозможно воспроизвести: он отсутствует или повреждён.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Эта страница пока недоступна.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Этот фрагмент пропускается при воспроизведении и экспорте. Чтобы изменить его, перетащите края на шкале времени.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Этот фрагмент пропускается. Щёлкните, чтобы выбрать, перетащите края, чтобы изменить, Backspace — восстановить</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Этот проект изменился в Drovik и сейчас не может быть запущен.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Тем временем этот проект изменился в Drovik. Обновите и повторите попытку.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>В этом проекте пока нет сцен.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">У этого проекта пока нет сценария</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Этот проект открыт</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Проект превысил бюджет кредитов Drovik.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Этот проект больше не открыт. Откройте его и отправьте материал снова.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Эта сцена</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>У этой сцены пока нет видео.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Камера и микрофон этой сцены: устройство, звук, фон, кадрирование и изображение</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>В этом дубле нет исходной дорожки экрана или камеры для монтажа.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">В этом рабочем пространстве пока нет видеопроектов.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Через Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Плотность</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Шкала времени</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Линейка шкалы времени</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Масштаб шкалы времени</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Таймер</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Цвет таймера</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Название</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Для захвата дисплея или окна</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Чтобы этот компьютер успевал, запись экрана «%@» с %@, а запись камеры с %@ сохраняли только каждый второй кадр.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Чтобы этот компьютер успевал, запись экрана «%@» с %@ сохраняла только каждый второй кадр.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>Кому: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Допуск</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Сверху</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Отступы сверху и снизу</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>Вверху по центру</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>Вверху слева</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>Вверху справа</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Вверх/вниз</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Касание</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Касания на самом телефоне не передаются на компьютер. Чтобы показывать касания, используйте «Дублирование».</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Расшифровать заново, заменив текущие субтитры</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Расшифровать дубль и вырезать слова-паразиты вроде «эм» и «э-э»</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Расшифровать дубль на этом компьютере, чтобы создать субтитры</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Расшифровка на этом компьютере…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Расшифровка</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Длительность перехода</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Переходы</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Переводы созданы ИИ и могут содержать ошибки.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Обрезка, зум и субтитры для ваших дублей</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Попробуйте другие слова или очистите поиск.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Попробуйте другие слова или покажите все статусы.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Попробовать случайные сочетающиеся цвета</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Выключить виртуальную камеру</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Включить виртуальную камеру</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Включите «Показывать субтитры в видео», чтобы увидеть стиль в предпросмотре.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Повернуть наложение вокруг его центра</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Автоматически включать виртуальную камеру, когда Zoom, Meet или Teams начинают её использовать</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Выключить виртуальную камеру</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Включить виртуальную камеру</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Звук компьютера, включённый во время записи, сразу попадает в трансляции; в записи он будет, только если был включён в начале дубля.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Введите или вставьте сценарий, который будете читать во время выступления</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Шрифт субтитров</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB-камера</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Отменить последнее действие (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Доступ по ссылке</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Вверх/вниз</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Обновить текущей конфигурацией</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Обновлено</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Обновления</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Загрузить и прикрепить</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Загрузить и оставить черновиком в Drovik, чтобы проверить позже</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Загрузить в Drovik и добавить в выбранное место</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Загрузить видео и сразу опубликовать в выбранных аккаунтах</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Загрузить видео и сохранить публикацию черновиком в Drovik</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Загрузить видео и запланировать публикацию в выбранных аккаунтах</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Загрузить видео в Drovik и прикрепить его к выбранному месту</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Загрузить только что экспортированное видео в аккаунты соцсетей через Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Загрузить этот дубль в аккаунты соцсетей через Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Загрузить этот дубль в аккаунты соцсетей через Drovik: опубликовать сейчас, запланировать или сохранить черновик</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Загрузить это видео в Drovik и прикрепить его к сцене или проекту</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Загрузка %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Загрузка…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>Использовать %1$@ в этой сцене</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Движение «%1$@» при приближении и отдалении</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>Использовать %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Использовать «Экран + камера»</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Использовать эту область</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Выбрать другой файл</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Светлое или тёмное оформление либо как на рабочем столе</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Использовать ключ трансляции</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Использовать токен</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Использовать своё изображение (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Текущие обои рабочего стола</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>Применить ко всем сценам</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>Использовать во всех сценах</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Использовать моё имя и должность</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Убрать один цвет</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Одно поле для всех краёв или отдельно слева/справа и сверху/снизу</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Плавно приближать и отдалять</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Быстро приближать и отдалять</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Использовать макет «%1$@» для этой сцены</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Используйте кнопку «Лазер» над предпросмотром, чтобы указывать на что-то; линии исчезают сами.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Использовать текущие обои рабочего стола</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Использовать эти настройки экрана во всех сценах</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Использовать этот звук во всех сценах</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Использовать эту камеру во всех сценах (у каждой остаются свои экран и звук)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Взять это изображение за основу нового</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Использовать это соотношение для холста</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Использовать этот экран во всех сценах</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Используются рекомендуемые настройки %1$@. Уменьшите битрейт, если канал отдачи медленный.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Как пользоваться</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Версия</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Версия %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>Версия %1$@ — самая новая.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>По вертикали</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Положение центра фиксированного зума по вертикали</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Вертикальный — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Видео</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Видеопроекты</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Видео воспроизводится через динамики, пока сцена на холсте. Его звук пока не попадает в записи и трансляции.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Виртуальная камера</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Кадрирование виртуальной камеры</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Виртуальная камера</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Виртуальная камера готова</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Доступ</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>Перейти на %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Словарь</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Голос</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Осциллограмма голоса</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Громкость</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>Ожидание захвата экрана</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>Ожидание браузера…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>Ждёт вас</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Обои</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Теплота</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Посмотреть запись в видеопроигрывателе по умолчанию</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Посмотреть этот дубль</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Водяной знак</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Водяной знак во всех сценах…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Водяные знаки</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Водяные знаки и логотипы, размещённые здесь, остаются поверх любой сцены и любого макета на холсте.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Начертание</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>С чего начинается новый проект</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Что нового</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>По завершении</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>При выходе в эфир</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Когда выйдет публикация (ваш часовой пояс)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Когда распознаватель слышит первый текст, в субтитрах используется второй. Только целые слова, без учёта регистра; можно несколько слов. Применяется к новым расшифровкам.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Куда идёт материал: весь проект или одна сцена</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Где таймер расположен на холсте</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Какая модель Pelmora создаёт результат; «Автоматически» позволяет Pelmora выбрать подходящую</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Какой подключённый iPhone или iPad захватывать</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>В каком углу находится окошко камеры</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>На каком дисплее находится область</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>С какой стороны камера</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Кто видит</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Весь проект</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Весь экран</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Широкоформатный — YouTube, большинство трансляций и звонков</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Ширина</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Ширина относительно кадра. Можно также перетащить угловой маркер в предпросмотре.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Ширина в соотношении, например 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Окно</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Окна запоминаются, пока остаются открытыми. Если приложение закрылось, выберите его окно снова.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>По словам</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Рабочее пространство</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Сохранить отдельный файл субтитров, который могут загрузить проигрыватели и YouTube</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Эту вкладку можно закрыть и вернуться в Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>У вас версия %1$@. Обновите её через менеджер пакетов или загрузите с %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>У вас версия %1$@. Обновите её через менеджер пакетов.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Нужна хотя бы одна сцена</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Вы вошли в YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>Аккаунт YouTube</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube не вернул данные трансляции.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube вернул ошибку %1$@.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>Срок входа в YouTube истёк. Войдите снова.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>Вход в YouTube не настроен в этой сборке.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Ваше имя</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Ваше имя · должность</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Ваше имя на плашке</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Ваша должность или компания под именем</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Ваши сцены и оформление будут заменены. Текущее состояние сохраняется как «%1$@».</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Не удалось прочитать настройки, поэтому Quorvane запущен с настройками по умолчанию. %@ оставлен как есть, а сделанные сейчас изменения не сохранятся.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Не удалось прочитать настройки, поэтому Quorvane запущен с настройками по умолчанию. Старый файл настроек сохранён в %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Ваш холст — %1$@. Переключите его на %2$@, чтобы ничего не обрезалось.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Ваш текст</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Ваша должность</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Ваш пользователь не может открыть камеру. Вступите в группу video (sudo usermod -aG video $USER), затем выйдите из системы и войдите снова.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Ваши</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Зум</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Приближать при щелчках</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Приблизьте, чтобы выбрать, какую часть экрана показывать.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Приблизить общий экран и держать так. Автозум по щелчкам продолжает работать поверх</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Размытие при зуме</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Масштабировать шкалу времени для более точного монтажа</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>камера</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>свёрнут</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>звук компьютера</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>пропущено: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>развёрнут</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Скруглённый</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>«Дублирование iPhone» недоступно на этом компьютере</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone или iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>Касания iPhone</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Идёт запись</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Открыт</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>опоздавшие кадры %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>микрофон</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>смещено</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>нет сохранённых сцен — откроется с текущими</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Этап</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>рендер %1$@ мс · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>экран</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>записьэкрана, урок</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Подпись</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>сервер ответил с кодом %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>ответ сервера не является лентой обновлений.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>эта сцена</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>Нельзя использовать «%1$@»: при размере %2$@ × %3$@ пикселей изображение слишком большое. Выберите изображение не больше %4$@ × %5$@ пикселей.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>Нельзя использовать «%1$@»: файл больше %2$@ МБ.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>Не удалось прочитать «%1$@».</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>«%1$@» содержит в «%2$@» число, которого не может быть ни у одного дубля.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>«%1$@» содержит значение неверного типа.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>«%1$@» обрезан или не является JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>«%1$@» отсутствует.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>«%1$@» слишком велик для дубля.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>«%1$@» — не обычный файл.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">«%1$@» этого дубля заканчивается на %2$@ с, раньше остального дубля (%3$@ с): дальше в экспортированном видео его нет. Файл обрезан — возможно, при записи или копировании.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>В «%1$@» используется макет «%2$@», в котором нет экрана. Источник выше будет использоваться при переключении на макет с экраном.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>Нельзя использовать «%@»: это не изображение, которое может прочитать Quorvane, или файл повреждён.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>Нельзя использовать «%@»: файл не читается. Проверьте, что он на месте и что у вас есть право его открыть.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>«%@» в «%@»</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>«%@» не является пресетом Quorvane.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>В папке дубля нет «screen.mov» и «camera.mov». Верните их туда, чтобы монтировать этот дубль.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">»: его сцены, настройки и дубли. Изменения сохраняются автоматически.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 мин</translation>
        </message>
    </context>
</TS>
