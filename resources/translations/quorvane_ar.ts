<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
            <translation> انقر لـ«جديد» و«فتح» و«حفظ باسم» والمزيد</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> تتلاشى الرسومات بعد %1$@ ث.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · يُرسل هذه المنطقة </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> حُفظ في %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> من أرصدة Pelmora.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> في هذا المشهد</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · مخصص</translation>
        </message>
        <message>
            <source>%1 fps</source>
            <translation>%1 إطار/ث</translation>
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
            <translation>%1$@ (يتعارض مع تبديل مساحات العمل في سطح المكتب)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + تغييرات غير مُودَعة</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>نسخة من %1$@</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ إطار/ث</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>يمنح %1$@ عنوان URL ومفتاحًا جديدين لكل بث مباشر. تبقى المفاتيح في حلقة المفاتيح لديك.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>تدرّج %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ عمودي</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>تخطيط %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">عدد الأسطر: %1$@. انقر سطرًا على المخطط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ في %2$@ تالف ولا يمكن إدراجه: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>بعض هذه المفاتيح (%1$@) يستخدمها تطبيق آخر. جرّب مفاتيح مختلفة.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ على %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>لا يعرض %1$@ إلا الفيديو الأفقي</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>خط %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ إطار/ث · مسارات منفصلة</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · انقطع الاتصال</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · تعذّر الاتصال</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · جاهز</translation>
        </message>
        <message>
            <source>%1$@ × %2$@</source>
            <translation>%1$@ × %2$@</translation>
        </message>
        <message>
            <source>%1$@ × %2$@ pt</source>
            <translation>%1$@ × %2$@ نقطة</translation>
        </message>
        <message>
            <source>%1$@ — %2$@</source>
            <translation>%1$@ — %2$@</translation>
        </message>
        <message>
            <source>%1$@ — click to use, right-click to edit</source>
            <translation>%1$@ — انقر للاستخدام، وانقر بالزر الأيمن للتعديل</translation>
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
            <translation>%1$@، %2$@</translation>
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
                <numerusform>%1$lld من %2$lld مشروع</numerusform>
                <numerusform>%1$lld من %2$lld مشروع</numerusform>
                <numerusform>%1$lld من %2$lld مشروعين</numerusform>
                <numerusform>%1$lld من %2$lld مشاريع</numerusform>
                <numerusform>%1$lld من %2$lld مشروعًا</numerusform>
                <numerusform>%1$lld من %2$lld مشروع</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ بايت</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d دقيقة</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>لا أسطر. انقر سطرًا على الخط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</numerusform>
                <numerusform>سطر واحد. انقر عليه على الخط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</numerusform>
                <numerusform>سطران. انقر أحدهما على الخط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</numerusform>
                <numerusform>%lld أسطر. انقر أحدها على الخط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</numerusform>
                <numerusform>%lld سطرًا. انقر أحدها على الخط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</numerusform>
                <numerusform>%lld سطر. انقر أحدها على الخط الزمني لتصحيح نصه. يمكن للتصدير أيضًا كتابة ملف ‎.srt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. اختر مفاتيح أخرى في الإعدادات ← الاختصارات والأتمتة.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. اختر مفاتيح أخرى في الإعدادات ← الاختصارات والأتمتة.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. اختر مفاتيح أخرى في الإعدادات ← الاختصارات والأتمتة.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. اختر مفاتيح أخرى في الإعدادات ← الاختصارات والأتمتة.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. اختر مفاتيح أخرى في الإعدادات ← الاختصارات والأتمتة.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. اختر مفاتيح أخرى في الإعدادات ← الاختصارات والأتمتة.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. أغلق التطبيق الذي يحجزها، ثم افتح Quorvane مجددًا.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. أغلق التطبيق الذي يحجزها، ثم افتح Quorvane مجددًا.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. أغلق التطبيق الذي يحجزها، ثم افتح Quorvane مجددًا.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. أغلق التطبيق الذي يحجزها، ثم افتح Quorvane مجددًا.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. أغلق التطبيق الذي يحجزها، ثم افتح Quorvane مجددًا.</numerusform>
                <numerusform>عدد هذه الاختصارات التي يحجزها تطبيق آخر: %lld. أغلق التطبيق الذي يحجزها، ثم افتح Quorvane مجددًا.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld بالمئة</numerusform>
                <numerusform>%lld بالمئة</numerusform>
                <numerusform>%lld بالمئة</numerusform>
                <numerusform>%lld بالمئة</numerusform>
                <numerusform>%lld بالمئة</numerusform>
                <numerusform>%lld بالمئة</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld مشروع</numerusform>
                <numerusform>مشروع واحد</numerusform>
                <numerusform>مشروعان</numerusform>
                <numerusform>%lld مشاريع</numerusform>
                <numerusform>%lld مشروعًا</numerusform>
                <numerusform>%lld مشروع</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld مشهد</numerusform>
                <numerusform>مشهد واحد</numerusform>
                <numerusform>مشهدان</numerusform>
                <numerusform>%lld مشاهد</numerusform>
                <numerusform>%lld مشهدًا</numerusform>
                <numerusform>%lld مشهد</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld لقطة</numerusform>
                <numerusform>لقطة واحدة</numerusform>
                <numerusform>لقطتان</numerusform>
                <numerusform>%lld لقطات</numerusform>
                <numerusform>%lld لقطة</numerusform>
                <numerusform>%lld لقطة</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 دقيقة</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>عند 0% يبقى الإطار الخارجي فقط — مناسب لتأطير شيء على الشاشة</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>بايت واحد</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">مشهد واحد</translation>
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
            <translation>2.5 ميغابت/ث</translation>
        </message>
        <message>
            <source>21:9</source>
            <translation>21:9</translation>
        </message>
        <message>
            <source>3.5 Mbps</source>
            <translation>3.5 ميغابت/ث</translation>
        </message>
        <message>
            <source>30 frames per second: standard for talks and calls</source>
            <translation>30 إطارًا في الثانية: المعيار للمحاضرات والمكالمات</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4.5 Mbps</source>
            <translation>4.5 ميغابت/ث</translation>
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
            <translation>6 ميغابت/ث</translation>
        </message>
        <message>
            <source>60 frames per second: smoother motion, bigger files</source>
            <translation>60 إطارًا في الثانية: حركة أنعم وملفات أكبر</translation>
        </message>
        <message>
            <source>9 Mbps</source>
            <translation>9 ميغابت/ث</translation>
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
            <translation>بطاقة عنوان بسيطة مكتوب عليها «الجزء 2»، بلون أزرق داكن</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>إعداد جديد</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>مقطوعة موسيقية تُشغَّل تحت الفيديو</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>اسم تجد به هذا التدرّج</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>اسم تجد به هذه الطبقة في القائمة</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>قد يقصّ الهاتف الصورة قبل وصولها إلى هنا. لعرض أوسع، أدِر الهاتف أفقيًا.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>صورة يبني عليها النموذج: إطار الفيديو عند مؤشر التشغيل، أو صورة صنعتها من قبل (لتغييرها)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>صورة توضع على الفيديو</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>يحفظ الإعداد المسبق كل المشاهد — التخطيطات والمواضع والطبقات وإعدادات الشاشة والشاشة والكاميرا — إضافةً إلى إعدادات المظهر والمقدّم. تحميل إعداد مسبق يستبدل مشاهدك؛ ويُحفظ ما كان لديك تلقائيًا أولًا.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>إعداد مسبق محفوظ</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>مقطع فيديو قصير يوضع على الفيديو</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>مزج ناعم تتوهج فيه الألوان الإضافية من الزوايا</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>انتقال ناعم بصوت هفيف</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>مؤثر صوتي أو صوت خلفية</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>تعليق صوتي يُقرأ من نصك</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>الذكاء الاصطناعي</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>الذكاء الاصطناعي (Pelmora)</translation>
        </message>
        <message>
            <source>About</source>
            <translation>حول</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>حول Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>لون التمييز</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>إمكانية الوصول</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>إمكانية الوصول · اختياري</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>الحسابات</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>إضافة</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>إضافة طبقة</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>إضافة مشهد</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>أضف صورة PNG أو JPEG أو SVG أو GIF متحركة إلى هذا المشهد.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>إضافة لون (حتى 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>أضف مستطيلًا أو مربعًا مستدير الزوايا أو شكلًا بيضاويًا — مفيد للإبراز والإطارات.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>إضافة تمويه خفيف أثناء التكبير لحركة أنعم</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>أضف مصطلحًا، مثل Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>أضف مربع نص إلى هذا المشهد. اسحبه في المعاينة لوضعه.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>أضف عنوانًا وجمهورًا، ثم انسخ Stream URL وStream key أدناه.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>إضافة علامة مائية…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>إضافة مقطع تكبير عند مؤشر التشغيل (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>إضافة عند مؤشر التشغيل</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>أضف شعارات أو نصًا أو فيديو متكررًا في الأعلى من تبويب الطبقات.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>إضافة دقيقة واحدة</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>أضف الحسابات أو أعد ربطها في Drovik؛ ستظهر هنا بعد التحديث.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>إضافة استبدال</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>أضف مفتاح Drovik API</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>أضف مفتاح Drovik API في الإعدادات</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">أضف مفتاح Drovik API في الإعدادات ← التواصل الاجتماعي لرؤية مشاريع الفيديو.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>أضف مفتاح Drovik API لترى مشاريع Reelyard هنا.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>أضف نصك في المفتش (المقدّم ← الملقّن). يتمرر هنا أثناء حديثك، تحت الكاميرا مباشرة.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>إضافة تكبير</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>الأصوات المضافة</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>بعد تسجيل لقطة، انقر «نشر…» بجانبها (أو في المكتبة) لرفعها وكتابة وصف واختيار الحسابات والنشر الآن أو الجدولة أو حفظ مسودة.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>أحرف كبيرة</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>كل الصور</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">كل الصور (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>كل المشاريع</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>كل الحالات</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>كل الفيديوهات</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>سماح</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>السماح مرة واحدة</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>السماح بمراقبة الإدخال…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>هل تسمح للروابط ببدء التسجيل أو البث المباشر أو تشغيل الكاميرا؟</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>اسمح بامتداد الكاميرا حتى تتمكن تطبيقات المكالمات من اختيار لوحتك ككاميرا ويب.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>مسموح</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>سماح…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>تسجيل الأصوات التي يشغّلها الحاسوب أيضًا، مثل الفيديوهات وتنبيهات التطبيقات</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>حفظ الترجمة أيضًا بصيغة ‎.srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>إرسال الأصوات التي يشغّلها الحاسوب أيضًا في هذا المشهد، مثل الفيديوهات وتنبيهات التطبيقات</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>السماح دائمًا</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>استخدام الواجهة الداكنة دائمًا</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>استخدام الواجهة الفاتحة دائمًا</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>الزاوية</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>التحريك</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>برنامج آخر يرسل إلى الكاميرا الافتراضية.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>أي لون تريده خلف اللوحة</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>أي شكل</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>أي شكل تكتبه</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>يمكن لأي شخص العثور على البث ومشاهدته</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>المظهر واللغة والتحديثات</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>منطقة</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>اطلب من Drovik إنتاج الفيديو النهائي. سيُطلب منك التأكيد أولًا</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>نسبة العرض إلى الارتفاع للفيديو المُصدَّر</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>في وقت محدد</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>الصوت</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>تأطير وجهي تلقائيًا</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>تكبير تلقائي</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>يستمر التكبير التلقائي والمؤشر في العمل داخل المنطقة المقصوصة.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>تلقائي</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>التكبير تلقائيًا نحو مكان النقر، ثم العودة بهدوء</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>بطاقة الغياب</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>رسالة الغياب</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>للخلف</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>سأعود بعد دقائق</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>العودة إلى المشاريع</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>العودة إلى كل المشاريع (Escape)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>العودة إلى الافتراضي</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>العودة إلى نسب التخطيط الأصلية</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>العودة إلى شكل الترجمة الأصلي</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>العودة إلى البداية</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>الخلفية</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>الخلفية: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>مربع خلفية</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>خلفية بشكل كبسولة</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>متوازن</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>حركة تكبير متوازنة</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>السلوك</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>الأفضل</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>«الأفضل» يتتبع الحواف بأكبر دقة لكنه يستهلك المزيد من وحدة معالجة الرسوميات</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>معدل البت</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>تمويه</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>تمويه الغرفة خلفك</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>يموّه أثناء التكبير والتحريك السريع، مثل كاميرا حقيقية.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>عريض</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>الحد</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>لون الحد</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>أسفل</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>أسفل الوسط</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>أسفل اليسار</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>أسفل اليمين</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>مربع</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>لون المربع</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>عتامة المربع</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>العلامة التجارية</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>لون العلامة التجارية لبطاقات الأسماء والطبقات الأخرى</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>السطوع</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>تقديم للأمام</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>إرجاع كلمات الحشو التي حُذفت</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>إرجاع أجزاء الصمت التي حُذفت</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>تصفّح كل لقطة سجّلتها</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>بُني في</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>دمج الترجمة في الفيديو</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>كابل</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>لن ترى تطبيقات المكالمات Quorvane Camera بعد الآن، ولن تبدأ خدمتها عند تسجيل الدخول. يمكنك تثبيتها مجددًا في أي وقت.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>إيقاع لو-فاي هادئ لدرس تعليمي، بدون غناء</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>الكاميرا والصوت</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>الكاميرا</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>نُقلت الكاميرا والشاشة</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>الكاميرا والميكروفون</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>حجم فقاعة الكاميرا كنسبة من الضلع القصير للإطار</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>التحكم في الكاميرا…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>ارتفاع الكاميرا</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>مظهر الكاميرا</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>نُقلت الكاميرا</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>الكاميرا غير مثبّتة</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>الكاميرا: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>الكاميرا فقط</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>موضع الكاميرا</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>خدمة الكاميرا لا تعمل</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>حصة الكاميرا</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>جانب الكاميرا</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>حجم الكاميرا</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>الكاميرا غير متاحة</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>عرض الكاميرا</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>تعذّر الوصول إلى Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>تعذّر الوصول إلى Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>تعذّر الوصول إلى YouTube: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>إلغاء</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>الترجمة</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>نمط الترجمة</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>الترجمة</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>التقاط iPhone أو iPad متصل بكابل USB</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>التقاط الشاشات والنوافذ وصوت النظام.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>الالتقاط لم يبدأ بعد. تحقق من إذن تسجيل الشاشة ومن المصدر.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>التقاط نافذة «انعكاس iPhone». تظهر النقرات كلمسات</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>يلتقط نافذة «انعكاس iPhone». تتحكم في الهاتف بالفأرة، لذا تظهر كل نقرة كلمسة.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>توسيط</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>التوسيط التلقائي</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>تغيير الخلفية</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>تغيير التخطيط</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>تغيير لون الطبقة</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>تغيير المشهد</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>تغيير الإعدادات</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>تغيير اللوحة</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>تغيير إعداد البث</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>تغيير المنطقة…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>تغييرها بالذكاء الاصطناعي…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>تغيير المنصة أو مفتاح البث أو الحساب</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>تغيير المشهد</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>تغيير تخطيط المشهد الواقع تحت مؤشر التشغيل</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>تغيير شكل اللوحة ليطابق %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>تغيير ألوان هذا التدرّج ونمطه وزاويته</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>تغيير…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>التحقق مجددًا</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>البحث عن تحديثات…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>التحقق من المفتاح وتحميل حساباتك الاجتماعية</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>التحقق من الرمز والاتصال</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>تحقق من هذا الإذن. يخبرك Quorvane بما يجب تغييره إن لم يمنحه هذا الحاسوب</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>تحقّق من الأذونات التي يملكها Quorvane على حاسوبك</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>جارٍ التحقق من الكاميرا…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">البحث عن التحديثات غير متاح بعد.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>اختر كاميرا</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>اختر شاشة</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>اختر صورة لتكون خلف اللوحة</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>اختر فيديو ليُشغَّل في المشهد</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>اختر نافذة</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>اختر صورة أو SVG أو GIF متحركة</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>اختيار صورة الخلفية</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>اختر الصيغة والدقة، ثم اعرض الفيديو المُحرَّر إلى ملف MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>اختر المنصة ومفتاح البث والجودة</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>اختر المنطقة الأقرب إليك وانقر Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>اختر وجهة البث واربط حسابك أو مفتاحك</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>مفتاح اللون (كروما)</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>دائرة</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>كلاسيكي — الشرائح والشاشات القديمة</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>التنظيف</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>تنقية الصوت</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>جارٍ تنقية الصوت…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>مسح</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>مسح عوامل التصفية</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>مسح البحث</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>انقر مقطعًا على المخطط الزمني لتعديله. اسحب الحواف لتغيير التوقيت. اسحب في مسار القصّ لإزالة جزء.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>لون النقرة</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>انقر أو اسحب لتحريك مؤشر التشغيل</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>حجم النقرة</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>نمط النقرة</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>انقر لتعديل هذه الطبقة؛ اسحب لتحريكها.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>انقر لتعديل هذا المشهد. اسحب حوافه لقصّه، أو اضغط Alt مع سحب حافته اليسرى لتغيير موضع بدايته. انقر بالزر الأيمن لتغيير التخطيط</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>انقر لتعديل هذا التكبير. اسحبه لتحريكه أو اسحب حوافه لتغيير توقيته</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>انقر للتعديل. اسحبه في المعاينة لتحريكه.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>انقر لتصحيح نص هذه الترجمة. اسحبها لتحريكها أو اسحب حوافها لتغيير توقيتها</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>انقر لاختيار كاميرا أخرى لـ«%1$@». يمكن لكل مشهد استخدام كاميرا مختلفة</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>انقر لاختيار شاشة أخرى</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>انقر لاختيار نافذة أخرى</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>انقر للتشغيل</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>النقرات</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>النقرات والحركة</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>تُرصد النقرات والمفاتيح عبر XInput 2. استخدم جلسة X11 يدعمها خادمها.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>النقرات والتكبير التلقائي والمؤشر وضغطات المفاتيح</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>إغلاق</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>إغلاق الإعداد والانتقال إلى الاستوديو (Return)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>إغلاق الإعداد الآن. يمكنك منح الأذونات لاحقًا (Return)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>إغلاق الملقّن</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>إغلاق المشغّل</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>إغلاق دون تغييرات</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>إغلاق دون تغيير المنطقة (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>إغلاق دون تصدير (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>إغلاق دون بدء البث (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>إغلاق دون نشر (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>إغلاق دون حفظ</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>طيّ جهاز التحكم</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>طيّ هذا القسم</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>اللون</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>اللون %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>شدة الألوان؛ 0% أبيض وأسود</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>لون الرسومات المرسومة بأداة الرسم (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>لون المربع خلف النص</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>لون نص الترجمة</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>لون إبراز النقرة</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>لون مؤشر الليزر</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>لون الحد حول الحروف</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>لون الحد حول الشاشة</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>لون نص المؤقت</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>لون الكلمات عند نطقها</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>الألوان</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>تمتزج الألوان على خط بالزاوية التي تختارها</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>أمر يُنفَّذ عند الانتهاء</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>أمر يُنفَّذ عند بدء التسجيل أو البث على الهواء</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>أمر، مثلًا notify-send "Off air"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>أمر، مثلًا notify-send "On air"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>مكتمل</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>اتصال</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>ربط %1$@</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>اربط %1$@ أولًا: سجّل الدخول أو الصق مفتاح البث</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>ربط Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>اربط Drovik لنشر لقطاتك أو جدولتها على حساباتك الاجتماعية</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>اربط منصة أولًا: انقر «بث» لإعدادها.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>صِل الجهاز بكابل، وافتح قفله، ثم اضغط «الوثوق».</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>اربط حسابك في Drovik أولًا. ينشر Quorvane عبر الحسابات الاجتماعية التي ربطتها في Drovik.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>اربط حسابك في Pelmora لصنع الصور ومقاطع الفيديو والتعليقات الصوتية والأصوات بنماذج الذكاء الاصطناعي لديه.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>اربط حساب Pelmora لاستخدام نماذج الذكاء الاصطناعي الخاصة به في المحرر</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>متصل</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>متصل باسم %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>متصل · %lld حساب</numerusform>
                <numerusform>متصل · حساب واحد</numerusform>
                <numerusform>متصل · حسابان</numerusform>
                <numerusform>متصل · %lld حسابات</numerusform>
                <numerusform>متصل · %lld حسابًا</numerusform>
                <numerusform>متصل · %lld حساب</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>جارٍ الاتصال</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>جارٍ الاتصال بـ %1$@… انقر للإلغاء (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>جارٍ الاتصال…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>متابعة</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>متابعة التسجيل (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>متابعة المؤقت</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>التباين</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>نسخ</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>انسخ Primary Stream key أدناه.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>انسخ Server URL وStream key أدناه. كل مفتاح يصلح لبث مباشر واحد.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>انسخ Stream URL وStream key أدناه. يظهران قبل الحدث المجدول بساعة واحدة كحد أقصى.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>نسخ العنوان</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>انسخ مفتاح البث والصقه أدناه.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>انسخ مفتاح البث أدناه. فعّل «Use a persistent stream key» لإعادة استخدامه.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>نسخ زوايا هذا المشهد وحدّه وقصّه ولونه إلى كل المشاهد</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>الزاوية</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>نصف قطر الزوايا</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>الزوايا</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>زوايا الشاشة المشتركة وحدّها وقصّها ولونها في هذا المشهد</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>الصحيح</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>تعذّر التقاط صوت النظام: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>تعذّر الالتقاط: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>تعذّر التحقق من التحديثات</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>تعذّر الاتصال بخادم العرض.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>تعذّر إنشاء المجلد %@.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>تعذّر تصدير الإعداد المسبق: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>تعذّر إنهاء اللقطة: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>تعذّر بدء البث المباشر: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>تعذّر تثبيت الإضافة</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>تعذّر تحميل هذا المشروع</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>تعذّر تحميل مشاريعك</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>تعذّر فتح %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>تعذّر فتح الإعداد المسبق «%@».</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>تعذّر فتح «%1$@»</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>تعذّر تشغيل الملف: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>تعذّر نشر %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>تعذّرت قراءة رد Drovik: قائمة المشاريع ليست كائنًا.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>تعذّرت قراءة رد Drovik: النص ليس JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>تعذّرت إعادة تسمية الإعداد المسبق: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>تعذّرت إعادة تسمية المشروع: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>تعذّر حفظ الإعداد المسبق: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>تعذّر حفظ المشروع: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>تعذّر بدء التسجيل: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>عدّ تنازلي</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>العدّ تنازليًا من المدة إلى الصفر، ثم عرض الوقت الإضافي</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>عدّ تصاعدي</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>العدّ تصاعديًا من الصفر</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>تقارير الأعطال</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>أنشئ حدثًا مباشرًا (أو «البث المباشر الآن») واختر «أداة بث خارجية».</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>أنشئ فيديو في Drovik وسيظهر هنا، جاهزًا للتسجيل له ولمشاهدته.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>إنشاء المشروع والتبديل إليه. يُحفظ المشروع الحالي أولًا</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>جارٍ إنشاء المنشور…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>القصّ</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>تقريب صورة الكاميرا</translation>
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
            <translation>المؤشر</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>حجم المؤشر</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>مخصص</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>مخصص (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>RTMP مخصص</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>لون مخصص</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>شكل مخصص</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>مخصص…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>قصّ</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>إزالة خلفية بلون موحّد، مثل الشاشة الخضراء، للحصول على أنظف الحواف</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>الانتقال مباشرة عند التكبير والتصغير</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>قصّ هذا المقدار من الأسفل — مفيد لإخفاء اللوحة السفلية</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>قصّ هذا المقدار من يسار الشاشة الملتقطة</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>قصّ هذا المقدار من يمين الشاشة الملتقطة</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>قصّ هذا المقدار من الأعلى — مفيد لإخفاء الشريط العلوي</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>عزلك وإظهار الخلفية من ورائك</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>المقاطع المحذوفة</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>داكن</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>افتراضي</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>النسب الافتراضية</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>النمط الافتراضي</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>حذف</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>حذف المشهد</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>حذف الترجمة</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>حذف الطبقة</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>حذف هذه الطبقة</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>حذف هذا المشهد</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>حذف هذه اللقطة؛ ستنتقل إلى سلة المهملات</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>حذف التكبير</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>صِف ما تريده</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>الوجهة</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>اكتشاف فترات التوقف الطويلة وحذفها</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>التشخيص</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>تعتيم كل شيء ما عدا ما حول المؤشر (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>اتجاه المزج: 0° من اليسار إلى اليمين، و90° من الأعلى إلى الأسفل</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>قطع الاتصال</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>فصل حسابك على YouTube عن Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>تجاهل</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>تجاهل هذه الرسالة</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>الشاشة</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>عرض الترجمة فوق الفيديو أثناء المعاينة</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>عرض اختصارات لوحة المفاتيح التي ضغطتها على الشاشة</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>عرض المفاتيح التي تضغطها على اللوحة</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>عدم السماح</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>تم</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>إنهاء التعديل</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>مسودة</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>مسودة الفيديو</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>اسحب مستطيلًا على الشاشة لتختار ما يُرسَل</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>اسحب عبر هذا المسار لحذف جزء من اللقطة</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>اسحب الكاميرا أو الشاشة في المعاينة لتحريكهما في هذا المشهد. انقر نقرًا مزدوجًا على أحدهما لإرجاعه.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>اسحب الكاميرا أو الشاشة أو الطبقات في المعاينة لوضعها. انقر نقرًا مزدوجًا على أحدها لإرجاعه.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>اسحب لاختيار المنطقة المراد إرسالها</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>اسحب لتحريك الكاميرا في هذا المشهد. انقر نقرًا مزدوجًا لإرجاعها.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>اسحب لتحريك الكاميرا. انقر نقرًا مزدوجًا لإرجاعها.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>اسحب لتحريك الشاشة في هذا المشهد. انقر نقرًا مزدوجًا لإرجاعها.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>اسحب لتحريك الشاشة. انقر نقرًا مزدوجًا لإرجاعها.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>اسحب لتغيير الحجم.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>رسم</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>الرسم والليزر</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>رسم إطار متقطع حول المنطقة على شاشتك لتعرف ما يراه المشاهدون. لا يراه المشاهدون أبدًا</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>رسم مربع مستدير الزوايا خلف النص ليُقرأ على أي خلفية</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>رسم إطار iPhone حول شاشة الهاتف</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>رسم حد حول الحروف</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>رسم الترجمة بشكل دائم على إطارات الفيديو</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>رسمها فوق الطبقات الأخرى</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>رسمها فوق الطبقة التي أمامها</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>رسمها تحت الطبقات الأخرى</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>رسمها تحت الطبقة التي خلفها</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>الرسم على الشاشة</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>الرسم على الشاشة</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>الرسم على الشاشة (Ctrl+Shift+D). Esc للإيقاف، وC للمسح.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>رسم مؤشر الفأرة في الفيديو</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>رسم مؤشر الفأرة على اللوحة</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>الرسم</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">الرسم على الشاشة غير متاح بعد.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>يتطلب الرسم على الشاشة جلسة X11، وجلسة سطح المكتب هذه ليست كذلك.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>تختفي الرسوم بعد هذه المدة من رسمها. أبدًا = تبقى حتى تمسحها أو تتوقف عن الرسم</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>إلقاء ظل ناعم تحت الشاشة لتبرز عن الخلفية</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>مفتاح Drovik API (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>لم يعثر Drovik على هذا المشروع أو المشهد.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>افتراضي Drovik</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>لم يقبل Drovik اللقطات المصوّرة لهذا المشهد.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>لم يقبل Drovik رابط اللقطات المصوّرة.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>لم يقبل Drovik مفتاح API الخاص بك</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>أعطى Drovik هذا المشروع أو المشهد معرّفًا لا يستطيع هذا التطبيق استخدامه.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>لم يُنهِ Drovik الفيديو النهائي بعد. هذه أحدث مسودة.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>ما زال Drovik ينتج هذا الفيديو.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>ينتظر Drovik مزيدًا من المدخلات منك</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>ينتظر Drovik تسجيلك</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>أعاد Drovik مشروعًا لا يستطيع هذا التطبيق قراءته.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>أعاد Drovik قائمة مشاريع غير متوقعة.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>سيعالج Drovik هذا المشروع الآن. قد يستهلك ذلك أرصدة Drovik.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>تكرار المشهد</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>المدة</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>تحتفظ كل لقطة بالشاشة والكاميرا والصوت في مسارات منفصلة، لتتمكن من إعادة تحريرها لاحقًا.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>نعومة الحواف</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>تحرير</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>تعديل الطبقة</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>تعديل المقطع المحدد على المخطط الزمني</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>تعديل «%1$@»…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>المحرر</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>تعديل…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>شكل بيضاوي</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>مساحة فارغة حول الصورة حتى لا تقصّها تطبيقات المكالمات</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>مساحة فارغة على الحافتين اليسرى واليمنى</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>مساحة فارغة على الحافتين العليا والسفلى</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>إنهاء البث المباشر (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>تكبير المؤشر ليتمكن المشاهدون من تتبعه</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>مسح كل ما رسمته (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc أو Ctrl+Shift+D أو النقر بالزر الأيمن للإيقاف</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc أو النقر بزر الفأرة الأيمن أو «تم» لإيقاف الليزر</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>كل المشاهد</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>توسيع جهاز التحكم</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>توسيع هذا القسم</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>شرح كيف يحصل Quorvane على إذن تسجيل الشاشة على سطح المكتب هذا</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>تصدير</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>تصدير الإعداد الحالي…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>لا تتضمن الإعدادات المسبقة المُصدَّرة أي جهاز، لذا تعمل على أي حاسوب. الصور والفيديوهات في الطبقات مرتبطة بموقع الملف.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>تم التصدير: «%1$@»</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>تم تصدير “%1$@”، لكنه غير مكتمل.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>فشل</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>سريع</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ملف</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>الملفات</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>التعبئة</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>لون التعبئة</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>عتامة التعبئة</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>حشو</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>تصفية المشاريع بالاسم</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>تصفية النوافذ حسب التطبيق أو العنوان</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>الفيديو النهائي</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>بحث</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>البحث عن المشاريع بالاسم أو الحالة</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>ابحث عن اللقطات بالاسم أو المشروع أو الكلمات في ترجمتها</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>أكمل تسجيل الدخول إلى Pelmora في متصفحك…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>ملاءمة لتطبيقات المكالمات</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>ملاءمة اللوحة لتطبيقات المكالمات: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>تصحيح الكلمات المعروضة في سطر الترجمة هذا</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>منطقة ثابتة</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>قلب الكاميرا أفقيًا، كالنظر في المرآة</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>التركيز X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>التركيز Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>التركيز عند البث المباشر</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>تتبّع المؤشر</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>الخط</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>حجم خط النص في الملقّن</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>اللقطات المصوّرة</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>وجهة اللقطات المصوّرة</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>لمنصة ملقّن بمرآة عاكسة.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>لوجهك على اللوحة</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>لصوتك</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>نسيان مفتاح Drovik API على هذا الحاسوب</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>نسيان رمز Pelmora على هذا الحاسوب (ألغِه في Pelmora ← Settings ← MCP لإيقافه في كل مكان)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>الصيغة</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>الإطار</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>معدل الإطارات</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>التأطير</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>التأطير لتطبيقات المكالمات</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>التأطير والخلفية والمؤشر ومظهر الكاميرا للقطة كاملة</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>للأمام</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>الإطار الكامل</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>الفجوة</translation>
        </message>
        <message>
            <source>General</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>إنشاء</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>إنشاء الترجمة من كلامك وتعديلها</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>إنشاء الترجمة</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>لطيف</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>اكتب أمرًا مع وسائطه، مثل أمر يفعّل وضع «عدم الإزعاج». يشغّله Quorvane مباشرة دون صدفة؛ ضع علامتي اقتباس مزدوجتين حول أي كلمة تحتوي على مسافات.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>منح كل مشاهد هذه اللقطة نفس الكاميرا والشاشة والهوامش والمواضع كهذا المشهد</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>إعطاء هذا المشهد اسمًا جديدًا</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>تسمية هذه اللقطة</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>تحريك المؤشر بانسيابية بين المواضع بدلًا من الاهتزاز</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>اختصارات لوحة المفاتيح العامة والتركيز وStream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>بدء البث المباشر</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>بث مباشر على %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>بث مباشر على %1$@ (Ctrl+Shift+L). انقر بالزر الأيمن لإعدادات البث</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>البث على الهواء عندما يفتح تطبيق مكالمات الكاميرا</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>حواف جيدة، متزامنة مع كل إطار</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>لم تمنح Google الوصول إلى YouTube.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>لم تُرجع Google رمز تسجيل الدخول.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>لم تستجب خدمة تسجيل الدخول من Google كما هو متوقع. حاول مجددًا.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>تدرّج</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>تدرّج %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>التدرّجات</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>امنح إذن %1$@. يعرض ما يجب تغييره على هذا الحاسوب</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>هالة</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>الوسوم</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>المسموع</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>حروف أثقل</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>ثقيل</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>الارتفاع</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>الارتفاع كنسبة من الإطار</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>جزء الارتفاع من النسبة، مثلًا 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>المساعدة</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>إخفاء</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>إخفاء %1$@</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>إخفاء العلامات المائية</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>إخفاء الكتابة العادية؛ وعرض تركيبات Ctrl وMeta وAlt والأسهم وReturn.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>إخفاء نافذة الملقّن</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>إخفاء الملقّن. لا يراه المشاهدون في كل الأحوال</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>إخفاء هذه الطبقة</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>معدل البت الأعلى يبدو أوضح لكنه يحتاج إلى اتصال رفع أسرع</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>الإبراز</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>إبراز النقرات</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>لون الإبراز</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>لون إبراز النقرات اليسرى</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>لون إبراز النقرات اليمنى</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>اضغط %1$@ مع السحب للإشارة إلى شيء — يتلاشى الخط تلقائيًا. يعمل في التطبيقات الأخرى أيضًا.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>اضغط Alt مطولًا للتكبير حيث يوجد المؤشر. يحتاج إلى إذن مراقبة الإدخال.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>اضغط هذه المفاتيح مع السحب للرسم بالليزر في أي تطبيق. أفلتها للإيقاف</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>اضغط هذه المفاتيح مع رقم من 1 إلى 9 للتبديل إلى ذلك المشهد — من أي تطبيق، أثناء التسجيل أو البث أو العرض. مفتاح Meta وحده يتعارض مع اختصارات مساحات العمل في سطح المكتب.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>تثبيت التكبير</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>تثبيت التكبير عند المؤشر  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>أفقي</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>الموضع الأفقي الذي يتمركز عليه التكبير الثابت</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>حجم فقاعة الكاميرا فوق الشاشة</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>حجم نص الترجمة</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>مقدار اختلاف الدرجة عن لون المفتاح مع بقاء إزالتها. ارفعه عند الإضاءة غير المتساوية.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>مقدار تكبير الشاشة بالتكبير التلقائي</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>مقدار تكبير الشاشة بهذا التكبير</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>سرعة تمرير النص</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>مدى تدرّج تلاشي الحافة، للشعر وتمويه الحركة</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>مدى تدرّج تلاشي حدودك في الخلفية</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>ارتفاع الترجمة مقيسًا من أسفل الفيديو</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>حجم إبراز النقرة</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>مدة بقاء كل إبراز للنقرة ظاهرًا</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>مدة بقاء كل خط ليزر قبل أن يتلاشى</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>مدة انتقالات المشاهد والتكبير</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>مدة تحريك تبديل المشاهد وتغييرات التخطيط</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>المدة المطلوبة للنتيجة؛ بعض النماذج تختار مدتها بنفسها</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>مدة عمل المؤقت. تسري التغييرات في المرة التالية التي تبدؤه فيها أو تعيد تشغيله</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>مستوى صوت الفيديو</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>مستوى هذا الصوت مقارنة بصوتك</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>عدد الصور التي ترسلها الكاميرا في الثانية</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>عدد البكسلات التي ترسلها الكاميرا. الأكثر أوضح، ويتطلب عملًا أكبر من حاسوبك</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>طريقة إبراز نقرات الفأرة في الفيديو</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>طريقة إبراز نقرات الفأرة على اللوحة</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>نسبة ارتفاع الإطار التي تملؤها الكاميرا</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>نسبة ارتفاع الإطار التي تملؤها الشاشة</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>نسبة عرض الإطار التي تملؤها الكاميرا</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>نسبة عرض الإطار التي تملؤها الشاشة</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>نسبة الارتفاع التي تأخذها الكاميرا؛ والباقي للشاشة</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>نسبة العرض التي تأخذها الكاميرا؛ والباقي للشاشة</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>مدى استدارة زوايا الشاشة</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>مدى استدارة زوايا الشاشة المشتركة</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>مدى شفافية الطبقة</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>مدى صلابة المربع</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>مدى صلابة الحد</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>شدة تمويه الغرفة خلفك</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>طريقة إبراز اللمسات على iPhone المنعكس</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>طريقة إبراز اللمسات على iPhone</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>طريقة تتبّع الترجمة لصوتك</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>طريقة ملاءمة اللوحة داخل إطار الكاميرا الذي تتوقعه تطبيقات المكالمات</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>طريقة كتابة الوقت</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>سُمك الحروف</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>كيفية السماح بتسجيل الشاشة</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>أقصى عرض للترجمة قبل أن تلتف إلى سطر آخر</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>إن تعذّرت قراءة الشاشة، فإن Quorvane يحتاج إلى جلسة X11.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>صورة</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>صورة / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>صورة أو GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">تأتي هنا الصور والمقاطع والتعليقات الصوتية والأصوات من Pelmora.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>استيراد…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>في Live Producer اختر Streaming software.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>في TikTok LIVE Producer أضف عنوانًا وفئة، ثم Save &amp; Go LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>في YouTube Studio اختر «إنشاء ← بث مباشر ← بث».</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>في أي تطبيق مكالمات</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>قيد التنفيذ</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>في المحرر، افتح تبويب الذكاء الاصطناعي: صِف ما تريده، واختر نموذجًا (أو دع Pelmora يختار)، ويمكنك البدء من الإطار عند مؤشر التشغيل. توضع الصور ومقاطع الفيديو على المشهد عند مؤشر التشغيل؛ وتبدأ التعليقات الصوتية والأصوات عند مؤشر التشغيل.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>في Creator Dashboard افتح Settings ← Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>تضمين صوت هذا الحاسوب</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>زيادة تباين الكاميرا أو تخفيفه</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>إزاحة داخلية</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>تثبيت</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>تثبيت الكاميرا</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>ثبّت OpenDeck، الذي يشغّل إضافات Stream Deck على Linux، وافتحه مرة واحدة، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>تثبيت إضافة Stream Deck</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>تثبيت إضافة Quorvane في تطبيق Stream Deck</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">ثبّت تطبيق Stream Deck من Elgato، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>ثبّت امتداد الكاميرا واضبط كيف ترى تطبيقات الاتصال لوحتك</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>ثبّت امتداد الكاميرا. سيخبرك Quorvane بما يحتاجه هذا الحاسوب لذلك</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>جارٍ تثبيت الكاميرا…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">تثبيت الإضافة غير متاح هنا.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>تثبيت…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>يبدأ عند مؤشر التشغيل ويُشغَّل مع صوتك.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>يوضع على المشهد عند مؤشر التشغيل. اسحبه ضمن طبقات المعاينة لتحريكه، أو قسّم المشهد لعرضه مدة أقصر.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>دمج هذا المشهد مع المشهد السابق</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>العودة إلى بداية النص</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>كاريوكي</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>الإبقاء على الحالي</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>إبقاؤها فوق كل مشهد، كعلامة مائية</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>إبقاؤها في المشهد المعروض على اللوحة فقط</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>أبقِ ذلك التبويب مفتوحًا، واضغط Go live هناك بمجرد أن يبدأ Quorvane البث.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>إبقاء المنطقة بشكل ثابت. «مطابقة اللوحة» تملأ اللوحة بلا أشرطة</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>إبقاء اللوحة مكبّرة على المؤشر حتى توقفه (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>الاحتفاظ بهذا التدرّج في قائمتك واستخدامه خلف اللوحة</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>يبقيك في المنتصف وبالحجم المناسب أثناء حركتك.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>لون المفتاح</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>اختصارات لوحة المفاتيح</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>المفاتيح التي تُضغط مع رقم لتبديل المشاهد</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>ضغطات المفاتيح</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>اللغة</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>اللغة المحكية في اللقطة، تُستخدم للتعرّف على الكلام</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>كاميرا الحاسوب المحمول</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>كبير</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>ليزر</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>مؤشر الليزر</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>تلاشي الليزر</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>مفاتيح الليزر</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>مؤشر الليزر: اسحب لرسم خطوط متوهجة تتلاشى. Esc للإيقاف</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>مؤشر الليزر: اسحب لرسم خطوط متوهجة تتلاشى. أو اضغط %@ مطولًا واسحب في أي وقت</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>تكلفة النتيجة الأخيرة </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>التخطيط</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>تخطيط المشهد المعروض على اللوحة ومواضعه وخلفيته وحركته</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>التخطيط والشاشة والكاميرا والصوت لكل مشهد موجودة في التبويبات على الجانب.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>معرفة المزيد</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>اتركه فارغًا للعودة إلى رقمه.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>يسار</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>النقر الأيسر</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>يسار/يمين</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>المدة</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>العدسة والتكبير</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>السماح لـ Quorvane برؤية ضغطات المفاتيح ومفتاح Alt</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>السماح للروابط بالتسجيل والبث المباشر وتشغيل الكاميرا دون سؤال</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>يتيح للتكبير التلقائي الاستجابة للكتابة والتكبير بضغط Alt مطولًا.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>المستوى</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>المكتبة</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>فاتح</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>تفتيح الشاشة المشتركة أو تعتيمها</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>الأخف على الحاسوب؛ الحواف أخشن</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>عرض السطر</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>خطّي</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>مباشر</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>مستوى الإدخال الحالي للميكروفون. اختر ميكروفونًا آخر من إعدادات الصوت في المفتش</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>البث المباشر غير مفعّل على قناة YouTube هذه بعد. فعّله في YouTube Studio (قد يستغرق ذلك 24 ساعة).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>بث مباشر مع Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>تحميل</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>تحميل إعداد مسبق</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>تحميل ملف ‎.qvPreset. يُحفظ إعدادك الحالي تلقائيًا أولًا.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>تحميل الكاميرا الافتراضية وتشغيل خدمتها؛ سيطلب سطح المكتب كلمة المرور مرة واحدة</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>تحميل حساباتك من Drovik مجددًا</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>تحميل حساباتك الاجتماعية المرتبطة من Drovik مجددًا</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>تحميل «%@»؟</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>جارٍ تحميل المشاريع</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">جارٍ تحميل المشاريع…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">المشروع المحلي: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>الشعار</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>أصبحت الشعارات والعلامات المائية طبقات الآن، لذا يمكنك سحبها إلى أي مكان واستخدام ملفات SVG أو GIF.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>الأطول أولاً</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>المظهر</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>البحث مجددًا عن كاميرات متصلة حديثًا</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>البحث عن الكاميرا الافتراضية مجددًا</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>تكرار</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>تكرار الحركة</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>مستوى أصوات الحاسوب في التصدير</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>مستوى صوتك في التصدير</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · يُحفظ في %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>صُنع لهذه اللقطة</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>إنشاء نسخة من هذه الطبقة</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>إنشاء نسخة من هذا المشهد</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>جعل الألوان أكثر حيوية أو أكثر هدوءًا</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>اصنع صورًا ومقاطع فيديو وتعليقات صوتية وأصواتًا بحسابك في Pelmora</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>جعل شكلها: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>اصنعه باستخدام Pelmora؛ يستهلك أرصدة Pelmora</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">شكل فقاعة الكاميرا: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">شكل فقاعة الكاميرا: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>اجعل فقاعة الكاميرا دائرة</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>اجعل فقاعة الكاميرا دائرة في هذا المشهد</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>اجعل فقاعة الكاميرا مربعًا مستدير الزوايا</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>اجعل فقاعة الكاميرا مربعًا مستدير الزوايا في هذا المشهد</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>اجعل فقاعة الكاميرا مربعًا</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>اجعل فقاعة الكاميرا مربعًا في هذا المشهد</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>جعل صورة الكاميرا أفتح أو أغمق</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>اصنع باستخدام Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>اصنع تدرّجك الخاص</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>إدارة الإعدادات المسبقة…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>الهامش</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>مطابقة اللوحة</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>اتباع مظهر سطح المكتب الفاتح أو الداكن</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>أنا والجمهور</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>متوسط</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>غالبًا ما تقصّ Meet وZoom وTeams صورة الكاميرا لتملأ مربعاتها. أبقِ الصورة في منتصف آمن بنسبة 4:3 أو أضف هوامش (معًا، أو يسار/يمين وأعلى/أسفل كلٌّ على حدة) حتى لا يُقصّ شيء مهم. يرى المشاهدون تمويهًا ناعمًا حيث يقع القصّ.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>مؤقت الاجتماع</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>دمج مع السابق</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>شبكي</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>الرسالة</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>الميكروفون</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>مستوى الميكروفون</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>الميكروفون مكتوم</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>الميكروفون المستخدم في هذا المشهد. يمكن لكل مشهد استخدام ميكروفون مختلف</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>أدنى تكبير</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>الدقائق فقط</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>مرآة</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>نص معكوس</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>الانعكاس</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>النموذج</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>أحادي المسافة</translation>
        </message>
        <message>
            <source>More</source>
            <translation>المزيد</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>إجراءات أخرى لهذه اللقطة</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>خيارات أخرى في الإعدادات</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>زيادة الفرق بين الفاتح والداكن أو تقليله</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>الحركة</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>تمويه الحركة</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>نقل لأسفل</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>نقل الطبقة</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>نقل المشهد</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>نقل لأعلى</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>مرّر المؤشر لمعاينة اللقطة؛ انقر لتشغيلها</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>النقل على اللوحة</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>تحريك المنظر المكبّر يسارًا أو يمينًا</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>تحريك المنظر المكبّر لأعلى أو لأسفل</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>نقل هذا المشهد إلى موضع أبكر في القائمة</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>نقل هذا المشهد إلى موضع لاحق في القائمة</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>نقل هذه اللقطة إلى سلة المهملات؟</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>نقل إلى سلة المهملات</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>نقل إلى سلة المهملات…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>نقل إلى مؤشر التشغيل</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>موسيقى</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>كتم</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>كتم الميكروفون في هذا المشهد</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>مكتوم في هذا المشهد</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>الاسم</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>بطاقة الاسم</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>بطاقة الاسم والملقّن ومؤقت الاجتماع</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>اسم لإعداد مسبق جديد من مشاهدك وإعداداتك الحالية</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>الأسماء والمصطلحات التي ينبغي أن يتوقعها المتعرّف على الكلام، مثل العلامات التجارية أو الأشخاص. تنطبق على النسخ الجديدة: أنشئ الترجمة مجددًا لتحديث الموجودة.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>يحتاج إلى صلاحية LIVE مع مفتاح بث (عادةً أكثر من 1000 متابع؛ وليس في كل المناطق).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>أبدًا</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>مشروع جديد</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>مشروع جديد…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>مشهد جديد</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>تدرّج جديد</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>اسم جديد للمشهد</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>مشهد جديد</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>مشهد جديد يبدأ كنسخة من المشهد المعروض على اللوحة</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>الأحدث أولاً</translation>
        </message>
        <message>
            <source>News</source>
            <translation>الأخبار</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>أخبار من فريق Quorvane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>التالي</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>أقرب موعد متاح</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>المشهد التالي (سهم لليمين)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>الخطوات التالية</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>التالية: اللقطة %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>لا توجد مشاريع Reelyard بعد</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>لم يُعثر على حسابات. اربط حساباتك الاجتماعية في Drovik، ثم حدّث.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>لم تُختر منطقة بعد</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>لم يُعثر على كاميرا</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>لم يُعثر على كاميرا.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>لم يُعثر على كاميرات. صِل كاميرا، ثم حدّث.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>لم يُعثر على شاشات. تحقق من إذن تسجيل الشاشة.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>لا يوجد ملف</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>لا يمكن إرسال أي iPhone أو iPad من هذا الكمبيوتر: فهو لا يملك «انعكاس iPhone» ولا يجد أي هاتف موصول بكابل. اختر الشاشة أو النافذة أو المنطقة لإرسال شاشة.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>لا يمكن إرسال أي iPhone أو iPad من هذا الكمبيوتر: فهو لا يملك «انعكاس iPhone» ولا يجد أي هاتف موصول بكابل. لا تزال الشاشة التي اخترتها سابقًا تُرسَل.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>لا يوجد ميكروفون</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>لم يُعثر على ميكروفون</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>لم يُعثر على ميكروفون.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>تعذّر فك ترميز أي صورة من الملف.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>لا توجد إعدادات مسبقة بعد. سمِّ إعدادك الحالي أعلاه واحفظه.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>لا توجد معاينة بعد</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>لا يوجد برنامج على هذا الحاسوب يفتحه. ثبّت xdg-utils (ومدير ملفات أو متصفح ويب)، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>لم يُعثر على مشاريع.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>لا توجد إعدادات مسبقة محفوظة بعد — احفظ واحدًا من قائمة المشاهد أولًا.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>لا يقبل أي خادم صوت Quorvane. شغّل PulseAudio أو PipeWire (systemctl --user start pipewire-pulse)، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>لا توجد لقطات أو ملفات مُصدَّرة في المشروع المرتبط بعد.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">لا توجد لقطات أو تصديرات في المشروع المحلي لهذا المشروع بعد.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>لا توجد لقطات بعد</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>لم يُنتَج أي فيديو بعد.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>لم يُفتح أي متصفح ويب على هذا الكمبيوتر. انسخ هذا العنوان في متصفح لتسجيل الدخول:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>لم يُعثر على نوافذ.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>لا توجد نوافذ تطابق «%1$@».</translation>
        </message>
        <message>
            <source>None</source>
            <translation>بلا</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>لم يُعثر على شيء</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>غير مرتبط بعد</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>لا توجد أرصدة Drovik كافية لبدء مرحلة ما بعد الإنتاج.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>لم يُسجَّل الدخول</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>لا شيء</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>لا نتائج مطابقة</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>لا شيء في هذا المشهد بعد. أضف نصًا أو شكلًا أو صورة أو GIF أو فيديو من الأعلى.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>حسنًا</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>على الهواء</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>الأقدم أولاً</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>في X11 يمكن لأي برنامج تسجيل الشاشة؛ لا يوجد إذن لمنحه. إن لم يبدأ الالتقاط، فتحقق من أن Quorvane يعمل على سطح المكتب الذي تعرضه.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>على الهواء</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>في instagram.com انقر «إنشاء ← بث مباشر» (يتطلب حسابًا احترافيًا).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>يُفعَّل عندما تختار «السماح دائمًا» لرابط. أوقفه ليُطرح عليك السؤال مجددًا.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>تشغيل: تبقى فوق كل مشهد، كعلامة مائية. إيقاف: تخص هذا المشهد فقط.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>لوحة واحدة. أي مزيج، في الوقت نفسه.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>ظل ناعم تحت النص فقط</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>أنا فقط</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>«أنا فقط» يُبقي المؤقت خارج التسجيلات والبث. «أنا والجمهور» يرسمه على اللوحة</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>في هذا المشهد فقط</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>يمكن لمن لديهم الرابط فقط المشاهدة</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>لا يمكن البث إلا إلى عناوين خوادم rtmp://‎ وrtmps://‎.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>لا يمكن فتح إلا عناوين الويب (http أو https).</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>أنت فقط من يمكنه مشاهدة البث</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>العتامة</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>فتح</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>فتح %1$@ في المحرر</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>فتح %1$@ في متصفحك لنسخ عنوان البث ومفتاحه</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>فتح Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>فتح إعدادات Drovik</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>فتح Drovik لإنشاء مفتاح API</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>فتح Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>فتح LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>فتح Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>فتح Pelmora لإنشاء رمز</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>فتح مشروع</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>فتح مشروع…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>المشاريع الأخيرة</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>فتح مجلد التسجيلات</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>فتح Reelyard في المتصفح</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>فتح Reelyard في المتصفح</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>فتح Reelyard على موقع Drovik</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>فتح الإعدادات (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>فتح إعدادات التواصل الاجتماعي…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>فتح TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>فتح لوحة تحكم Twitch</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>فتح YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>فتح مشروع Quorvane لمشروع Drovik هذا، وتحميل النص، والانتقال إلى الاستوديو</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>فتح «انعكاس iPhone»</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>فتح في المتصفح</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>فتح في المشغّل الافتراضي</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>فتح في Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>فتح صفحة البث المباشر</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>فتح مجلد التسجيلات</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>فتح موقع Drovik</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>فتح المجلد الذي يحوي سجلات الأعطال والتشخيص</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>فتح مجلد التسجيلات في مدير الملفات</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>فتح ملف الفيديو في متصفح الويب</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>فتح هذا المشروع</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>فتح هذا المشروع على موقع Drovik في %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">فتح المشروع المحلي لهذا المشروع، ووضع نصه في الملقّن، والانتقال إلى الاستوديو</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>فتح هذه اللقطة في المحرر</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>فتح هذه اللقطة في المحرر لقصّها وتكبيرها وإضافة الترجمة</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>فتح بثك المباشر في المتصفح</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>جارٍ فتح %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>يفتح %@ في متصفحك</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>يفتح Pelmora في متصفحك لتسجيل الدخول والسماح لـ Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>يفتح إعدادات رموز Pelmora في متصفحك</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>يفتح المشروع</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>اختياري: النقرات وضغطات المفاتيح والتكبير بـ Alt وEsc أثناء الرسم</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>أو شغّل أي شيء بروابط مثل quorvane://record و/scene/2 و/draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>ترتيب اللقطات</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>الأصلي</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>الحد</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>حد حول الشاشة؛ 0 = بلا حد</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>لون الحد</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>عرض الحد</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>دقة الإخراج. يستغرق 4K وقتًا أطول وينتج ملفات أكبر</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>المخرجات</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>نص الطبقة</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>الطبقات</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>الحشوة</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>لصق</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>لصق مفتاح بث من YouTube Studio بدلًا من تسجيل الدخول</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>الصق رمزًا أنشأته في Pelmora ← Settings ← MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>لصق من %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>لصق من الحافظة. تذهب عناوين URL إلى «عنوان URL للبث»، وأي شيء آخر إلى المفتاح</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>الصق مفتاح API من Drovik ← Account ← API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>الصق عنوان URL للخادم ومفتاح البث من منصتك أو خادم الوسائط.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>الصق الرمز من Pelmora ← Settings ← MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>إيقاف مؤقت</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>إيقاف التسجيل مؤقتًا</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>إيقاف التشغيل مؤقتًا (Space)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>إيقاف التسجيل مؤقتًا دون إنهاء اللقطة (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>إيقاف النص مؤقتًا (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>إيقاف المؤقت مؤقتًا</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>متوقف مؤقتًا</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>رمز Pelmora (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>القلم</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>تلاشي القلم</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>طبقة الأداء</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>طبقة الأداء</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>الأذونات</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>إطار الهاتف</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>اختر شعارًا أو صورة (PNG، SVG…) تبقى فوق كل مشهد طوال التسجيل أو البث.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>اختر شعارًا يبقى فوق كل مشهد. عدّله في تبويب الطبقات.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>اختر منصة</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>اختر منصة واضبط جودة البث</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">اختر مشروعًا أولًا</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">اختر لقطة أو تصديرًا أولًا</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>اختر لقطة لتحريرها</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>الالتقاط من الكاميرا</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>اخترها مرة واحدة. كل ما على لوحتك — الشاشة والكاميرا والتكبير وتبديل المشاهد — هو ما تراه المكالمة، دون خطوة مشاركة الشاشة.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>شكل الصورة</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>وضعها على اللقطة مجددًا، عند مؤشر التشغيل</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>وضع هذه النتيجة أو تغييرها أو حذفها</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>لون موحّد #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>لون موحّد</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>تشغيل</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>تشغيل (Space)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>تشغيل / إيقاف مؤقت  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>تشغيل ملف فيديو (MOV، MP4…) داخل هذا المشهد. يُشغَّل طالما المشهد على اللوحة.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>التشغيل من البداية</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>تشغيل في المكالمة</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>تشغيل أو إيقاف مؤقت (Space)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>تشغيل GIF مرارًا؛ عند الإيقاف يتوقف عند الإطار الأخير</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>تشغيل اللقطة المُحرَّرة (Space)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>تشغيل هذه اللقطة عبر الكاميرا الافتراضية، كأنك على الهواء</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>جارٍ تشغيل %1$@ في المكالمة</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>تشغيل التحرير يحتاج إلى مشغّل المحرر، وهو غير موجود في هذا الإصدار بعد؛ حرّك مؤشر التشغيل لرؤية إطار</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>يشغّل اللقطة الأصلية عبر الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>الإضافة</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>المؤشر</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>الموضع</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>النشر في</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>النشر الآن</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>انشر الآن…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>النشر على %1$@ في %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>النشر على %lld حساب الآن؟</numerusform>
                <numerusform>النشر على حساب واحد الآن؟</numerusform>
                <numerusform>النشر على حسابين الآن؟</numerusform>
                <numerusform>النشر على %lld حسابات الآن؟</numerusform>
                <numerusform>النشر على %lld حسابًا الآن؟</numerusform>
                <numerusform>النشر على %lld حساب الآن؟</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>النشر على وسائل التواصل…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>النشر على وسائل التواصل</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>النشر</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>نشر…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>المقدّم</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>إعداد مسبق</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>اسم الإعداد المسبق</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>الإعدادات المسبقة</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>الإعدادات المسبقة والتشخيص</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>الإعدادات المسبقة (*.qvPreset);;كل الملفات (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>الإعدادات المسبقة: احفظ كل مشاهدك وإعداداتك، أو حمّل مجموعة محفوظة</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>المعاينات صور ثابتة تُلتقط عند فتح هذه القائمة.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>السابق</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>المشهد السابق (سهم لليسار)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>خاص</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>البرنامج</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>معاينة البرنامج</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>المشروع</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>اسم المشروع</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">المشروع «</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>المشروع «%1$@»: مشاهده وإعداداته ولقطاته. تُحفظ التغييرات تلقائيًا.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>المشروع: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>المشاريع</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>الملقّن</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>عام</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>انشر في تاريخ ووقت تختارهما</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>انشر فورًا على الحسابات المختارة</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>نبضة</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>ضعه في أقرب موعد نشر متاح لكل حساب كما حُدّد في Drovik</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>وضعها في منتصف الإطار</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>إرجاع الكاميرا والشاشة إلى حيث يضعهما التخطيط</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>إرجاع الكاميرا والشاشة إلى حيث يضعهما التخطيط في هذا المشهد</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>وضع نص التعليق الصوتي لكل مشهد في الملقّن</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>وضع النص على مربع</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>وضع المؤقت على خلفية داكنة مستديرة الزوايا ليبقى مقروءًا</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">وضع نص هذا المشروع في الملقّن</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>ضع نفسك على اللوحة، مع صوت نقي.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>الجودة</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>في قائمة الانتظار</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>حركة تكبير سريعة وحادة</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>إنهاء</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>إنهاء Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>إنهاء Quorvane. يتابع الإعداد من حيث توقف في المرة القادمة (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>إنهاء Quorvane؟</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>إنهاء Quorvane وإعادة فتحه باللغة الجديدة</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>أغلق تطبيق Stream Deck وأعد فتحه. ستجد إجراءات Quorvane في قائمته.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>يتوفر Quorvane %1$@</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>كاميرا Quorvane</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>تعذّر تشغيل Quorvane مجددًا. أغلقه وافتحه بنفسك.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>ينشئ Quorvane البث ويبدأ على الهواء بمجرد وصول الفيديو. وينتهي عندما تتوقف.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>انتهى Quorvane بشكل غير متوقع في آخر مرة عمل فيها. حُفظ سجل الانهيار في %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>يتبع Quorvane لغة نظامك ما لم تختر لغة هنا. يسري التغيير عند إعادة فتح التطبيق.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane محدّث</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>لا يستخدم Quorvane هذه إلا أثناء فتحه. لا يغادر شيء هذا الحاسوب ما لم تبث.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>يقرأ Quorvane الشاشة عبر X11. سجّل الخروج واختر جلسة X11 (Xorg) في شاشة تسجيل الدخول.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>بدأ Quorvane بإعداداته الافتراضية: %@ ليس ملف إعدادات. تُرك كما هو، ولن تُحفظ التغييرات التي تُجرى الآن.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>توقف Quorvane أثناء تسجيل %@. استُعيدت اللقطة بالقدر الذي كُتب منها، وهي مدرجة مع لقطات المشروع.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>يستخدم Quorvane خدمة Drovik للنشر على الحسابات الاجتماعية التي ربطتها هناك (YouTube وInstagram وTikTok وLinkedIn وX وغيرها). أنشئ مفتاح API في Drovik ضمن Account ← API Keys. يُحفظ المفتاح في حلقة المفاتيح لديك.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>يستخدم Quorvane نماذج الذكاء الاصطناعي في حسابك على Pelmora لصنع الصور ومقاطع الفيديو والتعليقات الصوتية والأصوات للقطاتك. تستهلك عمليات الإنشاء أرصدة Pelmora. يُنشئ تسجيل الدخول رمزًا لـ Quorvane يمكنك رؤيته وإلغاؤه في Pelmora ← Settings ← MCP؛ ويُحفظ في حلقة المفاتيح لديك.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>تسجيل</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>شعاعي</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>ارفعه إن بقيت أجزاء من الغرفة (مسند كرسي، مصباح) في الصورة معك</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>نسب بين 1:4 و4:1. يحتفظ الضلع القصير بإعداد 1080p أو 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>قراءة لون الخلفية من الزاويتين العلويتين لصورة الكاميرا</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>جاهز</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>مُوصى به</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>«مُوصى به» يتبع الحدود المنشورة لكل منصة.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>أعد ربط هذا الحساب في Drovik للنشر عليه</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>تسجيل</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>تسجيل / إيقاف</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>سجّل لقطة في الاستوديو أولًا.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>التسجيل لهذا المشروع</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>سجّل لهذا المشروع لربط مشروع Quorvane به. ستظهر هنا لقطاته وملفاته المُصدَّرة.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">سجّل لهذا المشروع لرؤية لقطاته هنا.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>التسجيل بدقة 1080p: جودة رائعة وملفات أصغر</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>التسجيل بدقة 4K: الأوضح، لكن الملفات أكبر والعمل على حاسوبك أكثر</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>تسجيل صوت النظام</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>التسجيل</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>التسجيل يعمل الآن. الكاميرا الافتراضية تحتاج إلى الخطوة 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>تُحفظ التسجيلات في %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>إعادة</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>إعادة آخر تعديل تم التراجع عنه (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>تحديث</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>تحديث الحسابات</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>تحديث المصادر</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>إعادة إنشاء الترجمة</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>أعد إنشاء الترجمة لتوقيت الحركة مع كل كلمة؛ وحتى ذلك الحين تتوزع الكلمات بالتساوي.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>عادي</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>إعادة تحميل مشاريع Reelyard من Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>جهاز التحكم</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>إزالة</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>إزالة الكاميرا</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>إزالة الطبقة</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>إزالة كل الهوامش</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>إزالة كلمات الحشو</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>إزالة الصمت</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>إزالة الصمت وكلمات الحشو وموازنة الصوت</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>إزالة الصوت</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>هل تريد إزالة الكاميرا الافتراضية؟</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>إزالة سطر الترجمة هذا (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>إزالة هذا القصّ ليُشغَّل الجزء مجددًا</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>إزالة هذه الطبقة</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>إزالة هذا الاستبدال</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>إزالة هذا المصطلح</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>إزالة مقطع التكبير هذا (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>إعادة تسمية</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>إعادة تسمية المشروع</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>إعادة تسمية المشهد</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>إعادة تسمية الإعداد المسبق</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>إعادة تسمية المشهد</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>إعادة تسمية اللقطة</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>إعادة تسمية المشروع ومجلد لقطاته</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>إعادة تسمية هذا الإعداد المسبق أو تحديثه أو إظهاره أو حذفه</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>إعادة تسمية…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>عرض ملف MP4 في مجلد Exports الخاص بالمشروع (Return)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>العرض يحتاج إلى أداة التصدير في المحرر، وهي غير موجودة في هذا الإصدار بعد</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>إعادة الفتح الآن</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>أعد فتح Quorvane لتغيير اللغة.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>استبدال</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>هل تريد استبدال نص الملقّن؟</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">استبدال نص الملقّن؟</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>استبدال مشاهدك ومظهرك بهذا الإعداد المسبق (يُحفظ إعدادك الحالي تلقائيًا أولًا)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>الاستبدالات</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>استبدال…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>إعادة تعيين</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>إعادة تعيين مواضع الكاميرا والشاشة</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>إعادة تعيين المواضع</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>تغيير حجم الطبقة</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>الدقة</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>الدقة ومعدل الإطارات والصوت ومكان حفظ اللقطات</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>إعادة التشغيل</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>إعادة تشغيل الفيديو من البداية</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>استعادة</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>استعادة هذا الجزء</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>استئناف</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>استئناف التسجيل</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>إعادة التقاط المعاينات والبحث عن شاشات ونوافذ وأجهزة جديدة</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>إظهار اللقطة المحفوظة في مدير الملفات</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>إظهار ملف الفيديو في مدير الملفات</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>يمين</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>النقر الأيمن</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>حلقة</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>تموّج</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>التدوير</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>مستدير الزوايا</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>استدارة زوايا المربع</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>استدارة زوايا لوحة الكاميرا</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>استدارة زوايا الكاميرا</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>استدارة الزوايا</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>مرشح الهدير، وإبراز الحضور، وبوابة الضوضاء، وضغط لطيف.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>قيد التشغيل</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S للتقسيم · Z لإضافة تكبير · Backspace للحذف · Space للتشغيل</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>بث جارٍ</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>منتصف آمن (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>مثل هذا الحاسوب</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>نفس الميكروفون والكتم وصوت الحاسوب في كل المشاهد (يحتفظ كل مشهد بشاشته وكاميرته)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>متساوٍ على كل الحواف</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>بلا زوائد</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>التشبّع</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>حفظ</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>حفظ المشروع</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>حفظ المشروع باسم</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>حفظ المشروع باسم…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>حفظ المشاهد كإعداد مسبق…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>حفظ كل المشاهد والمظهر في ملف ‎.qvPreset يمكنك مشاركته أو الاحتفاظ به كنسخة احتياطية</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>حفظ كل مشاهدك وإعداداتك كإعداد مسبق بهذا الاسم</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>حفظ واستخدام</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>حفظ كمسودة</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>حفظ الحالي</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>حفظ المسودة</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>حفظ الإعداد المسبق</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>حفظ المشروع الحالي وفتح «%1»</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>حفظ هذه المشاهد والإعدادات كمشروع جديد والتبديل إليه</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>احفظ الإعدادات المسبقة لمشاهدك وحمّلها وشاركها؛ لون العلامة والتشخيص</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>حُفظ %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>حُفظ كمسودة في Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>محفوظ في حلقة المفاتيح لديك، لذا يكفي في المرة القادمة نقرة واحدة.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>الإعدادات المسبقة المحفوظة</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>مكان الحفظ</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>يحفظ كل مشهد بتخطيطه وطبقاته وشاشته وكاميرته، إضافةً إلى إعدادات المظهر.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>جارٍ الحفظ</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>جارٍ حفظ اللقطة…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>جارٍ حفظ اللقطة الأخيرة…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>جارٍ حفظ اللقطة…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>المشهد</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>المشهد %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>المشهد %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>مفاتيح المشاهد</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>تخطيط المشهد</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>يتحرك تبديل المشاهد وتغييرات التخطيط خلال هذه المدة.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>يُحفظ تبديل المشاهد والتحريك والتكبير والنقرات مع كل لقطة</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>يصبح تبديل المشاهد والتكبير والنقرات من اللقطة الحية مقاطع قابلة للتحرير.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>المشاهد</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>المشاهد 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>المشاهد: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>جدولة</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>الجدولة في %1$@؟</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>الجدولة في الفترة الشاغرة التالية لكل حساب؟</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>مجدول في %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>مجدول في الفترة الشاغرة التالية.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>جدولة…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>الشاشة</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>الشاشة + الكاميرا</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>تسجيل الشاشة</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>يحتاج التقاط الشاشة إلى جلسة X11. جلسات Wayland غير مدعومة بعد: سجّل الدخول بجلسة X11، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>توقف التقاط الشاشة: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>ارتفاع الشاشة</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>نُقلت الشاشة</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>الشاشة فقط</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>تسجيل الشاشة</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>عرض الشاشة</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>التمرير</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>البحث في المشاريع</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>البحث في اللقطات وما قيل فيها</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>البحث في النوافذ</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>السطر الثاني</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>مفتاح سري من %1$@. يُحفظ في حلقة المفاتيح لديك. لا تشاركه أبدًا</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>معرفة ما إذا كان إصدار أحدث من Quorvane متاحًا</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>عرض المنشور في Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>تحديد منطقة…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>تحديد الشاشة بالكامل</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>المحدد: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>التحديد</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>شبه عريض</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>إرجاع للخلف</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>إرسال النص إلى الملقّن</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>إرسال شاشة كاملة</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>إرسال %1$@ بالكامل</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>إرسال شاشة iPhone أو iPad</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>إرسال نافذة تطبيق واحدة، أينما تحركت</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>إرسال جزء فقط من شاشة ترسمه بنفسك</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>إرسال هذه المنطقة فقط (Return)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>إرسال هذه النافذة فقط: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>إرسال اللوحة إلى Zoom وMeet وTeams وتطبيقات المكالمات الأخرى ككاميرا ويب (Ctrl+Shift+V). انقر بالزر الأيمن للتأطير</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>إرسال اللوحة إلى تطبيقات المكالمات ككاميرا ويب (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>إرسال الشاشة نفسها في كل المشاهد (يحتفظ كل مشهد بكاميرته)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">الإرسال إلى</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>إرسال إلى Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>إرسال إلى Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>جارٍ الإرسال إلى Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">جارٍ الإرسال…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>أُرسل إلى %lld حساب.</numerusform>
                <numerusform>أُرسل إلى حساب واحد.</numerusform>
                <numerusform>أُرسل إلى حسابين.</numerusform>
                <numerusform>أُرسل إلى %lld حسابات.</numerusform>
                <numerusform>أُرسل إلى %lld حسابًا.</numerusform>
                <numerusform>أُرسل إلى %lld حساب.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">أُرسل إلى Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>افصل بفواصل أو مسافات؛ الرمز # اختياري</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>بزوائد</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>عنوان الخادم من %1$@، يبدأ عادةً بـ rtmp://‎ أو rtmps://‎</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>تعيين</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>إعداد منصة وبدء البث المباشر (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>أعدّه مرة واحدة. سجّل واعرض من اللوحة نفسها.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>إعداد المشاهد والتسجيل والبث المباشر</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>الإعداد · اكتمل %1$@ من 3</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>إعداد…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>الإعدادات</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">الإعدادات غير متاحة بعد.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>الإعدادات ← الذكاء الاصطناعي (Pelmora)، حيث يمكنك أيضًا لصق رمز</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>الإعدادات…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>ظل</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>الشكل</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>مشاركة</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>إزاحة تأطير الكاميرا يسارًا أو يمينًا</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>إزاحة تأطير الكاميرا لأعلى أو لأسفل</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>إزاحة الصورة نحو البرتقالي الدافئ أو الأزرق البارد</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>الاختصارات والأتمتة</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>الاختصارات فقط</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>إظهار</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>إظهار %1$@</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>إظهار مجلد التشخيص</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>إظهار مجلد الإعدادات المسبقة</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>إظهار العلامات المائية</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>إظهار جهاز تحكم عائم للمشاهد والتسجيل. لا يراه المشاهدون أبدًا</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>إظهار نبضة مرئية حيثما نقرت</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>إظهار كل %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>إظهار الترجمة في الفيديو</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>إظهار المؤشر</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>إظهار عدد أقل من %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>إظهار المجلد</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>إظهار معدل الإطارات والتوقيت فوق المعاينة. لا يُسجَّل أبدًا</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>الإظهار في مشهد «الكاميرا فقط»</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>إظهار في مدير الملفات</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>إظهار في المجلد</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>إظهار ضغطات المفاتيح</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>عرض أقل</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>عرض المزيد</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>الإظهار في كل مشهد</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>الإظهار في كل مشهد</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>إظهار الطبقة أو إخفاؤها</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>إظهار أو إخفاء العلامات المائية والطبقات التي تبقى في كل مشهد</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>إظهار الإطار على الشاشة</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>عرض المشاريع ذات حالة واحدة</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>إظهار تخطيط %1$@ لهذا الجزء من اللقطة</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">إظهار فقاعة الكاميرا بشكل: %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>اعرض فقاعة الكاميرا دائرة</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>اعرض فقاعة الكاميرا مربعًا مستدير الزوايا</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>اعرض فقاعة الكاميرا مربعًا</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>إظهار الكاميرا كما هي تمامًا</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>إظهار الترجمة بأحرف كبيرة</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>إظهار الفيلم المُصدَّر في مدير الملفات</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>إظهار جهاز التحكم كاملًا مع معاينات المشاهد</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>إظهار الاسم والمسمى من تبويب المقدّم</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>إظهار بطاقة الاسم عندما يكون تخطيط «الكاميرا فقط» على اللوحة</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>إظهار جهاز التحكم أثناء البث على الهواء</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>اعرض النص في نافذة عائمة أسفل الكاميرا. لا يراها المشاهدون أبدًا</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>إظهار لقطات مشروع واحد</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>إظهار هذه الطبقة</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>إظهار اسمك ومسماك (المحددين في تبويب المقدّم) في الأسفل</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>تظهر ككاميرا في أي تطبيق مكالمات</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>تصغير الكاميرا داخل الإطار لتظهر الخلفية حولها</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>تصغير الكاميرا داخل الإطار لتظهر الخلفية حولها؛ ثم يمكنك سحبها</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>تصغير جهاز التحكم إلى كبسولة مدمجة</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>جنبًا إلى جنب</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>الحشوة الجانبية</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>سجّل الدخول مرة واحدة ويُعدّ Quorvane كل بث لك: لا مفاتيح لنسخها.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>سجّل الدخول مرة واحدة وتجنّب نسخ المفاتيح لكل بث</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>سجّل الدخول عبر متصفحك ليتمكن Quorvane من إنشاء البث لك</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>سجّل الدخول إلى YouTube أولًا.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>تسجيل الدخول بـ Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>تسجيل الدخول بـ YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>تسجيل الدخول بـ YouTube بدلًا من ذلك</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>تسجيل الخروج</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>لم يكتمل تسجيل الدخول</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>انتهت مهلة تسجيل الدخول.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>أُلغي تسجيل الدخول.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>انقطع تسجيل الدخول. حاول مجددًا.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>تم تسجيل الدخول</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>تم تسجيل الدخول باسم %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>الصمت</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>كتم صوت الفيديو</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>كتم صوتك ما دام هذا المشهد معروضًا — مفيد لبطاقة الغياب. تحتفظ التسجيلات بمسار صامت</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>الحجم</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>حجم الحروف. يمكنك أيضًا سحب مقبض الزاوية في المعاينة.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>حجم المؤقت على اللوحة</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>التخطي حاليًا</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>تكبير بطيء على منتج فوق مكتب، بإضاءة ناعمة</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>حركة تكبير بطيئة وهادئة</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>صغير</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>ناعم</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>حركة ناعمة</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>تثبيت فقاعة الكاميرا في زاوية (يلغي أي موضع مسحوب)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>تثبيت فقاعة الكاميرا في الزاوية: %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>سريع الاستجابة</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>النشر الاجتماعي</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>تنعيم الخلفية لتبرز اللوحة. يعمل مع الخلفيات والصور والتدرّجات</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>الفرز</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>صوت</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>المصدر</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>المسافة أعلى الشاشة وأسفلها</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>المسافة أعلى الشاشة المشتركة وأسفلها</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>المسافة حول الشاشة</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>المسافة بين الشاشة والكاميرا</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>المسافة يسار الشاشة ويمينها</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>المسافة يسار الشاشة المشتركة ويمينها</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>يعمل التعرّف على الكلام على هذا الحاسوب. يلتقط «إمم» و«آه» و«é» و«ãh» عندما يسمعها.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>السرعة</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>إزالة الانعكاس اللوني</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>تقسيم</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>التقسيم هنا</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>تقسيم المشهد</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>تقسيم المشهد عند مؤشر التشغيل (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>تقسيم هذا المشهد عند مؤشر التشغيل (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>بقعة الضوء</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>مربع</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>مربع — الموجزات</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>اللوحة</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>شكل اللوحة: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>بدء</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>بدء ما بعد الإنتاج</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>بدء التسجيل</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>بدء البث</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>بدء المؤقت</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>البدء مجددًا من المدة المحددة أعلاه</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>البدء من</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>بدء تمرير النص أو إيقافه مؤقتًا (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>بدء المؤقت أو إيقافه</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>البدء من جديد عند انتهاء الفيديو</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>هل تريد بدء مرحلة ما بعد الإنتاج؟</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>بدء التسجيل</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>بدء تسجيل اللوحة (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>بدء تسجيل اللوحة في لقطة جديدة (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>بدء تمرير النص (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>بدء البث</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>بدء بث اللوحة إلى %1$@ الآن (Return)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>بدء المؤقت وإظهاره في لوحة عائمة</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>بدء هذا الصوت عند موضع مؤشر التشغيل</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>البدء بـ</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>يبدأ عند %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>الحالة</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">الحالة: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>إيقاف</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>إيقاف الرسم</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>إيقاف مؤشر الليزر</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>إيقاف التسجيل</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>إيقاف البث</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>إيقاف المؤقت</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>إيقاف اللقطة وحفظها (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>إيقاف التشغيل في المكالمة</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>إيقاف الرسم ومحو الخطوط (Esc أو Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>إيقاف تشغيل اللقطة في المكالمة</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>إيقاف تشغيل اللقطة في المكالمة والعودة إلى اللوحة الحية</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>إيقاف التسجيل</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>إيقاف التسجيل وحفظ اللقطة (Ctrl+Shift+R). انقر بالزر الأيمن للإيقاف المؤقت (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>أوقف التسجيل لتغيير الصيغة.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>أوقف التسجيل لتغيير شكل اللوحة</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">أوقف التسجيل والبث والكاميرا الافتراضية أولًا</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>أوقف التسجيل والبث والكاميرا الافتراضية أولًا.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>أوقف التسجيل والبث والكاميرا الافتراضية للتبديل بين المشاريع.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>أوقف التسجيل أو البث أو الكاميرا الافتراضية أولًا</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>إيقاف إرسال اللوحة إلى تطبيقات المكالمات (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>إيقاف البث</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>إيقاف التصدير؛ يُحذف الفيلم غير المكتمل</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>إيقاف مؤشر الليزر (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>إيقاف اللقطة والعودة إلى اللوحة الحية</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>إيقاف المؤقت وإغلاق لوحته</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>إيقاف المؤقت وإغلاق هذه اللوحة</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>أوقف خدمة الكاميرا الافتراضية حتى لا تراها تطبيقات المكالمات</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>إيقاف هذا العمل؛ يبقى التسجيل كما كان</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>التوقف عن انتظار المتصفح</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>بث</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck غير مثبّت</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>تم تثبيت إضافة Stream Deck</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>عنوان URL للبث</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>مفتاح البث</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>إعدادات البث…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>البث إلى %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>البث إلى %1$@. مرتبط بالفعل</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>البث</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>القوة</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>تتلاشى الخطوط تلقائيًا · Esc للإيقاف</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>الاستوديو</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>النمط</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>عكس ترتيب الألوان</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>تبديل المشهد</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>بدّل المشاهد من أي تطبيق، حتى أثناء التسجيل أو البث المباشر: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>تبديل اللوحة إلى %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>تبديل هذا المشهد إلى تخطيط «الشاشة + الكاميرا»</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>التبديل إلى %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>التبديل إلى %@ (%@%lld). انقر نقرًا مزدوجًا لإعادة التسمية، وبالزر الأيمن للمزيد</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>التبديل إلى %@. انقر نقرًا مزدوجًا لإعادة التسمية، وبالزر الأيمن للمزيد</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>تبديل المشاهد</translation>
        </message>
        <message>
            <source>System</source>
            <translation>النظام</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>صوت النظام</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>«النظام» يتبع إعداد سطح المكتب الفاتح أو الداكن. يسري التغيير فورًا في كل النوافذ.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>اللقطة</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>اللقطة %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>اللقطة %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>اللقطة 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>التقاط معاينات جديدة لكل كاميرا</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>إنقاص دقيقة واحدة</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>إزالة هذا الصوت من الفيديو (يبقى الملف في «المُنشأة»)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>اللقطات</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>تُحفظ اللقطات في مجلد بهذا الاسم داخل %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">تُحفظ اللقطات في مجلد بهذا الاسم داخل Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>يزيل لون الخلفية المنعكس على بشرتك وشعرك وملابسك</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>طولي — منشورات موجز Instagram وLinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>علّم الترجمة أسماءك وصحّح الكلمات التي تخطئ فيها</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>الملقّن</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>الملقّن (Ctrl+Shift+T للتشغيل والإيقاف المؤقت)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>تشغيل/إيقاف الملقّن مؤقتًا</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>نص الملقّن</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>المصطلح</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>النص</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>لون النص</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>نص يظهر في مشهد الغياب أثناء ابتعادك</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>حجم النص</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>نصوص وأشكال وصور وGIF وفيديوهات وعلامات مائية فوق مشاهدك</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>مُرمِّز AAC غير متاح.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>مساحة عمل Drovik التي ينشر فيها Quorvane ويبني الفيديوهات</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>مساحة عمل Drovik التي اخترتها لم تعد متاحة. يُستخدم الافتراضي في Drovik.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>مُرمِّز H.264 غير متاح.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>خدمة كاميرا Quorvane لا تعمل. اختر «تثبيت الكاميرا» ضمن «الكاميرا الافتراضية» في تبويب «الكاميرا والصوت» في المفتش لتشغيلها، ثم حاول مرة أخرى.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>تعذّر حفظ تسجيل الدخول إلى YouTube في حلقة المفاتيح.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>لا تحتوي بطاقة الغياب على كاميرا أو شاشة لوضعها.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>السطر الكبير في بطاقة الغياب</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>عنوان البث الذي يراه المشاهدون على YouTube</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>تتبعك الكاميرا بأوسع عدسة لديها. أوقفه لتختار العدسة والتكبير بنفسك</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>فيلم الكاميرا «%1$@» ينتهي مبكرًا، عند %2$@ من اللقطة: لا يُظهر التصدير صورة الكاميرا بعد ذلك. ربما يكون الملف مقطوعًا أو تالفًا.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>أُغلقت النافذة الملتقطة.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>الصوت المنقّى لهذه اللقطة تالف ولم يمكن إنشاؤه من جديد. أوقف “تنقية الصوت” لتشغيل الصوت كما سُجّل.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>لون الخلفية المراد إزالته</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>انقطع الاتصال بالخادم: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>تعذّرت قراءة تعديلات %1$@ أو وضعها جانبًا (%2$@)، لذا لن تُحفظ التغييرات عليه. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>تعذّرت قراءة تعديلات %1$@، لذا فُتح كما سُجّل؛ وحُفظت التعديلات باسم «%2$@». %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>سجل أحداث %1$@ تالف، لذا يُترك ما سجّله (المشاهد والتكبير والمؤشر)؛ ولا يُحفظ شيء حتى تعدّل. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>لا يمكن فتح الملف كفيديو.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>يتوهج اللون الأول من الوسط نحو الأخير</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>لا يمكن إنشاء المجلد %@.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>تعذّر إنشاء المجلد.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>الإطار عند مؤشر التشغيل</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>الجزء المبرز هو ما يرسله هذا المشهد</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>لغة قوائم Quorvane وعناصر التحكم فيه</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>أقل قدر يقرّب به التأطير التلقائي على وجهك</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>أدق الحواف تفصيلًا؛ قد تتأخر قليلًا عند الحركة السريعة</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>الإعداد المسبق الذي يبدأ منه المشروع الجديد</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>لا يمكن للمشروع فعل ذلك في حالته الحالية.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>لم يتبقَّ للمشروع رقم لقطة.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>نِسب الصورة التي ترسلها الكاميرا. على iPhone، تعرض 4:3 مساحة أكبر أعلى وأسفل من 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>ينتقل التسجيل وتعديلاته وترجمته إلى سلة المهملات. يمكنك استعادتها من هناك. تبقى الفيديوهات التي صدّرتها في مكانها.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>تعذّرت كتابة الطلب إلى YouTube.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>فيلم الشاشة «%1$@» ينتهي مبكرًا، عند %2$@ من اللقطة: لا يُظهر التصدير صورة الشاشة بعد ذلك. ربما يكون الملف مقطوعًا أو تالفًا.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>لم يستجب الخادم في الوقت المحدد.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>توقف الخادم عن استقبال البث.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>تعذّر ترميز الإعدادات.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>نافذة الإعدادات غير متاحة هنا.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>السطر الأصغر تحت الرسالة. اتركه كما هو لإظهار اسمك ومسماك.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>تعذّر تجهيز البث.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>سينتهي البث.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>تعذّر حفظ مفتاح البث في حلقة المفاتيح. الصقه في حقل «مفتاح البث».</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>تُوقف اللقطة الجاري تسجيلها وتُحفظ أولًا.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>ما زالت اللقطة قيد التسجيل.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>اللقطة ليست غير مكتملة.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>لم تكتمل اللقطة بعد 60 ثانية؛ يتم الإنهاء بدونها.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>سجل أحداث اللقطة لا يوضح ماهية اللقطة.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>تعذّرت قراءة مجلد التسجيل.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>نسخة صوت الميكروفون لهذه اللقطة تالفة، ولم يمكن إنشاء نسخة جديدة من “program.mov”. تحقق من أن مقاطع فيديو اللقطة موجودة وقابلة للقراءة، ثم حاول مجددًا.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>يحتوي الملقّن على نص مختلف. سيؤدي الاستبدال إلى الكتابة فوقه بالنص القادم من Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">يحتوي الملقّن على نص آخر. هل تستبدله بنص هذا المشروع؟</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>الملقّن غير متاح في هذه النافذة</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">الملقّن غير متاح بعد.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>النص المنشور مع الفيديو</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>النص المراد قراءته</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>تعذّرت قراءة موجز التحديثات: %1$@ حاول مرة أخرى لاحقًا.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>الإصدار الذي تستخدمه</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>الإصدار الذي تستخدمه. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>الكاميرا الافتراضية غير مثبتة بعد. اختر «تثبيت الكاميرا» ضمن «الكاميرا الافتراضية» في تبويب «الكاميرا والصوت» في المفتش.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>ستتوقف الكاميرا الافتراضية.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>الكلمات المعروضة على اللوحة. اضغط Return لسطر جديد.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>يتحرك التكبير ليبقى المؤشر ظاهرًا</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>يبقى التكبير مثبتًا على منطقة واحدة تختارها</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>السمة</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>يوجد بالفعل مشروع باسم «%@».</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>تنطبق هذه على كل المشاهد. حدّد مشهدًا على المخطط الزمني لتغيير ذلك الجزء فقط.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>هذه أيضًا مفاتيح مؤشر الليزر، لذا يؤدي الضغط عليها إلى إظهار الليزر. اختر مفاتيح مختلفة هنا أو في تبويب المؤشر.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>هذه المشاهد والإعدادات</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>هذه الإعدادات تخص «%1$@». تحتفظ المشاهد الأخرى بإعداداتها.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>تعمل من أي تطبيق.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>سماكة الحد؛ 0 = بلا حد</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>لا يستطيع حساب Drovik هذا تغيير ذلك المشروع.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>لا يستطيع حساب YouTube هذا البث المباشر.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>يحتاج هذا الحساب إلى إعادة ربط في Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>هذا الإصدار غير متصل بخادم التحديثات.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>تأتي هذه النسخة من Quorvane دون إضافة Stream Deck، لذا لا يوجد ما يُثبَّت.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>لا توجد قائمة كاميرا يمكن فتحها في سطح المكتب هذا</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>حجم هذا الملف %@. يقبل Drovik ملفات مرفوعة حتى 2 GB. صدّر نسخة أصغر في المحرر.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">لا يمكن تشغيل هذا الفيلم: إنه مفقود أو تالف.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">هذه الصفحة غير متاحة بعد.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>يُتخطى هذا الجزء في التشغيل والتصدير. اسحب حوافه على المخطط الزمني لضبطه.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>يُتخطى هذا الجزء. انقر للتحديد، واسحب حوافه للضبط، وBackspace لاستعادته</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>تغيّر هذا المشروع على Drovik ولا يمكن بدؤه الآن.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>تغيّر هذا المشروع على Drovik في هذه الأثناء. حدّث وحاول مجددًا.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>لا توجد مشاهد في هذا المشروع بعد.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">لا يحتوي هذا المشروع على نص بعد</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>هذا المشروع مفتوح</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>تجاوز هذا المشروع ميزانية أرصدة Drovik.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>لم يعد هذا المشروع مفتوحًا. افتحه وأرسل اللقطات المصوّرة مجددًا.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>هذا المشهد</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>لا يوجد فيديو لهذا المشهد بعد.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>كاميرا هذا المشهد وميكروفونه: الجهاز والصوت والخلفية والتأطير والصورة</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>لا تحتوي هذه اللقطة على مسار خام للشاشة أو الكاميرا لتحريره.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">لا تحتوي مساحة العمل هذه على مشاريع فيديو بعد.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>عبر Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>الإحكام</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>المخطط الزمني</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>مسطرة المخطط الزمني</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>تكبير المخطط الزمني</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>المؤقت</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>لون المؤقت</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>العنوان</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>لالتقاط شاشتك أو نافذة</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>لكي يواكب هذا الحاسوب، احتفظ تسجيل الشاشة في «%@» بإطار واحد من كل إطارين بدءًا من %@، وتسجيل الكاميرا بدءًا من %@.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>لكي يواكب هذا الحاسوب، احتفظ تسجيل الشاشة في «%@» بإطار واحد من كل إطارين بدءًا من %@.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>إلى: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>التسامح</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>أعلى</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>الحشوة العلوية والسفلية</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>أعلى الوسط</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>أعلى اليسار</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>أعلى اليمين</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>أعلى/أسفل</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>لمسة</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>اللمسات على الهاتف نفسه لا تصل إلى الحاسوب. لإظهار اللمسات، استخدم الانعكاس.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>النسخ مجددًا مع استبدال الترجمة الحالية</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>نسخ كلام اللقطة وحذف كلمات الحشو مثل «إمم» و«آه»</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>نسخ كلام اللقطة على هذا الحاسوب لإنشاء الترجمة</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>جارٍ التفريغ النصي على هذا الحاسوب…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>التفريغ النصي</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>مدة الانتقال</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>الانتقالات</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>الترجمات مُنشأة بالذكاء الاصطناعي وقد تحتوي على أخطاء.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>قصّ لقطاتك وتكبيرها وإضافة الترجمة إليها</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>حاول مجددًا</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>جرّب كلمات أخرى، أو امسح البحث.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>جرّب كلمات أخرى، أو اعرض كل الحالات.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>تجربة ألوان عشوائية متناسقة</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>إيقاف الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>تشغيل الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>فعّل «إظهار الترجمة في الفيديو» لرؤية النمط في المعاينة.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>تدوير الطبقة حول مركزها</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>تشغيل الكاميرا الافتراضية تلقائيًا عندما يبدأ Zoom أو Meet أو Teams باستخدامها</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>إيقاف الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>تشغيل الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>تشغيل صوت الحاسوب أثناء التسجيل يصل إلى البث فورًا؛ أما التسجيل فلا يتضمنه إلا إذا بدأت اللقطة وهو مفعّل.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>اكتب أو الصق النص الذي ستقرؤه أثناء العرض</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>الخط</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>خط الترجمة</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>كاميرا USB</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>تراجع</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>التراجع عن آخر تعديل (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>غير مدرج</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>بلا عنوان</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>أعلى/أسفل</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>التحديث بالإعداد الحالي</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>آخر تحديث</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>التحديثات</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>رفع وإرفاق</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>ارفعه واحتفظ به مسودة في Drovik لمراجعته لاحقًا</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">رفعه إلى Drovik وإضافته حيث اخترت</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>ارفع الفيديو وانشره الآن على الحسابات المختارة</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>ارفع الفيديو واحفظ المنشور مسودة في Drovik</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>ارفع الفيديو وجدوِله على الحسابات المختارة</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>رفع الفيديو إلى Drovik وإرفاقه بالوجهة المختارة</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>رفع الفيديو الذي صدّرته للتو إلى حساباتك الاجتماعية عبر Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>رفع هذه اللقطة إلى حساباتك الاجتماعية عبر Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>رفع هذه اللقطة إلى حساباتك الاجتماعية عبر Drovik: النشر الآن أو الجدولة أو حفظ مسودة</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>رفع هذا الفيديو إلى Drovik وإرفاقه بمشهد أو بالمشروع</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>جارٍ الرفع %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">جارٍ الرفع…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>استخدام %1$@ في هذا المشهد</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">استخدام حركة %1$@ عند التكبير والتصغير</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>استخدام %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>استخدام «الشاشة + الكاميرا»</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>استخدام هذه المنطقة</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>استخدام ملف آخر</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>استخدام واجهة فاتحة أو داكنة، أو اتباع سطح المكتب</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>استخدام مفتاح بث بدلًا من ذلك</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>استخدام رمز بدلًا من ذلك</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>استخدام صورة خاصة بك (PNG، JPEG، HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>استخدام صورة سطح المكتب الحالية</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>الاستخدام في كل المشاهد</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>الاستخدام في كل مشهد</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>استخدام اسمي ومسماي</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>استخدام لون أقل بواحد</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>استخدام هامش واحد لكل الحواف، أو تعيين يسار/يمين وأعلى/أسفل كلٌّ على حدة</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>استخدم حركة ناعمة عند التكبير والتصغير</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>استخدم حركة سريعة عند التكبير والتصغير</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>استخدام تخطيط %1$@ لهذا المشهد</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>استخدم زر الليزر أعلى المعاينة للإشارة إلى الأشياء؛ تتلاشى الخطوط تلقائيًا.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>استخدام صورة سطح المكتب الحالية</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>استخدام إعدادات الشاشة هذه في كل مشهد</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>استخدام هذا الصوت في كل مشهد</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>استخدام هذه الكاميرا في كل المشاهد (يحتفظ كل مشهد بشاشته وصوته)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>استخدام هذه الصورة كنقطة بداية لصورة جديدة</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>استخدام هذه النسبة للوحة</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>استخدام هذه الشاشة في كل مشهد</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>يستخدم الإعدادات الموصى بها من %1$@. اخفض معدل البت إن كان الرفع بطيئًا.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>طريقة الاستخدام</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>الإصدار</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>الإصدار %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>الإصدار %1$@ هو الأحدث.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>عمودي</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>الموضع العمودي الذي يتمركز عليه التكبير الثابت</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>عمودي — Reels وShorts وTikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>فيديو</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">مشاريع الفيديو</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>تُشغَّل الفيديوهات عبر مكبرات الصوت ما دام المشهد على اللوحة. لا يُمزج صوتها في التسجيلات أو البث بعد.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>تأطير الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>الكاميرا الافتراضية</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>الكاميرا الافتراضية جاهزة</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>الظهور</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>زيارة %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>المفردات</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>صوت بشري</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>شكل موجة الصوت</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>مستوى الصوت</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>في انتظار التقاط الشاشة</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>في انتظار المتصفح…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>بانتظارك</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>الخلفيات</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>الدفء</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>مشاهدة التسجيل في مشغّل الفيديو الافتراضي</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>مشاهدة هذه اللقطة</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>علامة مائية</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>علامة مائية على كل مشهد…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>العلامات المائية</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>تبقى العلامات المائية والشعارات الموضوعة هنا في الأعلى أيًّا كان المشهد أو التخطيط على اللوحة.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>السُّمك</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>ما يبدأ به المشروع الجديد</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>ما الجديد</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>عند الانتهاء</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>عند بدء البث المباشر</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>موعد نشر المنشور (منطقتك الزمنية)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>كلما سمع المتعرّف على الكلام النص الأول، تستخدم الترجمة النص الثاني بدلًا منه. كلمات كاملة فقط، مع تجاهل حالة الأحرف؛ ويُسمح بعدة كلمات. ينطبق على النسخ الجديدة.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">وجهة اللقطات المصوّرة: المشروع كله أو مشهد واحد</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>موضع المؤقت على اللوحة</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>نموذج Pelmora الذي يصنعها؛ «تلقائي» يدع Pelmora يختار نموذجًا مناسبًا</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>أي iPhone أو iPad متصل يُلتقط</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>الزاوية التي تقع فيها فقاعة الكاميرا</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>الشاشة التي تقع عليها المنطقة</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>الجانب الذي تقع فيه الكاميرا</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>من يراه</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>المشروع كله</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>الشاشة كاملة</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>عريض — YouTube ومعظم البثوث والمكالمات</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>العرض</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>العرض كنسبة من الإطار. يمكنك أيضًا سحب مقبض الزاوية في المعاينة.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>جزء العرض من النسبة، مثلًا 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>نافذة</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>تُتذكّر النوافذ ما دامت مفتوحة. إن أُغلق تطبيق، فاختر نافذته مجددًا.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>كلمة بكلمة</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>مساحة العمل</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>كتابة ملف ترجمة منفصل يمكن للمشغّلات وYouTube تحميله</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>يمكنك إغلاق هذا التبويب والعودة إلى Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>لديك الإصدار %1$@. حدّثه باستخدام مدير الحزم، أو احصل عليه من %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>لديك الإصدار %1$@. حدّثه باستخدام مدير الحزم.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>تحتاج إلى مشهد واحد على الأقل</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>سجّلت الدخول إلى YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>حساب YouTube</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>لم يُرجع YouTube تفاصيل البث.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>أرجع YouTube الخطأ %1$@.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>انتهت صلاحية تسجيل الدخول إلى YouTube. سجّل الدخول مجددًا.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>تسجيل الدخول إلى YouTube غير مُعدّ في هذا الإصدار.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>اسمك</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>اسمك · المسمى</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>اسمك، يظهر على بطاقة الاسم</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>دورك أو شركتك، يظهر تحت اسمك</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>ستُستبدل مشاهدك ومظهرك. يُحفظ ما لديك الآن باسم «%1$@».</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>تعذّرت قراءة إعداداتك، لذا بدأ Quorvane بإعداداته الافتراضية. تُرك %@ كما هو، ولن تُحفظ التغييرات التي تُجرى الآن.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>تعذّرت قراءة إعداداتك، لذا بدأ Quorvane بإعداداته الافتراضية. ملف الإعدادات القديم محفوظ في %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>لوحتك %1$@. بدّلها إلى %2$@ حتى لا يُقصّ شيء.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>نصك هنا</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>مسماك الوظيفي</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>لا يستطيع مستخدمك فتح كاميرا. انضم إلى مجموعة video (sudo usermod -aG video $USER)، ثم سجّل الخروج وأعد الدخول.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>خاصتك</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>تكبير</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>التكبير عند النقر</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>كبّر لاختيار جزء الشاشة المراد عرضه.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>تكبير الشاشة المشتركة وإبقاؤها كذلك. يظل التكبير التلقائي عند النقر يعمل فوقه</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>تمويه حركة التكبير</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>تكبير المخطط الزمني أو تصغيره للتحرير بدقة أكبر</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>الكاميرا</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>مطويّ</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>صوت الحاسوب</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>المُسقطة: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>موسّع</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>مستدير</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>«انعكاس iPhone» غير متاح على هذا الحاسوب</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone أو iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>لمسات iPhone</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>جارٍ التسجيل</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>مفتوح</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>الإطارات المتأخرة %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>الميكروفون</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>منقول</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>لا مشاهد محفوظة — يُفتح بالمشاهد الحالية</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>المرحلة</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>التصيير %1$@ م.ث · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>الشاشة</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>تسجيل_الشاشة, شرح</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>الوصف</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>ردّ الخادم بالحالة %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>ردّ الخادم ليس موجز تحديثات.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>هذا المشهد</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>لا يمكن استخدام «%1$@»: بحجم %2$@ × %3$@ بكسل هي كبيرة جدًا. اختر صورة لا تتجاوز %4$@ × %5$@ بكسل.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>لا يمكن استخدام «%1$@»: حجم الملف أكبر من %2$@ ميغابايت.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>تعذّرت قراءة «%1$@».</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>يحوي «%1$@» عند «%2$@» رقمًا لا يمكن أن يكون لأي تسجيل.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>يحوي «%1$@» قيمة من النوع الخطأ.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>«%1$@» مقطوع أو ليس JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>«%1$@» مفقود.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>«%1$@» أكبر من أن يكون لتسجيل.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>«%1$@» ليس ملفًا عاديًا.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">ينتهي “%1$@” في هذه اللقطة عند %2$@ ث، قبل بقية اللقطة (%3$@ ث): الفيديو المُصدَّر يفتقده من هناك. الملف مقطوع، ربما أثناء تسجيله أو نسخه.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>يستخدم «%1$@» تخطيط %2$@ الذي لا يعرض الشاشة. يُستخدم المصدر أعلاه عند التبديل إلى تخطيط يعرض الشاشة.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>لا يمكن استخدام «%@»: ليست صورة يستطيع Quorvane قراءتها، أو أن الملف تالف.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>لا يمكن استخدام «%@»: تتعذر قراءة الملف. تحقق من أنه ما زال موجودًا وأن لديك إذنًا بفتحه.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>«%@» في «%@»</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>«%@» ليس إعدادًا مسبقًا لـ Quorvane.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>الملفان “screen.mov” و“camera.mov” مفقودان من مجلد اللقطة. أعدهما إليه لتحرير هذه اللقطة.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">»: مشاهده وإعداداته ولقطاته. تُحفظ التغييرات تلقائيًا.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 دقيقة</translation>
        </message>
    </context>
</TS>
