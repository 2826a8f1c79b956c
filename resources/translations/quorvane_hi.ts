<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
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
            <translation> नया, खोलें, इस रूप में सहेजें और अन्य विकल्पों के लिए क्लिक करें</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> ड्रॉइंग %1$@ सेकंड बाद फीकी पड़ जाती है।</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · यह क्षेत्र भेजा जा रहा है </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> %1$@ पर सहेजा गया।</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> के Pelmora क्रेडिट लगे।</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> (इस सीन में)</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · कस्टम</translation>
        </message>
        <message>
            <source>%1 fps</source>
            <translation>%1 fps</translation>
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
            <translation>%1$@ (डेस्कटॉप के वर्कस्पेस बदलने से टकराता है)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + बिना सहेजे बदलाव</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ की कॉपी</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ हर लाइव के लिए नया URL और कुंजी देता है। कुंजियाँ आपकी कीरिंग में रहती हैं।</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>%1$@ ग्रेडिएंट</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ वर्टिकल है</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>%1$@ लेआउट</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ पंक्तियाँ। टेक्स्ट ठीक करने के लिए टाइमलाइन पर किसी पंक्ति पर क्लिक करें। एक्सपोर्ट एक .srt फ़ाइल भी लिख सकता है।</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%2$@ का %1$@ क्षतिग्रस्त है और सूची में नहीं दिखाया जा सकता: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>इनमें से %1$@ किसी दूसरे ऐप के पास हैं। दूसरी कुंजियाँ आज़माएँ।</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%2$@ पर %1$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ केवल लैंडस्केप वीडियो दिखाता है</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>%1$@ टाइपफ़ेस</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · अलग ट्रैक</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · कनेक्शन टूट गया</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · कनेक्ट नहीं हो सका</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · तैयार</translation>
        </message>
        <message>
            <source>%1$@ × %2$@</source>
            <translation>%1$@ × %2$@</translation>
        </message>
        <message>
            <source>%1$@ × %2$@ pt</source>
            <translation>%1$@ × %2$@ pt</translation>
        </message>
        <message>
            <source>%1$@ — %2$@</source>
            <translation>%1$@ — %2$@</translation>
        </message>
        <message>
            <source>%1$@ — click to use, right-click to edit</source>
            <translation>%1$@ — उपयोग करने के लिए क्लिक करें, बदलने के लिए राइट-क्लिक करें</translation>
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
                <numerusform>%2$lld में से %1$lld प्रोजेक्ट</numerusform>
                <numerusform>%2$lld में से %1$lld प्रोजेक्ट</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ बाइट</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d मिनट</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld पंक्ति। उसका टेक्स्ट ठीक करने के लिए टाइमलाइन पर किसी एक पर क्लिक करें। एक्सपोर्ट एक .srt फ़ाइल भी लिख सकता है।</numerusform>
                <numerusform>%lld पंक्तियाँ। उनका टेक्स्ट ठीक करने के लिए टाइमलाइन पर किसी एक पर क्लिक करें। एक्सपोर्ट एक .srt फ़ाइल भी लिख सकता है।</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>इनमें से %lld शॉर्टकट किसी दूसरे ऐप ने ले रखा है। सेटिंग → शॉर्टकट और ऑटोमेशन में दूसरी कुंजियाँ चुनें।</numerusform>
                <numerusform>इनमें से %lld शॉर्टकट किसी दूसरे ऐप ने ले रखे हैं। सेटिंग → शॉर्टकट और ऑटोमेशन में दूसरी कुंजियाँ चुनें।</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>इनमें से %lld शॉर्टकट किसी दूसरे ऐप ने ले रखा है। उसे रखने वाले ऐप को बंद करें, फिर Quorvane को दोबारा खोलें।</numerusform>
                <numerusform>इनमें से %lld शॉर्टकट किसी दूसरे ऐप ने ले रखे हैं। उन्हें रखने वाले ऐप को बंद करें, फिर Quorvane को दोबारा खोलें।</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld प्रतिशत</numerusform>
                <numerusform>%lld प्रतिशत</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld प्रोजेक्ट</numerusform>
                <numerusform>%lld प्रोजेक्ट</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld सीन</numerusform>
                <numerusform>%lld सीन</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld टेक</numerusform>
                <numerusform>%lld टेक</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 मिनट</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>0% पर केवल आउटलाइन बचती है — स्क्रीन पर किसी चीज़ को घेरने के लिए अच्छा</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 बाइट</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 सीन</translation>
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
            <translation>2.5 Mbps</translation>
        </message>
        <message>
            <source>21:9</source>
            <translation>21:9</translation>
        </message>
        <message>
            <source>3.5 Mbps</source>
            <translation>3.5 Mbps</translation>
        </message>
        <message>
            <source>30 frames per second: standard for talks and calls</source>
            <translation>30 फ़्रेम प्रति सेकंड: टॉक और कॉल के लिए मानक</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4.5 Mbps</source>
            <translation>4.5 Mbps</translation>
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
            <translation>6 Mbps</translation>
        </message>
        <message>
            <source>60 frames per second: smoother motion, bigger files</source>
            <translation>60 फ़्रेम प्रति सेकंड: ज़्यादा सहज गति, बड़ी फ़ाइलें</translation>
        </message>
        <message>
            <source>9 Mbps</source>
            <translation>9 Mbps</translation>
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
            <translation>“Part 2” लिखा एक साफ़ टाइटल कार्ड, गहरा नीला</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>नया सेटअप</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>वीडियो के नीचे बजने वाला संगीत ट्रैक</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>इस ग्रेडिएंट को ढूँढने के लिए एक नाम</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>सूची में इस ओवरले को ढूँढने के लिए एक नाम</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>फ़ोन की तस्वीर यहाँ पहुँचने से पहले क्रॉप हो सकती है। ज़्यादा चौड़े दृश्य के लिए फ़ोन को आड़ा करें।</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>वह तस्वीर जिस पर मॉडल काम करता है: प्लेहेड पर वीडियो फ़्रेम, या आपकी पहले बनाई तस्वीर (उसे बदलने के लिए)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>वीडियो पर रखने के लिए एक तस्वीर</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>प्रीसेट में हर सीन होता है — लेआउट, स्थिति, ओवरले, स्क्रीन सेटिंग, स्क्रीन और कैमरा — साथ में लुक और प्रस्तुतकर्ता सेटिंग। प्रीसेट लोड करने से आपके सीन बदल जाते हैं; आपके पास जो था वह पहले अपने-आप सहेजा जाता है।</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>सहेजा गया प्रीसेट</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>वीडियो पर रखने के लिए एक छोटी वीडियो क्लिप</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>एक मुलायम मिश्रण, जिसमें अतिरिक्त रंग कोनों से चमकते हैं</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>हल्की “व्हूश” ट्रांज़िशन ध्वनि</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>साउंड इफ़ेक्ट या बैकग्राउंड साउंड</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>आपके टेक्स्ट से पढ़ा गया वॉइस-ओवर</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>AI</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>AI (Pelmora)</translation>
        </message>
        <message>
            <source>About</source>
            <translation>परिचय</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Quorvane के बारे में</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>एक्सेंट रंग</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>सुलभता</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>सुलभता · वैकल्पिक</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>खाते</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>जोड़ें</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>ओवरले जोड़ें</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>सीन जोड़ें</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>इस सीन में PNG, JPEG, SVG या एनिमेटेड GIF जोड़ें।</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>रंग जोड़ें (अधिकतम 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>आयत, गोल कोनों वाला बॉक्स या दीर्घवृत्त जोड़ें — हाइलाइट और फ़्रेम के लिए उपयोगी।</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>ज़ूम करते समय हल्का ब्लर जोड़ें ताकि गति सहज लगे</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>कोई शब्द जोड़ें, जैसे Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>इस सीन में टेक्स्ट बॉक्स जोड़ें। रखने के लिए उसे प्रीव्यू पर खींचें।</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>शीर्षक और दर्शक चुनें, फिर नीचे स्ट्रीम URL और स्ट्रीम कुंजी कॉपी करें।</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>वॉटरमार्क जोड़ें…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>प्लेहेड पर ज़ूम ब्लॉक जोड़ें (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>प्लेहेड पर जोड़ें</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>ओवरले टैब से ऊपर लोगो, टेक्स्ट या लूप होने वाला वीडियो जोड़ें।</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>एक मिनट जोड़ें</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Drovik में खाते जोड़ें या दोबारा कनेक्ट करें; रीफ़्रेश के बाद वे यहाँ दिखेंगे।</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>बदलाव जोड़ें</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>अपनी Drovik API कुंजी जोड़ें</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>सेटिंग में अपनी Drovik API कुंजी जोड़ें</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">अपने वीडियो प्रोजेक्ट देखने के लिए सेटिंग → सोशल में अपनी Drovik API कुंजी जोड़ें।</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>अपने Reelyard प्रोजेक्ट यहाँ देखने के लिए अपनी Drovik API कुंजी जोड़ें।</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>इंस्पेक्टर में अपनी स्क्रिप्ट जोड़ें (प्रस्तुतकर्ता → टेलीप्रॉम्प्टर)। आपके बोलते समय यह यहाँ, कैमरे के ठीक नीचे, स्क्रॉल होती है।</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>ज़ूम जोड़ें</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>जोड़ी गई ध्वनियाँ</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>टेक के बाद, उसके बगल में (या लाइब्रेरी में) पोस्ट… पर क्लिक करें, ताकि उसे अपलोड करें, कैप्शन लिखें, खाते चुनें और अभी पोस्ट करें, शेड्यूल करें या ड्राफ़्ट सहेजें।</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>सभी बड़े अक्षर</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>सभी चित्र</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">सभी चित्र (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>सभी प्रोजेक्ट</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>सभी स्थितियाँ</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>सभी वीडियो</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>अनुमति दें</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>एक बार अनुमति दें</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>इनपुट देखने की अनुमति दें…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>लिंक को रिकॉर्डिंग शुरू करने, लाइव जाने या कैमरा चालू करने की अनुमति दें?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>कैमरा एक्सटेंशन की अनुमति दें ताकि कॉल ऐप आपके स्टेज को वेबकैम के रूप में चुन सकें।</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>अनुमति है</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>अनुमति दें…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>अपने कंप्यूटर पर चल रही आवाज़ें भी रिकॉर्ड करें, जैसे वीडियो और ऐप अलर्ट</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>कैप्शन को .srt के रूप में भी सहेजें</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>इस सीन में अपने कंप्यूटर पर चल रही आवाज़ें भी भेजें, जैसे वीडियो और ऐप अलर्ट</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>हमेशा अनुमति दें</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>हमेशा डार्क इंटरफ़ेस का उपयोग करें</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>हमेशा लाइट इंटरफ़ेस का उपयोग करें</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>कोण</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>एनिमेशन</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>कोई दूसरा प्रोग्राम वर्चुअल कैमरे पर भेज रहा है।</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>स्टेज के पीछे अपनी पसंद का कोई भी रंग</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>कोई भी आकार</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>आपका टाइप किया कोई भी आकार</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>कोई भी स्ट्रीम ढूँढकर देख सकता है</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>रूप-रंग</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>रूप-रंग, भाषा और अपडेट</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>क्षेत्र</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Drovik से फ़ाइनल वीडियो बनवाएँ। पहले आपसे पुष्टि माँगी जाएगी</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>एक्सपोर्ट किए गए वीडियो का आस्पेक्ट रेशियो</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>किसी समय पर</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>ऑडियो</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>मेरे चेहरे को अपने-आप फ़्रेम करें</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>ऑटो-ज़ूम</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>ऑटो-ज़ूम और कर्सर क्रॉप किए गए क्षेत्र के अंदर काम करते रहते हैं।</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>अपने-आप</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>जहाँ आप क्लिक करें वहाँ अपने-आप ज़ूम करें, फिर धीरे से वापस आएँ</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>अवे कार्ड</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>अवे संदेश</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>पीछे</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>कुछ मिनट में लौटता हूँ</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>प्रोजेक्ट पर वापस जाएँ</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>सभी प्रोजेक्ट पर वापस जाएँ (Esc)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>डिफ़ॉल्ट पर वापस</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>लेआउट के अपने अनुपात पर वापस</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>मूल कैप्शन लुक पर वापस</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>ऊपर जाएँ</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>पृष्ठभूमि</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>पृष्ठभूमि: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>पृष्ठभूमि बॉक्स</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>पृष्ठभूमि पिल</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>संतुलित</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>संतुलित ज़ूम गति</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>व्यवहार</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>सर्वश्रेष्ठ</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>सर्वश्रेष्ठ किनारों का सबसे बारीकी से पालन करता है, लेकिन GPU का ज़्यादा उपयोग करता है</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>बिटरेट</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>ब्लर</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>आपके पीछे के कमरे को धुंधला करें</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>असली कैमरे की तरह, तेज़ ज़ूम और पैन के दौरान ब्लर करता है।</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>बोल्ड</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>बॉर्डर</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>बॉर्डर का रंग</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>नीचे</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>नीचे बीच में</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>नीचे बाएँ</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>नीचे दाएँ</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>बॉक्स</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>बॉक्स का रंग</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>बॉक्स की अपारदर्शिता</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>ब्रांड</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>नाम कार्ड और अन्य ओवरले के लिए ब्रांड रंग</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>चमक</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>आगे लाएँ</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>काटे गए फ़िलर शब्द वापस लाएँ</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>काटे गए मौन हिस्से वापस लाएँ</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>आपके रिकॉर्ड किए सभी टेक देखें</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>बिल्ड</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>कैप्शन को वीडियो में बर्न करें</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>केबल</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>कॉल ऐप अब Quorvane Camera नहीं देखेंगे, और लॉग इन करने पर उसकी सेवा शुरू नहीं होगी। आप इसे कभी भी फिर से इंस्टॉल कर सकते हैं।</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>ट्यूटोरियल के लिए शांत लो-फ़ाई बीट, बिना वोकल</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>कैमरा और ऑडियो</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>कैमरा</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>कैमरा और स्क्रीन खिसकाए गए</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>कैमरा और माइक्रोफ़ोन</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>कैमरा बबल का आकार, फ़्रेम की छोटी भुजा के अनुपात में</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>कैमरा नियंत्रण…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>कैमरे की ऊँचाई</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>कैमरा लुक</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>कैमरा खिसकाया गया</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>कैमरा इंस्टॉल नहीं है</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>कैमरे की दिशा: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>केवल कैमरा</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>कैमरे की स्थिति</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>कैमरा सेवा नहीं चल रही</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>कैमरे का हिस्सा</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>कैमरे की ओर</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>कैमरे का आकार</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>कैमरा उपलब्ध नहीं</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>कैमरे की चौड़ाई</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Drovik तक नहीं पहुँच सके</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Pelmora तक नहीं पहुँच सके</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>YouTube तक नहीं पहुँच सके: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>रद्द करें</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>कैप्शन</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>कैप्शन शैली</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>कैप्शन</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>USB केबल से जुड़ा iPhone या iPad कैप्चर करें</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>डिस्प्ले, विंडो और सिस्टम ऑडियो कैप्चर करें।</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>कैप्चर अभी शुरू नहीं हुआ है। स्क्रीन रिकॉर्डिंग अनुमति और अपना स्रोत जाँचें।</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>iPhone मिररिंग विंडो कैप्चर करें। क्लिक टच के रूप में दिखते हैं</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>iPhone मिररिंग विंडो कैप्चर करता है। आप माउस से फ़ोन चलाते हैं, इसलिए हर क्लिक टच के रूप में दिखता है।</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>बीच में</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>सेंटर स्टेज</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>पृष्ठभूमि बदलें</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>लेआउट बदलें</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>ओवरले का रंग बदलें</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>सीन बदलें</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>सेटिंग बदलें</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>स्टेज बदलें</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>स्ट्रीम सेटअप बदलें</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>क्षेत्र बदलें…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>AI से बदलें…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>प्लेटफ़ॉर्म, स्ट्रीम कुंजी या खाता बदलें</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>सीन बदलें</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>प्लेहेड के नीचे वाले सीन का लेआउट बदलें</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>स्टेज का आकार %1$@ के अनुरूप करें</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>इस ग्रेडिएंट के रंग, शैली और कोण बदलें</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>बदलें…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>फिर से जाँचें</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>अपडेट की जाँच करें…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>कुंजी जाँचें और अपने सोशल खाते लोड करें</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>टोकन जाँचें और कनेक्ट करें</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>यह अनुमति जाँचें। अगर यह कंप्यूटर इसे रोकता है, तो Quorvane बताता है कि क्या बदलना है</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>देखें कि आपके कंप्यूटर पर Quorvane के पास कौन-सी अनुमतियाँ हैं</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>कैमरा जाँचा जा रहा है…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">अपडेट की जाँच अभी उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>कैमरा चुनें</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>डिस्प्ले चुनें</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>स्टेज के पीछे के लिए एक तस्वीर चुनें</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>सीन में चलाने के लिए एक वीडियो चुनें</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>विंडो चुनें</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>चित्र, SVG या एनिमेटेड GIF चुनें</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>पृष्ठभूमि चित्र चुनें</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>फ़ॉर्मेट और रिज़ॉल्यूशन चुनें, फिर संपादित वीडियो को MP4 में रेंडर करें</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>प्लेटफ़ॉर्म, स्ट्रीम कुंजी और गुणवत्ता चुनें</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>अपने सबसे नज़दीकी क्षेत्र को चुनें और Get URL पर क्लिक करें।</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>चुनें कि कहाँ स्ट्रीम करना है और अपना खाता या कुंजी कनेक्ट करें</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>क्रोमा की</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>वृत्त</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>क्लासिक — स्लाइड और पुराने डिस्प्ले</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>साफ़ करें</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>आवाज़ साफ़ करें</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>आवाज़ साफ़ की जा रही है…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>मिटाएँ</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>फ़िल्टर साफ़ करें</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>खोज साफ़ करें</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>खोज साफ़ करें</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>संपादित करने के लिए टाइमलाइन पर किसी ब्लॉक पर क्लिक करें। समय बदलने के लिए किनारे खींचें। कोई हिस्सा हटाने के लिए कट लेन में खींचें।</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>क्लिक का रंग</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>प्लेहेड खिसकाने के लिए क्लिक करें या खींचें</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>क्लिक का आकार</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>क्लिक की शैली</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>इस ओवरले को संपादित करने के लिए क्लिक करें; खिसकाने के लिए खींचें।</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>इस सीन को संपादित करने के लिए क्लिक करें। ट्रिम करने के लिए इसके किनारे खींचें, या सीन की शुरुआत खिसकाने के लिए Alt दबाकर इसका बायाँ किनारा खींचें। लेआउट बदलने के लिए राइट-क्लिक करें</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>इस ज़ूम को संपादित करने के लिए क्लिक करें। खिसकाने के लिए खींचें या समय बदलने के लिए इसके किनारे खींचें</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>संपादित करने के लिए क्लिक करें। खिसकाने के लिए इसे प्रीव्यू पर खींचें।</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>इस कैप्शन का टेक्स्ट ठीक करने के लिए क्लिक करें। खिसकाने के लिए खींचें या समय बदलने के लिए इसके किनारे खींचें</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>“%1$@” के लिए दूसरा कैमरा चुनने के लिए क्लिक करें। हर सीन अलग कैमरा इस्तेमाल कर सकता है</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>दूसरा डिस्प्ले चुनने के लिए क्लिक करें</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>दूसरी विंडो चुनने के लिए क्लिक करें</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>चलाने के लिए क्लिक करें</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>क्लिक</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>क्लिक और गति</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>क्लिक और कुंजियाँ XInput 2 के ज़रिए देखी जाती हैं। ऐसे X11 सेशन का उपयोग करें जिसका सर्वर इसे देता हो।</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>क्लिक, ऑटो-ज़ूम, कर्सर और कीस्ट्रोक</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>सेटअप बंद करें और स्टूडियो पर जाएँ (Enter)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>सेटअप अभी बंद करें। आप अनुमतियाँ बाद में दे सकते हैं (Enter)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>टेलीप्रॉम्प्टर बंद करें</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>प्लेयर बंद करें</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>बिना बदलाव के बंद करें</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>क्षेत्र बदले बिना बंद करें (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>एक्सपोर्ट किए बिना बंद करें (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>लाइव गए बिना बंद करें (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>पोस्ट किए बिना बंद करें (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>सहेजे बिना बंद करें</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>रिमोट छोटा करें</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>यह सेक्शन समेटें</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>रंग</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>रंग %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>रंग की तीव्रता; 0% श्वेत-श्याम है</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>ड्रॉ (Ctrl+Shift+D) से बनी ड्रॉइंग का रंग</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>टेक्स्ट के पीछे के बॉक्स का रंग</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>कैप्शन टेक्स्ट का रंग</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>क्लिक हाइलाइट का रंग</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>लेज़र पॉइंटर का रंग</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>अक्षरों के चारों ओर आउटलाइन का रंग</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>स्क्रीन के चारों ओर आउटलाइन का रंग</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>टाइमर टेक्स्ट का रंग</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>बोले जा रहे शब्दों का रंग</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>रंग</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>रंग आपके चुने कोण पर एक रेखा में मिलते हैं</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>समाप्त करने पर चलाने वाला कमांड</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>रिकॉर्डिंग शुरू करने या ऑन एयर जाने पर चलाने वाला कमांड</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>कमांड, जैसे notify-send "Off air"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>कमांड, जैसे notify-send "On air"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>पूरा हुआ</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>कनेक्ट करें</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>%1$@ कनेक्ट करें</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>पहले %1$@ कनेक्ट करें: साइन इन करें या स्ट्रीम कुंजी पेस्ट करें</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Drovik कनेक्ट करें</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>अपने सोशल अकाउंट पर टेक पोस्ट या शेड्यूल करने के लिए Drovik कनेक्ट करें</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>पहले कोई प्लेटफ़ॉर्म कनेक्ट करें: इसे सेट करने के लिए स्ट्रीम पर क्लिक करें।</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>केबल से जोड़ें, उसे अनलॉक करें और Trust पर टैप करें।</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>पहले अपना Drovik खाता कनेक्ट करें। Quorvane उन सोशल खातों से पोस्ट करता है जिन्हें आपने Drovik में जोड़ा है।</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>अपना Pelmora खाता कनेक्ट करें ताकि उसके AI मॉडल से चित्र, वीडियो क्लिप, वॉइस-ओवर और ध्वनियाँ बना सकें।</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>एडिटर में Pelmora के AI मॉडल इस्तेमाल करने के लिए अपना Pelmora अकाउंट कनेक्ट करें</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>कनेक्ट है</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>%@ के रूप में कनेक्ट है</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>कनेक्ट है · %lld खाता</numerusform>
                <numerusform>कनेक्ट है · %lld खाते</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>कनेक्ट हो रहा है</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>%1$@ से कनेक्ट हो रहा है… रद्द करने के लिए क्लिक करें (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>कनेक्ट हो रहा है…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>जारी रखें</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>रिकॉर्डिंग जारी रखें (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>टाइमर जारी रखें</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>कंट्रास्ट</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>कॉपी करें</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>नीचे Primary Stream key कॉपी करें।</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>नीचे सर्वर URL और स्ट्रीम कुंजी कॉपी करें। हर कुंजी एक लाइव के लिए काम करती है।</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>नीचे स्ट्रीम URL और स्ट्रीम कुंजी कॉपी करें। ये शेड्यूल किए गए इवेंट से 1 घंटे पहले तक दिखाई देती हैं।</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>पता कॉपी करें</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>स्ट्रीम कुंजी कॉपी करें और उसे नीचे पेस्ट करें।</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>नीचे स्ट्रीम कुंजी कॉपी करें। इसे दोबारा उपयोग करने के लिए “Use a persistent stream key” चालू करें।</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>इस सीन के कोने, बॉर्डर, क्रॉप और रंग सभी सीन में कॉपी करें</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>कोना</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>कोने की गोलाई</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>कोने</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>इस सीन में साझा की गई स्क्रीन के कोने, बॉर्डर, क्रॉप और रंग</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>सही रूप</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>सिस्टम ऑडियो कैप्चर नहीं हो सका: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>कैप्चर नहीं हो सका: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>अपडेट की जाँच नहीं हो सकी</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>डिस्प्ले सर्वर से कनेक्ट नहीं हो सका।</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>फ़ोल्डर %@ नहीं बनाया जा सका।</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>प्रीसेट एक्सपोर्ट नहीं हो सका: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>टेक पूरा नहीं हो सका: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>लाइव नहीं जा सके: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>प्लगइन इंस्टॉल नहीं हो सका</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>यह प्रोजेक्ट लोड नहीं हो सका</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>आपके प्रोजेक्ट लोड नहीं हो सके</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>%1$@ नहीं खुल सका: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>प्रीसेट “%@” नहीं खोला जा सका।</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>“%1$@” नहीं खोला जा सका</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>फ़ाइल नहीं चलाई जा सकी: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>%1$@ पोस्ट नहीं हो सका: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Drovik का जवाब पढ़ा नहीं जा सका: प्रोजेक्ट सूची कोई ऑब्जेक्ट नहीं है।</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Drovik का जवाब पढ़ा नहीं जा सका: टेक्स्ट JSON नहीं है।</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>प्रीसेट का नाम नहीं बदला जा सका: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>प्रोजेक्ट का नाम नहीं बदला जा सका: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>प्रीसेट सहेजा नहीं जा सका: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>प्रोजेक्ट सहेजा नहीं जा सका: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>रिकॉर्डिंग शुरू नहीं हो सकी: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>उल्टी गिनती</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>तय अवधि से शून्य तक उल्टी गिनती करें, फिर ओवरटाइम दिखाएँ</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>सीधी गिनती</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>शून्य से सीधी गिनती करें</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>क्रैश रिपोर्ट</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>बनाएँ</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>एक लाइव इवेंट बनाएँ (या Go live now), और “External streaming tool” चुनें।</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Drovik में वीडियो बनाएँ, वह यहाँ दिखेगा — उसके लिए रिकॉर्ड करने और उसे देखने के लिए तैयार।</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>प्रोजेक्ट बनाएँ और उस पर जाएँ। मौजूदा प्रोजेक्ट पहले सहेजा जाता है</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>पोस्ट बनाई जा रही है…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>क्रॉप</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>कैमरे की तस्वीर में अंदर तक क्रॉप करें</translation>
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
            <translation>कर्सर</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>कर्सर का आकार</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>कस्टम</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>कस्टम (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>कस्टम RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>कस्टम रंग</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>कस्टम आकार</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>कस्टम…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>कट</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>ग्रीन स्क्रीन जैसी एक-रंग वाली पृष्ठभूमि हटाएँ, सबसे साफ़ किनारों के लिए</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>ज़ूम करते समय सीधे अंदर-बाहर कट करें</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>नीचे से इतना काटें — पैनल छिपाने के लिए उपयोगी</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>कैप्चर की गई स्क्रीन के बाएँ से इतना काटें</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>कैप्चर की गई स्क्रीन के दाएँ से इतना काटें</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>ऊपर से इतना काटें — ऊपरी बार छिपाने के लिए उपयोगी</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>आपको काटकर अलग करें और आपके पीछे पृष्ठभूमि दिखाएँ</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>कट</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>डार्क</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>डिफ़ॉल्ट</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>डिफ़ॉल्ट अनुपात</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>डिफ़ॉल्ट शैली</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>हटाएँ</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>सीन हटाएँ</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>कैप्शन हटाएँ</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>ओवरले हटाएँ</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>यह ओवरले हटाएँ</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>यह सीन हटाएँ</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>यह टेक हटाएँ; यह ट्रैश में जाता है</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>ज़ूम हटाएँ</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>बताएँ कि आप क्या चाहते हैं</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>गंतव्य</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>लंबे विराम पहचानें और उन्हें काटें</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>डायग्नोस्टिक्स</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>कर्सर के आसपास को छोड़कर सब कुछ धुंधला करें (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>मिश्रण की दिशा: 0° बाएँ से दाएँ, 90° ऊपर से नीचे</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>डिस्कनेक्ट करें</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>अपने YouTube खाते को Quorvane से डिस्कनेक्ट करें</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>बंद करें</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>यह संदेश बंद करें</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>डिस्प्ले</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>प्रीव्यू करते समय वीडियो पर कैप्शन दिखाएँ</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>आपके दबाए कीबोर्ड शॉर्टकट स्क्रीन पर दिखाएँ</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>आपकी दबाई कुंजियाँ स्टेज पर दिखाएँ</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>अनुमति न दें</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>हो गया</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>संपादन पूरा हुआ</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>ड्राफ़्ट</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>ड्राफ़्ट वीडियो</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>भेजने के लिए क्या चुनना है, उसके लिए डिस्प्ले पर एक आयत खींचें</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>टेक का कोई हिस्सा काटने के लिए इस लेन पर खींचें</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>इस सीन में खिसकाने के लिए प्रीव्यू पर कैमरा या स्क्रीन खींचें। वापस रखने के लिए किसी पर डबल-क्लिक करें।</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>रखने के लिए प्रीव्यू में कैमरा, स्क्रीन या ओवरले खींचें। वापस रखने के लिए किसी पर डबल-क्लिक करें।</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>भेजने के लिए क्षेत्र चुनने हेतु खींचें</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>इस सीन में कैमरा खिसकाने के लिए खींचें। वापस रखने के लिए डबल-क्लिक करें।</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>कैमरा खिसकाने के लिए खींचें। वापस रखने के लिए डबल-क्लिक करें।</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>इस सीन में स्क्रीन खिसकाने के लिए खींचें। वापस रखने के लिए डबल-क्लिक करें।</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>स्क्रीन खिसकाने के लिए खींचें। वापस रखने के लिए डबल-क्लिक करें।</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>आकार बदलने के लिए खींचें।</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>ड्रॉ</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>ड्रॉ और लेज़र</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>अपनी स्क्रीन पर क्षेत्र के चारों ओर डैश वाला फ़्रेम बनाएँ ताकि आपको पता रहे कि दर्शक क्या देखते हैं। दर्शक इसे कभी नहीं देखते</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>टेक्स्ट के पीछे गोल कोनों वाला बॉक्स बनाएँ ताकि वह किसी भी पृष्ठभूमि पर पढ़ा जा सके</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>फ़ोन स्क्रीन के चारों ओर iPhone बेज़ल बनाएँ</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>अक्षरों के चारों ओर आउटलाइन बनाएँ</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>कैप्शन को वीडियो फ़्रेम पर स्थायी रूप से बनाएँ</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>इसे दूसरे ओवरले के ऊपर बनाएँ</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>इसे अपने आगे वाले ओवरले के ऊपर बनाएँ</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>इसे दूसरे ओवरले के नीचे बनाएँ</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>इसे अपने पीछे वाले ओवरले के नीचे बनाएँ</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>स्क्रीन पर ड्रॉ करें</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>स्क्रीन पर ड्रॉ करें</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>स्क्रीन पर ड्रॉ करें (Ctrl+Shift+D)। रोकने के लिए Esc, मिटाने के लिए C।</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>वीडियो में माउस पॉइंटर दिखाएँ</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>स्टेज पर माउस पॉइंटर दिखाएँ</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>ड्रॉइंग</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">स्क्रीन पर ड्रॉ करना अभी उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>स्क्रीन पर ड्रॉ करने के लिए X11 सत्र चाहिए, और यह डेस्कटॉप सत्र वह नहीं है।</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>बनाने के इतनी देर बाद ड्रॉइंग गायब हो जाती हैं। कभी नहीं = जब तक आप मिटाएँ या ड्रॉ करना बंद न करें, तब तक रहती हैं</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>स्क्रीन के नीचे हल्की छाया डालें ताकि वह पृष्ठभूमि से उभरी दिखे</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik API कुंजी (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik को वह प्रोजेक्ट या सीन नहीं मिला।</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik डिफ़ॉल्ट</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik ने इस सीन की फ़ुटेज स्वीकार नहीं की।</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik ने फ़ुटेज लिंक स्वीकार नहीं किया।</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik ने आपकी API कुंजी स्वीकार नहीं की</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik ने इस प्रोजेक्ट या सीन को ऐसी ID दी जिसे यह ऐप उपयोग नहीं कर सकता।</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik ने अभी फ़ाइनल वीडियो पूरा नहीं किया है। यह सबसे नया ड्राफ़्ट है।</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik अभी भी यह वीडियो बना रहा है।</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik आपसे और इनपुट की प्रतीक्षा कर रहा है</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik आपकी रिकॉर्डिंग की प्रतीक्षा कर रहा है</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik ने ऐसा प्रोजेक्ट लौटाया जिसे यह ऐप पढ़ नहीं सकता।</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik ने अनपेक्षित प्रोजेक्ट सूची लौटाई।</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik अब इस प्रोजेक्ट को प्रोसेस करेगा। इसमें आपके Drovik क्रेडिट खर्च हो सकते हैं।</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>डुप्लिकेट करें</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>सीन डुप्लिकेट करें</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>अवधि</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>हर टेक स्क्रीन, कैमरा और ऑडियो को अलग ट्रैक में रखता है, ताकि आप बाद में दोबारा संपादित कर सकें।</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>किनारे की कोमलता</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>संपादित करें</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>ओवरले संपादित करें</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>टाइमलाइन पर चुना गया ब्लॉक संपादित करें</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>“%1$@” संपादित करें…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>एडिटर</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>संपादित करें…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>दीर्घवृत्त</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>तस्वीर के चारों ओर खाली जगह ताकि कॉल ऐप उसे क्रॉप न करें</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>बाएँ और दाएँ किनारों पर खाली जगह</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>ऊपर और नीचे के किनारों पर खाली जगह</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>लाइव स्ट्रीम समाप्त करें (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>कर्सर बड़ा करें ताकि दर्शक उसे देख सकें</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>आपने जो भी बनाया है सब मिटाएँ (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>रोकने के लिए Esc, Ctrl+Shift+D या राइट-क्लिक</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>लेज़र रोकने के लिए Esc, राइट-क्लिक या हो गया</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>हर सीन</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>रिमोट फैलाएँ</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>यह सेक्शन फैलाएँ</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>बताएँ कि Quorvane इस डेस्कटॉप पर स्क्रीन रिकॉर्ड करने की अनुमति कैसे पाता है</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>एक्सपोर्ट करें</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>मौजूदा सेटअप एक्सपोर्ट करें…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>एक्सपोर्ट किए गए प्रीसेट में कोई डिवाइस शामिल नहीं होता, इसलिए वे किसी भी कंप्यूटर पर काम करते हैं। ओवरले में चित्र और वीडियो फ़ाइल के स्थान से जुड़े रहते हैं।</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>एक्सपोर्ट हुआ: “%1$@”</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@” निर्यात हो गया, लेकिन यह अधूरा है।</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>विफल</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>तेज़</translation>
        </message>
        <message>
            <source>File</source>
            <translation>फ़ाइल</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>फ़ाइलें</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>भराव</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>भराव का रंग</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>भराव की अपारदर्शिता</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>फ़िलर</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>नाम से प्रोजेक्ट फ़िल्टर करें</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>ऐप या शीर्षक से विंडो फ़िल्टर करें</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>फ़ाइनल वीडियो</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>ढूँढें</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>नाम या स्थिति से प्रोजेक्ट खोजें</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>नाम, प्रोजेक्ट या कैप्शन के शब्दों से टेक ढूँढें</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>अपने ब्राउज़र में Pelmora साइन-इन पूरा करें…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>कॉल ऐप के लिए फ़िट करें</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>स्टेज को कॉल ऐप के लिए फ़िट करें: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>इस कैप्शन पंक्ति में दिखने वाले शब्द ठीक करें</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>तय क्षेत्र</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>कैमरे को आईने की तरह क्षैतिज रूप से पलटें</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>फ़ोकस X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>फ़ोकस Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>लाइव जाते समय फ़ोकस</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>कर्सर का पालन करें</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>फ़ॉन्ट</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>टेलीप्रॉम्प्टर में स्क्रिप्ट का फ़ॉन्ट आकार</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>फ़ुटेज</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>फ़ुटेज कहाँ जाए</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>बीम-स्प्लिटर टेलीप्रॉम्प्टर रिग के लिए।</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>स्टेज पर आपके चेहरे के लिए</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>आपकी आवाज़ के लिए</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>इस कंप्यूटर पर Drovik API कुंजी भूल जाएँ</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>इस कंप्यूटर पर Pelmora टोकन भूल जाएँ (इसे हर जगह बंद करने के लिए Pelmora → Settings → MCP में रद्द करें)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>फ़ॉर्मेट</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>फ़्रेम</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>फ़्रेम रेट</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>फ़्रेमिंग</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>कॉल ऐप के लिए फ़्रेमिंग</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>पूरे टेक के लिए फ़्रेमिंग, पृष्ठभूमि, कर्सर और कैमरा लुक</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>आगे</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>पूरा फ़्रेम</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>अंतर</translation>
        </message>
        <message>
            <source>General</source>
            <translation>सामान्य</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>बनाएँ</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>अपनी बोली से कैप्शन बनाएँ और संपादित करें</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>कैप्शन बनाएँ</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>हल्का</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>कोई कमांड उसके आर्गुमेंट के साथ दें, जैसे वह जो Do Not Disturb चालू करता है। Quorvane इसे सीधे, बिना शेल के, चलाता है; जिस शब्द में स्पेस हो उसे डबल कोट में रखें।</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>इस टेक के हर सीन को इसी जैसा कैमरा, स्क्रीन, पैडिंग और स्थिति दें</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>इस सीन को नया नाम दें</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>इस टेक को नाम दें</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>कर्सर को झटकों के बजाय स्थितियों के बीच आराम से सरकाएँ</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>ग्लोबल कीबोर्ड शॉर्टकट, फ़ोकस और Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>लाइव जाएँ</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>%1$@ पर लाइव जाएँ</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>%1$@ पर लाइव जाएँ (Ctrl+Shift+L)। स्ट्रीम सेटिंग के लिए राइट-क्लिक करें</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>जब कोई कॉल ऐप कैमरा खोले तब ऑन एयर जाएँ</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>अच्छे किनारे, हर फ़्रेम के साथ तालमेल में</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google ने YouTube एक्सेस नहीं दिया।</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google ने साइन-इन कोड नहीं लौटाया।</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Google की साइन-इन सेवा ने अपेक्षा के अनुसार जवाब नहीं दिया। फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>ग्रेडिएंट</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>ग्रेडिएंट %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>ग्रेडिएंट</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>%1$@ एक्सेस दें। दिखाता है कि इस कंप्यूटर पर क्या बदलना है</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>प्रभामंडल</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>हैशटैग</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>सुना गया</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>मोटे अक्षर</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>बहुत मोटा</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>ऊँचाई</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>फ़्रेम के अनुपात में ऊँचाई</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>अनुपात का ऊँचाई वाला हिस्सा, जैसे 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>सहायता</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>छिपाएँ</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>%1$@ छिपाएँ</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>वॉटरमार्क छिपाएँ</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>सामान्य टाइपिंग छिपाएँ; Ctrl, Meta और Alt संयोजन, तीर कुंजियाँ और Enter दिखाएँ।</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>टेलीप्रॉम्प्टर विंडो छिपाएँ</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>टेलीप्रॉम्प्टर छिपाएँ। दर्शक इसे किसी भी स्थिति में नहीं देखते</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>यह ओवरले छिपाएँ</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>ज़्यादा बिटरेट ज़्यादा साफ़ दिखता है, लेकिन तेज़ अपलोड कनेक्शन चाहिए</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>हाइलाइट</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>क्लिक हाइलाइट करें</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>हाइलाइट का रंग</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>बाएँ क्लिक के लिए हाइलाइट रंग</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>दाएँ क्लिक के लिए हाइलाइट रंग</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>किसी चीज़ की ओर इशारा करने के लिए %1$@ दबाकर खींचें — रेखा अपने-आप फीकी पड़ जाती है। यह दूसरे ऐप में भी काम करता है।</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>कर्सर की जगह ज़ूम करने के लिए Alt दबाए रखें। इनपुट देखने की अनुमति चाहिए।</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>किसी भी ऐप में लेज़र से बनाने के लिए ये कुंजियाँ दबाकर खींचें। रोकने के लिए छोड़ दें</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>ये कुंजियाँ दबाए रखकर 1–9 दबाएँ और उस सीन पर जाएँ — किसी भी ऐप से, रिकॉर्डिंग, स्ट्रीमिंग या प्रस्तुति के दौरान भी। अकेला Meta डेस्कटॉप के वर्कस्पेस शॉर्टकट से टकराता है।</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>ज़ूम रोके रखें</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>कर्सर पर ज़ूम रोके रखें  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>क्षैतिज</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>वह क्षैतिज स्थिति जिस पर तय ज़ूम केंद्रित होता है</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>स्क्रीन के ऊपर कैमरा बबल कितना बड़ा है</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>कैप्शन टेक्स्ट कितना बड़ा है</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>कुंजी रंग से कोई छाया कितनी अलग होकर भी हटाई जाए। असमान रोशनी में इसे बढ़ाएँ।</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>ऑटो-ज़ूम स्क्रीन को कितना बड़ा करता है</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>यह ज़ूम स्क्रीन को कितना बड़ा करता है</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>स्क्रिप्ट कितनी तेज़ी से स्क्रॉल होती है</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>किनारा कितनी धीरे-धीरे फीका होता है, बालों और मोशन ब्लर के लिए</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>आपकी आउटलाइन पृष्ठभूमि में कितनी धीरे-धीरे घुलती है</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>कैप्शन कितनी ऊँचाई पर हैं, वीडियो के नीचे से मापा गया</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>क्लिक हाइलाइट कितना बड़ा दिखता है</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>हर क्लिक हाइलाइट कितनी देर दिखता है</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>हर लेज़र रेखा फीकी होने से पहले कितनी देर रहती है</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>सीन और ज़ूम ट्रांज़िशन कितना समय लेते हैं</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>सीन बदलने और लेआउट बदलाव के एनिमेशन कितना समय लेते हैं</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>परिणाम कितना लंबा हो; कुछ मॉडल अपनी लंबाई ख़ुद चुनते हैं</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>टाइमर कितनी देर चलता है। बदलाव अगली बार शुरू या रीस्टार्ट करने पर लागू होते हैं</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>वीडियो कितनी ज़ोर से चलता है</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>आपकी आवाज़ के मुक़ाबले यह ध्वनि कितनी तेज़ है</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>कैमरा एक सेकंड में कितनी तस्वीरें भेजता है</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>कैमरा कितने पिक्सेल भेजता है। ज़्यादा होने पर तस्वीर साफ़ होती है, और आपके कंप्यूटर पर काम बढ़ता है</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>वीडियो में माउस क्लिक कैसे हाइलाइट होते हैं</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>स्टेज पर माउस क्लिक कैसे हाइलाइट होते हैं</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>फ़्रेम की ऊँचाई का कितना हिस्सा कैमरा भरता है</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>फ़्रेम की ऊँचाई का कितना हिस्सा स्क्रीन भरती है</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>फ़्रेम की चौड़ाई का कितना हिस्सा कैमरा भरता है</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>फ़्रेम की चौड़ाई का कितना हिस्सा स्क्रीन भरती है</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>ऊँचाई का कितना हिस्सा कैमरा लेता है; बाक़ी स्क्रीन को मिलता है</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>चौड़ाई का कितना हिस्सा कैमरा लेता है; बाक़ी स्क्रीन को मिलता है</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>स्क्रीन के कोने कितने गोल हैं</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>साझा स्क्रीन के कोने कितने गोल हैं</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>ओवरले कितना पारदर्शी है</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>बॉक्स कितना ठोस है</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>आउटलाइन कितनी ठोस है</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>आपके पीछे का कमरा कितना धुंधला है</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>मिरर किए गए iPhone पर टैप कैसे हाइलाइट होते हैं</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>iPhone पर टैप कैसे हाइलाइट होते हैं</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>कैप्शन आपकी आवाज़ के साथ कैसे चलता है</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>स्टेज को कॉल ऐप के अपेक्षित कैमरा फ़्रेम में कैसे फ़िट किया जाता है</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>समय कैसे लिखा जाता है</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>अक्षर कितने मोटे हैं</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>स्क्रीन रिकॉर्डिंग की अनुमति कैसे दें</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>कैप्शन अगली पंक्ति में जाने से पहले कितना चौड़ा हो सकता है</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>अगर स्क्रीन पढ़ी नहीं जा सकती, तो Quorvane को X11 सेशन चाहिए।</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>चित्र</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>चित्र / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>चित्र या GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Pelmora से चित्र, क्लिप, वॉइस-ओवर और ध्वनियाँ यहाँ आती हैं।</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>इम्पोर्ट करें…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Live Producer में Streaming software चुनें।</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>TikTok LIVE Producer में शीर्षक और श्रेणी जोड़ें, फिर Save &amp; Go LIVE दबाएँ।</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>YouTube Studio में Create → Go live → Stream चुनें।</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>किसी भी कॉल ऐप में</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>प्रगति में</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>एडिटर में AI टैब खोलें: बताएँ कि आप क्या चाहते हैं, एक मॉडल चुनें (या Pelmora को चुनने दें), और चाहें तो प्लेहेड वाले फ़्रेम से शुरू करें। चित्र और वीडियो क्लिप प्लेहेड वाले सीन पर रखे जाते हैं; वॉइस-ओवर और ध्वनियाँ प्लेहेड से शुरू होती हैं।</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>अपने Creator Dashboard में Settings → Stream खोलें।</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>इस कंप्यूटर की ध्वनि शामिल करें</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>कैमरे का कंट्रास्ट बढ़ाएँ या नरम करें</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>इनसेट</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>इंस्टॉल करें</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>कैमरा इंस्टॉल करें</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>OpenDeck इंस्टॉल करें, जो Linux पर Stream Deck प्लगइन चलाता है, उसे एक बार खोलें, फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Stream Deck प्लगइन इंस्टॉल करें</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Stream Deck ऐप में Quorvane प्लगइन इंस्टॉल करें</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Elgato से Stream Deck ऐप इंस्टॉल करें, फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>कैमरा एक्सटेंशन इंस्टॉल करें और तय करें कि कॉल ऐप आपका स्टेज कैसे देखें</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>कैमरा एक्सटेंशन इंस्टॉल करें। Quorvane बताएगा कि इस कंप्यूटर को इसके लिए क्या चाहिए</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>कैमरा इंस्टॉल हो रहा है…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">प्लगइन इंस्टॉल करना यहाँ उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>इंस्टॉल करें…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>यह प्लेहेड से शुरू होता है और आपकी आवाज़ के साथ चलता है।</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>यह प्लेहेड वाले सीन पर रखा जाता है। खिसकाने के लिए इसे प्रीव्यू के ओवरले पर खींचें, या इसे कम समय दिखाने के लिए सीन को विभाजित करें।</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>इस सीन को पिछले सीन से मिलाएँ</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>स्क्रिप्ट की शुरुआत पर वापस जाएँ</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>कराओके</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>मौजूदा रखें</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>इसे वॉटरमार्क की तरह हर सीन के ऊपर रखें</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>इसे केवल स्टेज वाले सीन पर रखें</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>वह टैब खुला रखें, और Quorvane के स्ट्रीम करना शुरू करते ही वहाँ Go live दबाएँ।</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>क्षेत्र का आकार तय रखें। “स्टेज से मिलाएँ” बिना पट्टियों के स्टेज भर देता है</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>जब तक आप बंद न करें, स्टेज को कर्सर पर ज़ूम किया हुआ रखें (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>यह ग्रेडिएंट अपनी सूची में रखें और स्टेज के पीछे उपयोग करें</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>आपके हिलने पर आपको बीच में और सही आकार में रखता है।</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>कुंजी रंग</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>कीबोर्ड शॉर्टकट</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>सीन बदलने के लिए संख्या के साथ दबाई जाने वाली कुंजियाँ</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>कीस्ट्रोक</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>भाषा</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>टेक में बोली गई भाषा, वाक् पहचान के लिए उपयोग होती है</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>लैपटॉप वेबकैम</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>बड़ा</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>लेज़र</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>लेज़र पॉइंटर</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>लेज़र फीका होना</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>लेज़र कुंजी</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>लेज़र पॉइंटर: चमकती रेखाएँ बनाने के लिए खींचें जो फीकी पड़ जाती हैं। रोकने के लिए Esc</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>लेज़र पॉइंटर: चमकती रेखाएँ बनाने के लिए खींचें जो फीकी पड़ जाती हैं। या कभी भी बस %@ दबाकर खींचें</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>पिछले परिणाम में </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>लेआउट</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>स्टेज वाले सीन का लेआउट, स्थिति, पृष्ठभूमि और गति</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>हर सीन का लेआउट, स्क्रीन, कैमरा और ऑडियो दाईं ओर के टैब में हैं।</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>और जानें</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>इसकी संख्या पर लौटने के लिए खाली छोड़ दें।</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>बाएँ</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>बायाँ क्लिक</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>बाएँ/दाएँ</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>लंबाई</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>लेंस और ज़ूम</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Quorvane को कीस्ट्रोक और Alt कुंजी देखने दें</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>लिंक को बिना पूछे रिकॉर्ड करने, लाइव जाने और कैमरा चालू करने दें</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>ऑटो-ज़ूम को टाइपिंग और Alt दबाकर ज़ूम पर प्रतिक्रिया देने देता है।</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>स्तर</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>लाइब्रेरी</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>लाइट</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>साझा स्क्रीन को हल्का या गहरा करें</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>कंप्यूटर पर सबसे हल्का; किनारे ज़्यादा खुरदरे</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>पंक्ति की चौड़ाई</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>रैखिक</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>लाइव</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>आपके माइक्रोफ़ोन का लाइव इनपुट स्तर। इंस्पेक्टर की ऑडियो सेटिंग में दूसरा माइक चुनें</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>इस YouTube चैनल पर अभी लाइव स्ट्रीमिंग चालू नहीं है। इसे YouTube Studio में चालू करें (इसमें 24 घंटे लग सकते हैं)।</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Quorvane के साथ लाइव</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>लोड करें</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>प्रीसेट लोड करें</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>.qvPreset फ़ाइल लोड करें। आपका मौजूदा सेटअप पहले अपने-आप सहेजा जाता है।</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>वर्चुअल कैमरा लोड करें और उसकी सेवा शुरू करें; डेस्कटॉप एक बार आपका पासवर्ड पूछेगा</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Drovik से अपने खाते दोबारा लोड करें</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Drovik से अपने कनेक्ट किए सोशल खाते दोबारा लोड करें</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>“%@” लोड करें?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>प्रोजेक्ट लोड हो रहे हैं</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">प्रोजेक्ट लोड हो रहे हैं…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">लोकल प्रोजेक्ट: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>लोगो</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>लोगो और वॉटरमार्क अब ओवरले हैं, इसलिए आप उन्हें कहीं भी खींच सकते हैं और SVG या GIF फ़ाइलें उपयोग कर सकते हैं।</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>सबसे लंबे पहले</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>लुक</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>नए जुड़े कैमरे फिर से खोजें</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>वर्चुअल कैमरा फिर से खोजें</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>लूप</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>एनिमेशन लूप करें</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>एक्सपोर्ट में आपके कंप्यूटर की ध्वनियों की तीव्रता</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>एक्सपोर्ट में आपकी आवाज़ की तीव्रता</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · %2$@/Exports में सहेजा जाता है</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>इस टेक के लिए बनाया गया</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>इस ओवरले की कॉपी बनाएँ</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>इस सीन की कॉपी बनाएँ</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>रंगों को ज़्यादा चटख या ज़्यादा हल्का करें</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>अपने Pelmora खाते से चित्र, वीडियो क्लिप, वॉइस-ओवर और ध्वनियाँ बनाएँ</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>इसे %1$@ आकार दें</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Pelmora से बनाएँ; इसमें आपके Pelmora क्रेडिट लगते हैं</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">कैमरा बबल का आकार: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">कैमरा बबल को %1$@ बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>कैमरा बबल को वृत्त बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>इस सीन में कैमरा बबल को वृत्त बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>कैमरा बबल को गोल कोनों वाला वर्ग बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>इस सीन में कैमरा बबल को गोल कोनों वाला वर्ग बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>कैमरा बबल को वर्ग बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>इस सीन में कैमरा बबल को वर्ग बनाएँ</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>कैमरे की तस्वीर को हल्का या गहरा करें</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Pelmora से बनाएँ</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>अपना ग्रेडिएंट बनाएँ</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>प्रीसेट प्रबंधित करें…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>मार्जिन</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>स्टेज से मिलाएँ</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>डेस्कटॉप के लाइट या डार्क रूप का पालन करें</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>मैं और दर्शक</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>मध्यम</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom और Teams अक्सर अपनी टाइल भरने के लिए आपका कैमरा क्रॉप कर देते हैं। तस्वीर को 4:3-सुरक्षित केंद्र में रखें या मार्जिन जोड़ें (एक साथ, या बाएँ/दाएँ और ऊपर/नीचे अलग-अलग) ताकि कुछ भी ज़रूरी कट न जाए। जहाँ क्रॉप होगा वहाँ दर्शकों को हल्का ब्लर दिखता है।</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>मीटिंग टाइमर</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>पिछले से मिलाएँ</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>मेश</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>संदेश</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>माइक्रोफ़ोन</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>माइक्रोफ़ोन स्तर</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>माइक्रोफ़ोन म्यूट है</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>इस सीन में उपयोग होने वाला माइक्रोफ़ोन। हर सीन अलग माइक्रोफ़ोन उपयोग कर सकता है</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>न्यूनतम ज़ूम</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>केवल मिनट</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>मिरर</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>टेक्स्ट मिरर करें</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>मिररिंग</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>मॉडल</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>मोनो</translation>
        </message>
        <message>
            <source>More</source>
            <translation>और</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>इस टेक के लिए और कार्रवाइयाँ</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>सेटिंग में और विकल्प</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>रोशनी और अँधेरे के बीच ज़्यादा या कम अंतर</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>गति</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>मोशन ब्लर</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>नीचे ले जाएँ</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>ओवरले खिसकाएँ</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>सीन खिसकाएँ</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>ऊपर ले जाएँ</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>टेक का प्रीव्यू देखने के लिए आर-पार ले जाएँ; चलाने के लिए क्लिक करें</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>स्टेज पर खिसकाएँ</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>ज़ूम किए दृश्य को बाएँ या दाएँ खिसकाएँ</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>ज़ूम किए दृश्य को ऊपर या नीचे खिसकाएँ</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>इस सीन को सूची में पहले ले जाएँ</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>इस सीन को सूची में बाद में ले जाएँ</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>यह टेक ट्रैश में ले जाएँ?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>ट्रैश में ले जाएँ</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>ट्रैश में ले जाएँ…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>प्लेहेड पर ले जाएँ</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>संगीत</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>म्यूट</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>इस सीन में माइक्रोफ़ोन म्यूट करें</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>इस सीन में म्यूट है</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>नाम</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>नाम कार्ड</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>नाम कार्ड, टेलीप्रॉम्प्टर और मीटिंग टाइमर</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>आपके मौजूदा सीन और सेटिंग के नए प्रीसेट का नाम</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>वे नाम और शब्द जिनकी पहचानकर्ता को उम्मीद करनी चाहिए, जैसे ब्रांड या लोग। नए ट्रांसक्रिप्शन पर लागू होता है: मौजूदा कैप्शन अपडेट करने के लिए कैप्शन फिर से बनाएँ।</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>स्ट्रीम कुंजी के साथ LIVE एक्सेस चाहिए (आमतौर पर 1,000+ फ़ॉलोअर; हर क्षेत्र में नहीं)।</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>कभी नहीं</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>नया प्रोजेक्ट</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>नया प्रोजेक्ट…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>नया सीन</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>नया ग्रेडिएंट</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>सीन का नया नाम</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>नया सीन</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>नया सीन, स्टेज वाले सीन की कॉपी से शुरू</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>सबसे नए पहले</translation>
        </message>
        <message>
            <source>News</source>
            <translation>समाचार</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Quorvane टीम से समाचार</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>अगला</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>अगला खाली स्लॉट</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>अगला सीन (दायाँ तीर)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>अगले कदम</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>अगला: टेक %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>अभी कोई Reelyard प्रोजेक्ट नहीं</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>कोई खाता नहीं मिला। Drovik में सोशल खाते कनेक्ट करें, फिर रीफ़्रेश करें।</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>अभी कोई क्षेत्र नहीं चुना गया</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>कोई कैमरा नहीं मिला</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>कोई कैमरा नहीं मिला।</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>कोई कैमरा नहीं मिला। एक कनेक्ट करें, फिर रीफ़्रेश करें।</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>कोई डिस्प्ले नहीं मिला। स्क्रीन रिकॉर्डिंग अनुमति जाँचें।</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>कोई फ़ाइल नहीं</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>इस कंप्यूटर से कोई iPhone या iPad नहीं भेजा जा सकता: इसमें iPhone मिररिंग नहीं है और केबल पर कोई फ़ोन नहीं मिलता। स्क्रीन भेजने के लिए डिस्प्ले, विंडो या क्षेत्र चुनें।</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>इस कंप्यूटर से कोई iPhone या iPad नहीं भेजा जा सकता: इसमें iPhone मिररिंग नहीं है और केबल पर कोई फ़ोन नहीं मिलता। पहले चुनी गई स्क्रीन अब भी भेजी जा रही है।</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>कोई माइक्रोफ़ोन नहीं</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>कोई माइक्रोफ़ोन नहीं मिला</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>कोई माइक्रोफ़ोन नहीं मिला।</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>फ़ाइल की कोई भी तस्वीर डिकोड नहीं की जा सकती।</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>अभी कोई प्रीसेट नहीं। ऊपर अपने मौजूदा सेटअप को नाम दें और सहेजें।</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>अभी कोई प्रीव्यू नहीं</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>इस कंप्यूटर पर इसे खोलने वाला कोई प्रोग्राम नहीं है। xdg-utils (और कोई फ़ाइल मैनेजर या वेब ब्राउज़र) इंस्टॉल करें, फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>कोई प्रोजेक्ट नहीं मिला।</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>अभी कोई सहेजा गया प्रीसेट नहीं — पहले सीन सूची से एक सहेजें।</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>कोई साउंड सर्वर Quorvane को स्वीकार नहीं करता। PulseAudio या PipeWire शुरू करें (systemctl --user start pipewire-pulse), फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>लिंक किए गए प्रोजेक्ट में अभी कोई टेक या एक्सपोर्ट नहीं है।</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">इस प्रोजेक्ट के लोकल प्रोजेक्ट में अभी कोई टेक या एक्सपोर्ट नहीं है।</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>अभी कोई टेक नहीं</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>अभी कोई वीडियो रेंडर नहीं हुआ है।</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>इस कंप्यूटर पर कोई वेब ब्राउज़र नहीं खुला। साइन इन करने के लिए यह पता किसी ब्राउज़र में कॉपी करें:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>कोई विंडो नहीं मिली।</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>“%1$@” से मेल खाती कोई विंडो नहीं।</translation>
        </message>
        <message>
            <source>None</source>
            <translation>कोई नहीं</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>कुछ नहीं मिला</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>अभी कनेक्ट नहीं है</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>पोस्ट-प्रोडक्शन शुरू करने के लिए पर्याप्त Drovik क्रेडिट नहीं हैं।</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>साइन इन नहीं है</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>कुछ नहीं</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>कुछ मेल नहीं खाता</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>इस सीन पर अभी कुछ नहीं है। ऊपर से टेक्स्ट, आकार, चित्र, GIF या वीडियो जोड़ें।</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ठीक है</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>ऑन एयर</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>बंद</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>सबसे पुराने पहले</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>X11 पर हर प्रोग्राम स्क्रीन रिकॉर्ड कर सकता है; देने के लिए कोई अनुमति नहीं है। अगर कैप्चर शुरू नहीं होता, तो जाँचें कि Quorvane उसी डेस्कटॉप पर चल रहा है जिसे आप प्रस्तुत करते हैं।</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>ऑन एयर</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>instagram.com पर Create → Live पर क्लिक करें (Professional खाता चाहिए)।</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>किसी लिंक के लिए «हमेशा अनुमति दें» चुनने पर चालू होता है। फिर से पूछे जाने के लिए इसे बंद करें।</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>चालू: वॉटरमार्क की तरह हर सीन के ऊपर रहता है। बंद: केवल इसी सीन का है।</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>एक स्टेज। कोई भी संयोजन, एक साथ।</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>टेक्स्ट के नीचे केवल हल्की छाया</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>केवल मैं</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>“केवल मैं” टाइमर को रिकॉर्डिंग और स्ट्रीम से बाहर रखता है। “मैं और दर्शक” उसे स्टेज पर बनाता है</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>केवल इस सीन पर</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>केवल लिंक वाले लोग देख सकते हैं</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>केवल rtmp:// और rtmps:// सर्वर पतों पर ही स्ट्रीम किया जा सकता है।</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>केवल वेब पते (http या https) खोले जा सकते हैं।</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>केवल आप स्ट्रीम देख सकते हैं</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>अपारदर्शिता</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>खोलें</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>%1$@ को एडिटर में खोलें</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>स्ट्रीम URL और कुंजी कॉपी करने के लिए अपने ब्राउज़र में %1$@ खोलें</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Drovik खोलें</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Drovik सेटिंग खोलें</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>API कुंजी बनाने के लिए Drovik खोलें</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Instagram खोलें</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>LinkedIn Live खोलें</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Live Producer खोलें</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>टोकन बनाने के लिए Pelmora खोलें</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>प्रोजेक्ट खोलें</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>प्रोजेक्ट खोलें…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>हाल के खोलें</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>रिकॉर्डिंग फ़ोल्डर खोलें</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>ब्राउज़र में Reelyard खोलें</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>ब्राउज़र में Reelyard खोलें</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Drovik वेबसाइट पर Reelyard खोलें</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>सेटिंग खोलें (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>सोशल सेटिंग खोलें…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>TikTok LIVE Producer खोलें</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Twitch डैशबोर्ड खोलें</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>YouTube Studio खोलें</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>इस Drovik प्रोजेक्ट के लिए Quorvane प्रोजेक्ट खोलें, स्क्रिप्ट लोड करें और स्टूडियो में जाएँ</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>iPhone मिररिंग खोलें</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>ब्राउज़र में खोलें</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>डिफ़ॉल्ट प्लेयर में खोलें</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Drovik में खोलें</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>लाइव पेज खोलें</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>रिकॉर्डिंग फ़ोल्डर खोलें</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Drovik वेबसाइट खोलें</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>क्रैश और डायग्नोस्टिक लॉग वाला फ़ोल्डर खोलें</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>रिकॉर्डिंग फ़ोल्डर को फ़ाइल मैनेजर में खोलें</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>वीडियो फ़ाइल को अपने वेब ब्राउज़र में खोलें</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>यह प्रोजेक्ट खोलें</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>यह प्रोजेक्ट Drovik वेबसाइट पर %@ में खोलें</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">इस प्रोजेक्ट का लोकल प्रोजेक्ट खोलें, इसकी स्क्रिप्ट टेलीप्रॉम्प्टर में डालें और स्टूडियो पर जाएँ</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>यह टेक एडिटर में खोलें</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>ट्रिम, ज़ूम और कैप्शन के लिए यह टेक एडिटर में खोलें</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>अपनी लाइव स्ट्रीम ब्राउज़र में खोलें</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>%1$@ खोला जा रहा है…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>आपके ब्राउज़र में %@ खोलता है</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>साइन इन करने और Quorvane को अनुमति देने के लिए आपके ब्राउज़र में Pelmora खोलता है</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>आपके ब्राउज़र में Pelmora की टोकन सेटिंग खोलता है</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>प्रोजेक्ट खोलता है</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>वैकल्पिक: क्लिक, कीस्ट्रोक, Alt ज़ूम, ड्रॉ करते समय Esc</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>या quorvane://record, /scene/2, /draw जैसे लिंक से कुछ भी चलाएँ।</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>टेक का क्रम</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>मूल</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>आउटलाइन</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>स्क्रीन के चारों ओर आउटलाइन; 0 = कोई नहीं</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>आउटलाइन का रंग</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>आउटलाइन की चौड़ाई</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>आउटपुट रिज़ॉल्यूशन। 4K में ज़्यादा समय लगता है और फ़ाइलें बड़ी बनती हैं</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>आउटपुट</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>ओवरले टेक्स्ट</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>ओवरले</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>पॉज़</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>पैडिंग</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>पेस्ट करें</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>साइन इन करने के बजाय YouTube Studio से स्ट्रीम कुंजी पेस्ट करें</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Pelmora → Settings → MCP में बनाया गया टोकन पेस्ट करें</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>%1$@ से पेस्ट करें</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>क्लिपबोर्ड से पेस्ट करें। URL स्ट्रीम URL में जाते हैं, बाक़ी सब कुंजी में</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Drovik → Account → API Keys से API कुंजी पेस्ट करें</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>अपने प्लेटफ़ॉर्म या मीडिया सर्वर से सर्वर URL और स्ट्रीम कुंजी पेस्ट करें।</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Pelmora → Settings → MCP से टोकन पेस्ट करें</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>पॉज़ करें</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>रिकॉर्डिंग पॉज़ करें</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>प्लेबैक पॉज़ करें (Space)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>टेक समाप्त किए बिना रिकॉर्डिंग पॉज़ करें (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>स्क्रिप्ट पॉज़ करें (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>टाइमर पॉज़ करें</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>पॉज़ है</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora टोकन (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>पेन</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>पेन फीका होना</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>परफ़ॉर्मेंस ओवरले</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>परफ़ॉर्मेंस ओवरले</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>अनुमतियाँ</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>फ़ोन फ़्रेम</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>कोई लोगो या चित्र (PNG, SVG…) चुनें जो पूरी रिकॉर्डिंग या स्ट्रीम में हर सीन के ऊपर रहे।</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>कोई लोगो चुनें जो हर सीन के ऊपर रहे। इसे ओवरले टैब में संपादित करें।</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>प्लेटफ़ॉर्म चुनें</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>कोई प्लेटफ़ॉर्म चुनें और स्ट्रीम की क्वालिटी तय करें</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">पहले कोई प्रोजेक्ट चुनें</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">पहले कोई टेक या एक्सपोर्ट चुनें</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>संपादित करने के लिए टेक चुनें</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>कैमरे से चुनें</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>इसे एक बार चुनें। आपके स्टेज पर जो भी है — स्क्रीन, कैमरा, ज़ूम, सीन बदलाव — वही कॉल में दिखता है, स्क्रीन शेयर किए बिना।</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>तस्वीर का आकार</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>इसे प्लेहेड पर, टेक पर फिर से रखें</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>यह परिणाम रखें, बदलें या हटाएँ</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>सादा #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>सादा रंग</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>चलाएँ</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>चलाएँ (Space)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>चलाएँ / पॉज़ करें  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>इस सीन के अंदर एक वीडियो फ़ाइल (MOV, MP4…) चलाएँ। सीन स्टेज पर रहने तक यह चलती है।</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>शुरू से चलाएँ</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>कॉल में चलाएँ</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>चलाएँ या पॉज़ करें (Space)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>GIF को बार-बार चलाएँ; बंद करने पर आख़िरी फ़्रेम पर रुकता है</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>संपादित टेक चलाएँ (Space)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>यह टेक वर्चुअल कैमरे से चलाएँ, जैसे आप लाइव हों</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>कॉल में %1$@ चल रहा है</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>संपादन चलाने के लिए एडिटर का प्लेयर चाहिए, जो इस बिल्ड में अभी नहीं है; कोई फ़्रेम देखने के लिए प्लेहेड खिसकाएँ</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>मूल टेक को वर्चुअल कैमरे से चलाता है</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>प्लगइन</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>पॉइंटर</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>स्थिति</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>पोस्ट का समय</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>अभी पोस्ट करें</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>अभी पोस्ट करें…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>%2$@ पर %1$@ में पोस्ट करें</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>%lld खाते पर अभी पोस्ट करें?</numerusform>
                <numerusform>%lld खातों पर अभी पोस्ट करें?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>सोशल पर पोस्ट करें…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>सोशल पर पोस्ट करें</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>पोस्टिंग</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>पोस्ट…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>प्रस्तुतकर्ता</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>प्रीसेट</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>प्रीसेट का नाम</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>प्रीसेट</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>प्रीसेट और डायग्नोस्टिक</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>प्रीसेट (*.qvPreset);;सभी फ़ाइलें (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>प्रीसेट: अपने सभी सीन और सेटिंग सहेजें, या सहेजा गया सेट लोड करें</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>प्रीव्यू वे स्थिर चित्र हैं जो यह सूची खोलते समय लिए गए।</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>पिछला</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>पिछला सीन (बायाँ तीर)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>निजी</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>प्रोग्राम</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>प्रोग्राम प्रीव्यू</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>प्रोजेक्ट</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>प्रोजेक्ट का नाम</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">प्रोजेक्ट “</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>प्रोजेक्ट “%1$@”: इसके सीन, सेटिंग और टेक। बदलाव अपने-आप सहेजे जाते हैं।</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>प्रोजेक्ट: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>प्रोजेक्ट</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>प्रॉम्प्टर</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>सार्वजनिक</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>अपनी चुनी तारीख और समय पर पब्लिश करें</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>चुने गए अकाउंट पर तुरंत पब्लिश करें</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>पल्स</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Drovik में तय हर अकाउंट के अगले खाली पोस्टिंग स्लॉट में रखें</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>इसे फ़्रेम के बीच में रखें</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>कैमरा और स्क्रीन को वहीं वापस रखें जहाँ लेआउट उन्हें रखता है</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>इस सीन में कैमरा और स्क्रीन को वहीं वापस रखें जहाँ लेआउट उन्हें रखता है</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>हर सीन का नैरेशन टेलीप्रॉम्प्टर में डालें</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>टेक्स्ट को बॉक्स पर रखें</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>टाइमर को गहरे, गोल कोनों वाली पृष्ठभूमि पर रखें ताकि वह पढ़ने में आसान रहे</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">इस प्रोजेक्ट की स्क्रिप्ट टेलीप्रॉम्प्टर में डालें</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>ख़ुद को स्टेज पर लाएँ, साफ़ ऑडियो के साथ।</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>गुणवत्ता</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>कतार में</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>तेज़, दमदार ज़ूम गति</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>बाहर निकलें</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quorvane से बाहर निकलें</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quorvane से बाहर निकलें। अगली बार सेटअप वहीं से शुरू होगा जहाँ छूटा था (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quorvane से बाहर निकलें?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Quorvane से बाहर निकलें और नई भाषा में दोबारा खोलें</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Stream Deck ऐप से बाहर निकलें और उसे दोबारा खोलें। आपको उसकी सूची में Quorvane कार्रवाइयाँ मिलेंगी।</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ उपलब्ध है</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane Camera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane फिर से शुरू नहीं हो सका। इससे बाहर निकलें और ख़ुद खोलें।</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane ब्रॉडकास्ट बनाता है और वीडियो पहुँचते ही वह लाइव हो जाता है। आपके रोकने पर यह समाप्त होता है।</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>पिछली बार चलते समय Quorvane अप्रत्याशित रूप से बंद हो गया। क्रैश का रिकॉर्ड %@ में रखा गया है।</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>जब तक आप यहाँ कोई भाषा न चुनें, Quorvane आपके सिस्टम की भाषा का पालन करता है। बदलाव ऐप के दोबारा खुलने पर लागू होता है।</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane अप टू डेट है</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane इनका उपयोग केवल तब करता है जब वह खुला हो। जब तक आप स्ट्रीम न करें, कुछ भी इस कंप्यूटर से बाहर नहीं जाता।</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane स्क्रीन को X11 के ज़रिए पढ़ता है। लॉग आउट करें और लॉगिन स्क्रीन पर X11 (Xorg) सेशन चुनें।</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane अपनी डिफ़ॉल्ट सेटिंग के साथ शुरू हुआ: %@ कोई सेटिंग फ़ाइल नहीं है। उसे वैसे ही छोड़ दिया गया है, और अभी किए गए बदलाव नहीं रखे जाएँगे।</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>%@ रिकॉर्ड करते समय Quorvane रुक गया। टेक जितना लिखा गया था उतना वापस पा लिया गया है और प्रोजेक्ट के टेक के साथ सूची में है।</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane, Drovik का उपयोग करके उन सोशल खातों पर पोस्ट करता है जिन्हें आपने वहाँ कनेक्ट किया है (YouTube, Instagram, TikTok, LinkedIn, X और अन्य)। Drovik में Account → API Keys के अंतर्गत API कुंजी बनाएँ। कुंजी आपकी कीरिंग में रखी जाती है।</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane आपके Pelmora खाते के AI मॉडल से आपके टेक के लिए चित्र, वीडियो क्लिप, वॉइस-ओवर और ध्वनियाँ बनाता है। जनरेशन में आपके Pelmora क्रेडिट लगते हैं। साइन इन करने से Quorvane के लिए एक टोकन बनता है जिसे आप Pelmora → Settings → MCP में देख और रद्द कर सकते हैं; यह आपकी कीरिंग में रखा जाता है।</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>रेडियल</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>अगर कमरे के हिस्से (कुर्सी का हेडरेस्ट, लैंप) आपके साथ तस्वीर में बने रहें, तो इसे बढ़ाएँ</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>1:4 और 4:1 के बीच के अनुपात। छोटी भुजा आपकी 1080p या 4K सेटिंग रखती है।</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>कैमरे की तस्वीर के ऊपरी कोनों से पृष्ठभूमि का रंग पढ़ें</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>तैयार</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>अनुशंसित</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>अनुशंसित हर प्लेटफ़ॉर्म की प्रकाशित सीमाओं का पालन करता है।</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>इस खाते पर पोस्ट करने के लिए इसे Drovik में दोबारा कनेक्ट करें</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>रिकॉर्ड करें</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>रिकॉर्ड / रोकें</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>पहले स्टूडियो में एक टेक रिकॉर्ड करें।</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>इस प्रोजेक्ट के लिए रिकॉर्ड करें</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Quorvane प्रोजेक्ट लिंक करने के लिए इस प्रोजेक्ट के लिए रिकॉर्ड करें। उसके टेक और एक्सपोर्ट यहाँ दिखेंगे।</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">इसके टेक यहाँ देखने के लिए इस प्रोजेक्ट के लिए रिकॉर्ड करें।</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>1080p में रिकॉर्ड करें: बढ़िया गुणवत्ता, छोटी फ़ाइलें</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>4K में रिकॉर्ड करें: सबसे साफ़, लेकिन बड़ी फ़ाइलें और आपके कंप्यूटर पर ज़्यादा काम</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>सिस्टम ऑडियो रिकॉर्ड करें</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>रिकॉर्डिंग</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>रिकॉर्डिंग अब काम करती है। वर्चुअल कैमरे के लिए चरण 3 चाहिए।</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>रिकॉर्डिंग %1 में सहेजी जाती हैं।</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>फिर से करें</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>पिछला पूर्ववत किया संपादन फिर से करें (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>रीफ़्रेश करें</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>खाते रीफ़्रेश करें</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>स्रोत रीफ़्रेश करें</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>कैप्शन फिर से बनाएँ</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>एनिमेशन को हर शब्द के समय से मिलाने के लिए कैप्शन फिर से बनाएँ; तब तक शब्द एक समान गति से चलते हैं।</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>सामान्य</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Drovik से अपने Reelyard प्रोजेक्ट फिर से लोड करें (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>रिमोट</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>हटाएँ</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>कैमरा हटाएँ</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>ओवरले हटाएँ</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>सभी मार्जिन हटाएँ</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>फ़िलर शब्द हटाएँ</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>मौन हटाएँ</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>मौन और फ़िलर शब्द हटाएँ, और ऑडियो संतुलित करें</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>ध्वनि हटाएँ</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>वर्चुअल कैमरा हटाएँ?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>यह कैप्शन पंक्ति हटाएँ (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>यह कट हटाएँ ताकि वह हिस्सा फिर से चले</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>यह ओवरले हटाएँ</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>यह बदलाव हटाएँ</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>यह शब्द हटाएँ</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>यह ज़ूम ब्लॉक हटाएँ (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>नाम बदलें</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>प्रोजेक्ट का नाम बदलें</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>सीन का नाम बदलें</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>प्रीसेट का नाम बदलें</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>सीन का नाम बदलें</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>टेक का नाम बदलें</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>प्रोजेक्ट और उसके टेक फ़ोल्डर का नाम बदलें</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>इस प्रीसेट का नाम बदलें, अपडेट करें, दिखाएँ या हटाएँ</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>नाम बदलें…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>MP4 को प्रोजेक्ट के Exports फ़ोल्डर में रेंडर करें (Enter)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>रेंडर करने के लिए एडिटर का एक्सपोर्टर चाहिए, जो इस बिल्ड में अभी नहीं है</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>अभी दोबारा खोलें</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>भाषा बदलने के लिए Quorvane दोबारा खोलें।</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>बदलें</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>टेलीप्रॉम्प्टर स्क्रिप्ट बदलें?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">टेलीप्रॉम्प्टर का टेक्स्ट बदलें?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>अपने सीन और लुक को इस प्रीसेट से बदलें (आपका मौजूदा सेटअप पहले अपने-आप सहेजा जाता है)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>बदलाव</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>बदलें…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>रीसेट करें</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>कैमरा और स्क्रीन की स्थिति रीसेट करें</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>स्थिति रीसेट करें</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>ओवरले का आकार बदलें</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>रिज़ॉल्यूशन</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>रिज़ॉल्यूशन, फ़्रेम रेट, ऑडियो और टेक कहाँ सेव होते हैं</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>फिर से शुरू करें</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>वीडियो को शुरुआत से फिर चलाएँ</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>वापस लाएँ</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>यह हिस्सा वापस लाएँ</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>फिर शुरू करें</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>रिकॉर्डिंग फिर शुरू करें</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>प्रीव्यू फिर से लें और नए डिस्प्ले, विंडो और डिवाइस खोजें</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>सहेजा गया टेक फ़ाइल मैनेजर में दिखाएँ</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>वीडियो फ़ाइल फ़ाइल मैनेजर में दिखाएँ</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>दाएँ</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>दायाँ क्लिक</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>रिंग</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>लहर</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>घुमाव</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>गोल कोने</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>बॉक्स के कोनों की गोलाई</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>कैमरा पैनल के कोनों की गोलाई</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>कैमरे के कोनों की गोलाई</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>कोनों की गोलाई</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>रंबल फ़िल्टर, प्रेज़ेंस लिफ़्ट, नॉइज़ गेट और हल्का कम्प्रेशन।</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>चल रहा है</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S विभाजित करता है · Z ज़ूम जोड़ता है · Backspace हटाता है · Space चलाता है</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>स्ट्रीमिंग</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>सुरक्षित केंद्र (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>इस कंप्यूटर जैसा</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>सभी सीन में एक ही माइक्रोफ़ोन, म्यूट और कंप्यूटर ध्वनि (हर सीन अपनी स्क्रीन और कैमरा रखता है)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>सभी किनारों पर एक जैसा</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>सैन्स</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>संतृप्ति</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>सहेजें</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>प्रोजेक्ट सहेजें</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>प्रोजेक्ट इस रूप में सहेजें</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>प्रोजेक्ट इस रूप में सहेजें…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>सीन को प्रीसेट के रूप में सहेजें…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>सभी सीन और लुक को एक .qvPreset फ़ाइल में सहेजें जिसे आप साझा कर सकें या बैकअप रख सकें</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>अपने सभी सीन और सेटिंग इस नाम के प्रीसेट के रूप में सहेजें</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>सहेजें और उपयोग करें</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>ड्राफ़्ट के रूप में सेव करें</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>मौजूदा सहेजें</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>ड्राफ़्ट सेव करें</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>प्रीसेट सहेजें</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>मौजूदा प्रोजेक्ट सहेजें और “%1” खोलें</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>इन सीन और सेटिंग को नए प्रोजेक्ट के रूप में सहेजें और उस पर जाएँ</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>अपने सीन के प्रीसेट सेव, लोड और शेयर करें; ब्रांड रंग और डायग्नोस्टिक</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>सहेजा गया: %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Drovik में ड्राफ़्ट के रूप में सहेजा गया।</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>आपकी कीरिंग में सहेजा गया, ताकि अगली बार बस एक क्लिक लगे।</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>सहेजे गए प्रीसेट</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>यहाँ सहेजा जाता है</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>हर सीन को उसके लेआउट, ओवरले, स्क्रीन और कैमरे के साथ, और लुक सेटिंग भी सहेजता है।</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>सहेजा जा रहा है</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>टेक सहेजा जा रहा है…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>पिछला टेक सहेजा जा रहा है…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>टेक सहेजा जा रहा है…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>सीन</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>सीन %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>सीन %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>सीन कुंजियाँ</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>सीन लेआउट</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>सीन बदलाव और लेआउट बदलाव इतने समय में एनिमेट होते हैं।</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>सीन बदलाव, खिसकाना, ज़ूम और क्लिक हर टेक के साथ सहेजे जाते हैं</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>लाइव टेक के सीन बदलाव, ज़ूम और क्लिक संपादन-योग्य ब्लॉक बन जाते हैं।</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>सीन</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>सीन 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>सीन: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>शेड्यूल करें</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>%1$@ के लिए शेड्यूल करें?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>हर खाते के अगले ख़ाली स्लॉट में शेड्यूल करें?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>%1$@ के लिए शेड्यूल किया गया।</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>अगले ख़ाली स्लॉट में शेड्यूल किया गया।</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>शेड्यूल करें…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>स्क्रीन</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>स्क्रीन + कैमरा</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>स्क्रीन रिकॉर्डिंग</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>स्क्रीन कैप्चर के लिए X11 सेशन चाहिए। Wayland सेशन अभी समर्थित नहीं हैं: X11 सेशन से लॉग इन करें, फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>स्क्रीन कैप्चर रुक गया: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>स्क्रीन की ऊँचाई</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>स्क्रीन खिसकाई गई</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>केवल स्क्रीन</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>स्क्रीन रिकॉर्डिंग</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>स्क्रीन की चौड़ाई</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>स्क्रॉल</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>प्रोजेक्ट खोजें</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>टेक और कही गई बातें खोजें</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>विंडो खोजें</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>दूसरी पंक्ति</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>%1$@ की गुप्त कुंजी। आपकी कीरिंग में रखी जाती है। इसे कभी साझा न करें</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>देखें कि क्या Quorvane का नया संस्करण उपलब्ध है</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Drovik में पोस्ट देखें</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>क्षेत्र चुनें…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>पूरा डिस्प्ले चुनें</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>चयनित: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>चयन</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>सेमीबोल्ड</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>पीछे भेजें</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>स्क्रिप्ट टेलीप्रॉम्प्टर में भेजें</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>पूरा डिस्प्ले भेजें</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>पूरा %1$@ भेजें</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>iPhone या iPad की स्क्रीन भेजें</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>किसी ऐप की एक विंडो भेजें, वह जहाँ भी जाए</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>डिस्प्ले का केवल वह हिस्सा भेजें जो आप बनाते हैं</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>केवल यह क्षेत्र भेजें (Enter)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>केवल यह विंडो भेजें: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>स्टेज को वेबकैम के रूप में Zoom, Meet, Teams और अन्य कॉल ऐप पर भेजें (Ctrl+Shift+V)। फ़्रेमिंग के लिए राइट-क्लिक करें</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>स्टेज को वेबकैम के रूप में कॉल ऐप पर भेजें (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>सभी सीन में यही स्क्रीन भेजें (हर सीन अपना कैमरा रखता है)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">यहाँ भेजें</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Drovik को भेजें</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Drovik को भेजें…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Pelmora को भेजा जा रहा है…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">भेजा जा रहा है…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>%lld खाते पर भेजा गया।</numerusform>
                <numerusform>%lld खातों पर भेजा गया।</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Drovik को भेजा गया।</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>कॉमा या स्पेस से अलग करें; # वैकल्पिक है</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>सेरिफ़</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>%1$@ का सर्वर पता, आमतौर पर rtmp:// या rtmps:// से शुरू होता है</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>सेट करें</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>प्लेटफ़ॉर्म सेट करें और लाइव जाएँ (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>एक बार सेट करें। एक ही स्टेज से रिकॉर्ड और प्रस्तुत करें।</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>सीन सेट करें, रिकॉर्ड करें और लाइव जाएँ</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>सेटअप · 3 में से %1$@ पूरे</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>सेट करें…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>सेटिंग</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">सेटिंग अभी उपलब्ध नहीं हैं।</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>सेटिंग → AI (Pelmora), जहाँ आप टोकन भी पेस्ट कर सकते हैं</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>सेटिंग…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>छाया</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>आकार</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>साझा करें</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>कैमरा फ़्रेमिंग को बाएँ या दाएँ खिसकाएँ</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>कैमरा फ़्रेमिंग को ऊपर या नीचे खिसकाएँ</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>तस्वीर को गर्म नारंगी या ठंडे नीले की ओर ले जाएँ</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>शॉर्टकट और ऑटोमेशन</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>केवल शॉर्टकट</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>दिखाएँ</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>%1$@ दिखाएँ</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>डायग्नोस्टिक्स फ़ोल्डर दिखाएँ</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>प्रीसेट फ़ोल्डर दिखाएँ</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>वॉटरमार्क दिखाएँ</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>सीन और रिकॉर्डिंग के लिए तैरता हुआ रिमोट दिखाएँ। दर्शक इसे कभी नहीं देखते</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>जहाँ भी आपने क्लिक किया वहाँ एक दृश्य पल्स दिखाएँ</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>सभी %1$@ दिखाएँ</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>वीडियो में कैप्शन दिखाएँ</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>कर्सर दिखाएँ</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>कम %1$@ दिखाएँ</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>फ़ोल्डर दिखाएँ</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>प्रीव्यू के ऊपर फ़्रेम रेट और टाइमिंग दिखाएँ। कभी रिकॉर्ड नहीं होता</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>केवल-कैमरा सीन में दिखाएँ</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>फ़ाइल मैनेजर में दिखाएँ</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>फ़ोल्डर में दिखाएँ</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>कीस्ट्रोक दिखाएँ</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>कम दिखाएँ</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>और दिखाएँ</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>हर सीन पर दिखाएँ</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>हर सीन पर दिखाएँ</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>ओवरले दिखाएँ या छिपाएँ</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>हर सीन पर रहने वाले वॉटरमार्क और ओवरले दिखाएँ या छिपाएँ</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>स्क्रीन पर आउटलाइन दिखाएँ</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>एक स्थिति वाले प्रोजेक्ट दिखाएँ</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>टेक के इस हिस्से के लिए %1$@ लेआउट दिखाएँ</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">कैमरा बबल को %1$@ के रूप में दिखाएँ</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>कैमरा बबल को वृत्त के रूप में दिखाएँ</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>कैमरा बबल को गोल कोनों वाले वर्ग के रूप में दिखाएँ</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>कैमरा बबल को वर्ग के रूप में दिखाएँ</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>कैमरा ठीक वैसा ही दिखाएँ जैसा वह है</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>कैप्शन बड़े अक्षरों में दिखाएँ</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>एक्सपोर्ट की गई मूवी फ़ाइल मैनेजर में दिखाएँ</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>सीन प्रीव्यू के साथ पूरा रिमोट दिखाएँ</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>प्रस्तुतकर्ता टैब से नाम और पद दिखाएँ</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>केवल-कैमरा लेआउट स्टेज पर होने पर नाम कार्ड दिखाएँ</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>ऑन एयर रहते हुए रिमोट दिखाएँ</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>स्क्रिप्ट को कैमरे के नीचे तैरती विंडो में दिखाएँ। दर्शक इसे कभी नहीं देखते</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>एक प्रोजेक्ट के टेक दिखाएँ</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>यह ओवरले दिखाएँ</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>अपना नाम और पद (प्रस्तुतकर्ता टैब में सेट) नीचे दिखाएँ</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>किसी भी कॉल ऐप में कैमरे के रूप में दिखता है</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>कैमरे को फ़्रेम के अंदर छोटा करें ताकि उसके चारों ओर पृष्ठभूमि दिखे</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>कैमरे को फ़्रेम के अंदर छोटा करें ताकि उसके चारों ओर पृष्ठभूमि दिखे; फिर आप उसे खींच सकते हैं</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>रिमोट को छोटी पिल में सिकोड़ें</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>अगल-बगल</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>साइड पैडिंग</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>एक बार साइन इन करें और Quorvane आपके लिए हर ब्रॉडकास्ट सेट करेगा: कोई कुंजी कॉपी नहीं करनी।</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>एक बार साइन इन करें और हर स्ट्रीम के लिए कुंजी कॉपी करना छोड़ें</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>अपने ब्राउज़र से साइन इन करें ताकि Quorvane आपके लिए ब्रॉडकास्ट बना सके</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>पहले YouTube में साइन इन करें।</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Pelmora से साइन इन करें</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>YouTube से साइन इन करें</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>इसके बजाय YouTube से साइन इन करें</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>साइन आउट करें</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>साइन-इन पूरा नहीं हुआ</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>साइन-इन का समय समाप्त हो गया।</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>साइन-इन रद्द कर दिया गया।</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>साइन-इन बाधित हुआ। फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>साइन इन है</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>%1$@ के रूप में साइन इन है</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>मौन</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>वीडियो की ध्वनि बंद करें</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>यह सीन चालू रहने पर अपनी आवाज़ बंद करें — अवे कार्ड के लिए उपयोगी। रिकॉर्डिंग में एक मौन ट्रैक रहता है</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>आकार</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>अक्षरों का आकार। आप प्रीव्यू पर कोने का हैंडल भी खींच सकते हैं।</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>स्टेज पर टाइमर का आकार</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>अभी छोड़ें</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>डेस्क पर रखे उत्पाद की ओर धीमा ज़ूम, हल्की रोशनी</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>धीमी, आरामदायक ज़ूम गति</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>छोटा</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>सहज</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>सहज गति</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>कैमरा बबल को किसी कोने में लगाएँ (खींची गई स्थिति हट जाती है)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>कैमरा बबल को %1$@ कोने में लगाएँ</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>फुर्तीला</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>सोशल पोस्टिंग</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>पृष्ठभूमि को नरम करें ताकि स्टेज उभरकर दिखे। वॉलपेपर, चित्रों और ग्रेडिएंट पर काम करता है</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>क्रम</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>ध्वनि</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>स्रोत</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>स्क्रीन के ऊपर और नीचे जगह</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>साझा स्क्रीन के ऊपर और नीचे जगह</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>स्क्रीन के चारों ओर जगह</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>स्क्रीन और कैमरे के बीच जगह</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>स्क्रीन के बाएँ और दाएँ जगह</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>साझा स्क्रीन के बाएँ और दाएँ जगह</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>वाक् पहचान इसी कंप्यूटर पर चलती है। पहचानकर्ता के सुनने पर यह “um”, “uh”, “é”, “ãh” पकड़ लेती है।</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>गति</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>स्पिल हटाना</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>विभाजित करें</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>यहाँ विभाजित करें</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>सीन विभाजित करें</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>प्लेहेड पर सीन विभाजित करें (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>प्लेहेड पर यह सीन विभाजित करें (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>स्पॉटलाइट</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>वर्ग</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>वर्ग — फ़ीड</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>स्टेज</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>स्टेज का आकार: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>शुरू करें</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>पोस्ट-प्रोडक्शन शुरू करें</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>रिकॉर्डिंग शुरू करें</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>स्ट्रीमिंग शुरू करें</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>टाइमर शुरू करें</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>ऊपर तय की गई अवधि से फिर शुरू करें</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>शुरुआती तस्वीर</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>स्क्रिप्ट का स्क्रॉल शुरू या पॉज़ करें (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>टाइमर शुरू करें या रोकें</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>वीडियो ख़त्म होने पर फिर से शुरू करें</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>पोस्ट-प्रोडक्शन शुरू करें?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>रिकॉर्डिंग शुरू करें</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>स्टेज की रिकॉर्डिंग शुरू करें (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>स्टेज को नए टेक में रिकॉर्ड करना शुरू करें (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>स्क्रिप्ट का स्क्रॉल शुरू करें (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>स्ट्रीमिंग शुरू करें</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>स्टेज को अभी %1$@ पर स्ट्रीम करना शुरू करें (Enter)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>टाइमर शुरू करें और उसे तैरते पैनल में दिखाएँ</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>यह ध्वनि वहाँ से शुरू करें जहाँ प्लेहेड है</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>इससे शुरू करें</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>%1$@ पर शुरू</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>स्थिति</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">स्थिति: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>रोकें</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>ड्रॉ करना रोकें</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>लेज़र पॉइंटर रोकें</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>रिकॉर्डिंग रोकें</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>स्ट्रीमिंग रोकें</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>टाइमर रोकें</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>रोकें और टेक सहेजें (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>कॉल प्लेबैक रोकें</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>ड्रॉ करना रोकें और रेखाएँ हटाएँ (Esc या Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>कॉल में टेक चलाना रोकें</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>कॉल में टेक चलाना रोकें और लाइव स्टेज पर लौटें</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>रिकॉर्डिंग रोकें</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>रिकॉर्डिंग रोकें और टेक सहेजें (Ctrl+Shift+R)। पॉज़ करने के लिए राइट-क्लिक करें (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>फ़ॉर्मेट बदलने के लिए रिकॉर्डिंग रोकें।</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>स्टेज का आकार बदलने के लिए रिकॉर्डिंग रोकें</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">पहले रिकॉर्डिंग, स्ट्रीमिंग और वर्चुअल कैमरा रोकें</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>पहले रिकॉर्डिंग, स्ट्रीमिंग और वर्चुअल कैमरा रोकें।</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>प्रोजेक्ट बदलने के लिए रिकॉर्डिंग, स्ट्रीमिंग और वर्चुअल कैमरा रोकें।</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>पहले रिकॉर्डिंग, स्ट्रीमिंग या वर्चुअल कैमरा रोकें</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>कॉल ऐप पर स्टेज भेजना रोकें (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>स्ट्रीमिंग रोकें</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>एक्सपोर्ट रोकें; अधूरी मूवी हटा दी जाती है</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>लेज़र पॉइंटर रोकें (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>टेक रोकें और लाइव स्टेज पर लौटें</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>टाइमर रोकें और उसका पैनल बंद करें</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>टाइमर रोकें और यह पैनल बंद करें</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>वर्चुअल कैमरे की सेवा रोकें ताकि कॉल ऐप उसे न देखें</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>यह काम रोकें; टेक जैसा था वैसा ही रहेगा</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>ब्राउज़र की प्रतीक्षा बंद करें</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>स्ट्रीम करें</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck इंस्टॉल नहीं है</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream Deck प्लगइन इंस्टॉल हो गया</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>स्ट्रीम URL</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>स्ट्रीम कुंजी</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>स्ट्रीम सेटिंग…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>%1$@ पर स्ट्रीम करें</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>%1$@ पर स्ट्रीम करें। पहले से कनेक्ट है</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>स्ट्रीमिंग</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>तीव्रता</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>रेखाएँ अपने-आप फीकी पड़ती हैं · रोकने के लिए Esc</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>स्टूडियो</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>शैली</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>रंगों का क्रम उलटें</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>सीन बदलें</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>किसी भी ऐप से सीन बदलें, रिकॉर्डिंग या लाइव के दौरान भी: %@1–9।</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>स्टेज को %1$@ पर बदलें</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>इस सीन को स्क्रीन + कैमरा लेआउट पर बदलें</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>%1$@ पर जाएँ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>%@ पर जाएँ (%@%lld)। नाम बदलने के लिए डबल-क्लिक करें, और विकल्पों के लिए राइट-क्लिक करें</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>%@ पर जाएँ। नाम बदलने के लिए डबल-क्लिक करें, और विकल्पों के लिए राइट-क्लिक करें</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>सीन बदलना</translation>
        </message>
        <message>
            <source>System</source>
            <translation>सिस्टम</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>सिस्टम ऑडियो</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>सिस्टम आपके डेस्कटॉप की लाइट या डार्क सेटिंग का पालन करता है। बदलाव तुरंत हर विंडो में लागू होता है।</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>टेक</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>टेक %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>टेक %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>टेक 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>हर कैमरे के नए प्रीव्यू लें</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>एक मिनट घटाएँ</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>इस ध्वनि को वीडियो से हटाएँ (फ़ाइल Generated फ़ोल्डर में रहती है)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>टेक</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>टेक %1$@ में इस नाम के फ़ोल्डर में सहेजे जाते हैं</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">टेक Movies/Quorvane में इस नाम के फ़ोल्डर में सहेजे जाते हैं</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>आपकी त्वचा, बालों और कपड़ों पर पड़ा पृष्ठभूमि का रंग हटाता है</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>लंबा — Instagram और LinkedIn फ़ीड पोस्ट</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>कैप्शन को अपने नाम सिखाएँ और गलत पहचाने गए शब्द ठीक करें</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>टेलीप्रॉम्प्टर</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>टेलीप्रॉम्प्टर (Ctrl+Shift+T चलाता और पॉज़ करता है)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>टेलीप्रॉम्प्टर चलाएँ/पॉज़ करें</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>टेलीप्रॉम्प्टर स्क्रिप्ट</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>शब्द</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>टेक्स्ट</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>टेक्स्ट का रंग</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>जब आप बाहर जाएँ तब अवे सीन पर दिखने वाला टेक्स्ट</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>टेक्स्ट का आकार</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>आपके सीन के ऊपर टेक्स्ट, आकार, चित्र, GIF, वीडियो और वॉटरमार्क</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>AAC एनकोडर उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>वह Drovik वर्कस्पेस जिसमें Quorvane पोस्ट करता है और वीडियो बनाता है</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>आपका चुना Drovik वर्कस्पेस अब उपलब्ध नहीं है। Drovik का डिफ़ॉल्ट उपयोग किया जा रहा है।</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>H.264 एनकोडर उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Quorvane कैमरा सेवा नहीं चल रही है। इसे शुरू करने के लिए इंस्पेक्टर के «कैमरा और ऑडियो» टैब में «वर्चुअल कैमरा» के नीचे «कैमरा इंस्टॉल करें» चुनें, फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>YouTube साइन-इन कीरिंग में सहेजा नहीं जा सका।</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>अवे कार्ड में रखने के लिए कोई कैमरा या स्क्रीन नहीं है।</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>अवे कार्ड की बड़ी पंक्ति</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>YouTube पर दर्शकों को दिखने वाला ब्रॉडकास्ट शीर्षक</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>कैमरा अपने सबसे चौड़े लेंस से आपका पीछा करता है। लेंस और ज़ूम ख़ुद चुनने के लिए इसे बंद करें</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>कैमरा मूवी “%1$@” जल्दी ख़त्म होती है, टेक के %2$@ पर: उसके बाद एक्सपोर्ट में कैमरा की तस्वीर नहीं है। फ़ाइल कटी हुई या ख़राब हो सकती है।</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>कैप्चर की जा रही विंडो बंद हो गई।</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>इस टेक की साफ़ की गई आवाज़ खराब थी और दोबारा नहीं बनाई जा सकी। आवाज़ को रिकॉर्ड की गई तरह चलाने के लिए “आवाज़ साफ़ करें” बंद करें।</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>हटाई जाने वाली पृष्ठभूमि का रंग</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>सर्वर से कनेक्शन टूट गया: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>%1$@ के संपादन न पढ़े जा सके न अलग रखे जा सके (%2$@), इसलिए इसके बदलाव सहेजे नहीं जाएँगे। %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>%1$@ के संपादन पढ़े नहीं जा सके, इसलिए यह रिकॉर्ड किए रूप में खुला; संपादन “%2$@” के रूप में रखे गए। %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>%1$@ का इवेंट लॉग क्षतिग्रस्त है, इसलिए उसमें दर्ज बातें (दृश्य, ज़ूम, पॉइंटर) छोड़ दी गई हैं; जब तक आप संपादन नहीं करते, कुछ भी सहेजा नहीं जाता। %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>फ़ाइल को मूवी के रूप में नहीं खोला जा सकता।</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>पहला रंग बीच से आख़िरी रंग तक फैलता है</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>फ़ोल्डर %@ नहीं बनाया जा सकता।</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>फ़ोल्डर नहीं बनाया जा सका।</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>प्लेहेड पर फ़्रेम</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>हाइलाइट किया गया हिस्सा वह है जो यह सीन भेजता है</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Quorvane के मेनू और नियंत्रणों की भाषा</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>ऑटो-फ़्रेम आपके चेहरे पर कम से कम कितना क्रॉप करेगा</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>सबसे बारीक किनारे; तेज़ हिलने पर थोड़ा पीछे रह सकते हैं</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>वह प्रीसेट जिससे नया प्रोजेक्ट शुरू होता है</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>प्रोजेक्ट अपनी मौजूदा स्थिति में ऐसा नहीं कर सकता।</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>प्रोजेक्ट में कोई टेक नंबर बाक़ी नहीं है।</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>कैमरे से भेजी गई तस्वीर का अनुपात। iPhone पर 4:3, 16:9 से ज़्यादा ऊपर और नीचे दिखाता है</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>रिकॉर्डिंग, उसके संपादन और कैप्शन ट्रैश में जाते हैं। आप उन्हें वहाँ से वापस ला सकते हैं। आपके एक्सपोर्ट किए वीडियो जहाँ हैं वहीं रहते हैं।</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>YouTube को अनुरोध लिखा नहीं जा सका।</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>स्क्रीन मूवी “%1$@” जल्दी ख़त्म होती है, टेक के %2$@ पर: उसके बाद एक्सपोर्ट में स्क्रीन की तस्वीर नहीं है। फ़ाइल कटी हुई या ख़राब हो सकती है।</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>सर्वर ने समय पर जवाब नहीं दिया।</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>सर्वर ने स्ट्रीम लेना बंद कर दिया।</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>सेटिंग एनकोड नहीं की जा सकीं।</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>सेटिंग विंडो यहाँ उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>संदेश के नीचे की छोटी पंक्ति। अपना नाम और पद दिखाने के लिए इसे वैसे ही छोड़ दें।</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>स्ट्रीम तैयार नहीं की जा सकी।</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>स्ट्रीम समाप्त हो जाती है।</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>स्ट्रीम कुंजी आपकी कीरिंग में सहेजी नहीं जा सकी। इसे स्ट्रीम कुंजी में पेस्ट करें।</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>रिकॉर्ड हो रहा टेक पहले रोका और सहेजा जाता है।</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>टेक अभी भी रिकॉर्ड हो रहा है।</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>टेक अधूरा नहीं है।</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>60 सेकंड बाद भी टेक पूरा नहीं हुआ; उसके बिना बाहर निकला जा रहा है।</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>टेक का इवेंट लॉग यह नहीं बताता कि टेक क्या है।</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>टेक का फ़ोल्डर पढ़ा नहीं जा सकता।</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>इस टेक की माइक्रोफ़ोन ध्वनि की प्रति खराब थी, और “program.mov” से नई प्रति नहीं बनाई जा सकी। जाँचें कि टेक के वीडियो मौजूद और पढ़ने योग्य हैं, फिर दोबारा कोशिश करें।</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>टेलीप्रॉम्प्टर में पहले से दूसरी स्क्रिप्ट है। बदलने पर वह टेक्स्ट Drovik की स्क्रिप्ट से ओवरराइट हो जाएगा।</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">टेलीप्रॉम्प्टर में कोई दूसरा टेक्स्ट है। उसे इस प्रोजेक्ट की स्क्रिप्ट से बदलें?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>इस विंडो में टेलीप्रॉम्प्टर उपलब्ध नहीं है</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">टेलीप्रॉम्प्टर अभी उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>वीडियो के साथ पोस्ट किया जाने वाला टेक्स्ट</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>पढ़कर सुनाया जाने वाला टेक्स्ट</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>अपडेट फ़ीड पढ़ी नहीं जा सकी: %1$@ बाद में फिर कोशिश करें।</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>आप जो संस्करण चला रहे हैं</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>आप जो संस्करण चला रहे हैं। %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>वर्चुअल कैमरा अभी इंस्टॉल नहीं है। इंस्पेक्टर के «कैमरा और ऑडियो» टैब में «वर्चुअल कैमरा» के नीचे «कैमरा इंस्टॉल करें» चुनें।</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>वर्चुअल कैमरा बंद हो जाता है।</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>स्टेज पर दिखने वाले शब्द। नई पंक्ति के लिए Enter दबाएँ।</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>ज़ूम कर्सर को नज़र में रखने के लिए पैन करता है</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>ज़ूम आपके चुने एक क्षेत्र पर टिका रहता है</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>थीम</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>“%@” नाम का प्रोजेक्ट पहले से है।</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>ये हर सीन पर लागू होते हैं। केवल वह हिस्सा बदलने के लिए टाइमलाइन पर कोई सीन चुनें।</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>ये आपकी लेज़र पॉइंटर कुंजियाँ भी हैं, इसलिए इन्हें दबाए रखने पर लेज़र दिखता है। यहाँ या पॉइंटर टैब में दूसरी कुंजियाँ चुनें।</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>ये सीन और सेटिंग</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>ये सेटिंग “%1$@” की हैं। बाक़ी सीन अपनी सेटिंग रखते हैं।</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>ये किसी भी ऐप से काम करते हैं।</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>आउटलाइन की मोटाई; 0 = कोई नहीं</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>यह Drovik खाता उस प्रोजेक्ट को नहीं बदल सकता।</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>यह YouTube खाता लाइव स्ट्रीम नहीं कर सकता।</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>इस खाते को Drovik में दोबारा कनेक्ट करना होगा</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>यह बिल्ड अपडेट सर्वर से जुड़ा नहीं है।</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Quorvane की यह कॉपी Stream Deck प्लगइन के बिना आती है, इसलिए इंस्टॉल करने को कुछ नहीं है।</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>इस डेस्कटॉप में खोलने के लिए कोई कैमरा मेनू नहीं है</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>यह फ़ाइल %@ की है। Drovik 2 GB तक के अपलोड स्वीकार करता है। एडिटर में छोटा वर्शन एक्सपोर्ट करें।</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">यह मूवी चलाई नहीं जा सकती: यह मौजूद नहीं है या क्षतिग्रस्त है।</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">यह पेज अभी उपलब्ध नहीं है।</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>यह हिस्सा प्लेबैक और एक्सपोर्ट में छोड़ दिया जाता है। समायोजित करने के लिए टाइमलाइन पर इसके किनारे खींचें।</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>यह हिस्सा छोड़ दिया जाता है। चुनने के लिए क्लिक करें, समायोजित करने के लिए किनारे खींचें, वापस लाने के लिए Backspace</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>यह प्रोजेक्ट Drovik पर बदल गया है और अभी शुरू नहीं किया जा सकता।</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>इस बीच यह प्रोजेक्ट Drovik पर बदल गया। रीफ़्रेश करें और फिर से कोशिश करें।</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>इस प्रोजेक्ट में अभी कोई सीन नहीं है।</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">इस प्रोजेक्ट की अभी कोई स्क्रिप्ट नहीं है</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>यह प्रोजेक्ट खुला है</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>यह प्रोजेक्ट अपने Drovik क्रेडिट बजट से ऊपर है।</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>यह प्रोजेक्ट अब खुला नहीं है। इसे खोलें और फ़ुटेज फिर से भेजें।</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>यह सीन</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>इस सीन में अभी कोई वीडियो नहीं है।</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>इस सीन का कैमरा और माइक्रोफ़ोन: डिवाइस, ध्वनि, पृष्ठभूमि, फ़्रेमिंग और तस्वीर</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>इस टेक में संपादित करने के लिए कोई मूल स्क्रीन या कैमरा ट्रैक नहीं है।</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">इस वर्कस्पेस में अभी कोई वीडियो प्रोजेक्ट नहीं है।</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Drovik के ज़रिए</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>कसाव</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>टाइमलाइन</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>टाइमलाइन रूलर</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>टाइमलाइन ज़ूम</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>टाइमर</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>टाइमर का रंग</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>शीर्षक</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>आपका डिस्प्ले या कोई विंडो कैप्चर करने के लिए</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>इस कंप्यूटर पर गति बनाए रखने के लिए, “%@” की स्क्रीन रिकॉर्डिंग ने %@ से और कैमरा रिकॉर्डिंग ने %@ से हर दूसरा फ़्रेम ही रखा।</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>इस कंप्यूटर पर गति बनाए रखने के लिए, “%@” की स्क्रीन रिकॉर्डिंग ने %@ से हर दूसरा फ़्रेम ही रखा।</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>प्रति: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>सहनशीलता</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>ऊपर</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>ऊपर और नीचे की पैडिंग</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>ऊपर बीच में</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>ऊपर बाएँ</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>ऊपर दाएँ</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>ऊपर/नीचे</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>टच</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>फ़ोन पर किए गए टच कंप्यूटर तक नहीं पहुँच सकते। टच दिखाने के लिए मिररिंग का उपयोग करें।</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>फिर से ट्रांसक्राइब करें, मौजूदा कैप्शन बदलते हुए</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>टेक को ट्रांसक्राइब करें और “अं” और “उम्” जैसे फ़िलर शब्द काटें</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>कैप्शन बनाने के लिए इस कंप्यूटर पर टेक ट्रांसक्राइब करें</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>इस कंप्यूटर पर ट्रांसक्राइब हो रहा है…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>ट्रांसक्रिप्शन</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>ट्रांज़िशन की लंबाई</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>ट्रांज़िशन</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>अनुवाद AI से बनाए गए हैं और इनमें गलतियाँ हो सकती हैं।</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>अपने टेक ट्रिम करें, ज़ूम करें और कैप्शन जोड़ें</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>फिर से कोशिश करें</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>दूसरे शब्द आज़माएँ, या खोज साफ़ करें।</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>दूसरे शब्द आज़माएँ, या हर स्थिति दिखाएँ।</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>साथ जँचने वाले रैंडम रंग आज़माएँ</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>वर्चुअल कैमरा बंद करें</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>वर्चुअल कैमरा चालू करें</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>प्रीव्यू में शैली देखने के लिए वीडियो में कैप्शन दिखाएँ चालू करें।</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>ओवरले को उसके केंद्र के चारों ओर घुमाएँ</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>जब Zoom, Meet या Teams वर्चुअल कैमरे का उपयोग शुरू करें तो उसे अपने-आप चालू करें</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>वर्चुअल कैमरा बंद करें</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>वर्चुअल कैमरा चालू करें</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>रिकॉर्डिंग के बीच कंप्यूटर की ध्वनि चालू करने पर वह तुरंत स्ट्रीम में पहुँचती है; रिकॉर्डिंग में वह तभी होती है जब टेक उसके चालू रहते शुरू हुआ हो।</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>प्रस्तुति के दौरान पढ़ने के लिए स्क्रिप्ट टाइप या पेस्ट करें</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>टाइपफ़ेस</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>कैप्शन का टाइपफ़ेस</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB कैमरा</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>पूर्ववत करें</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>पिछला संपादन पूर्ववत करें (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>अनलिस्टेड</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>बिना शीर्षक</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>ऊपर/नीचे</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>मौजूदा सेटअप से अपडेट करें</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>अपडेट किया गया</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>अपडेट</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>अपलोड करें और जोड़ें</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>अपलोड करें और बाद में देखने के लिए Drovik में ड्राफ़्ट रखें</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">इसे Drovik पर अपलोड करें और चुनी गई जगह जोड़ें</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>वीडियो अपलोड करें और चुने गए अकाउंट पर अभी पोस्ट करें</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>वीडियो अपलोड करें और पोस्ट को Drovik में ड्राफ़्ट के रूप में सेव करें</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>वीडियो अपलोड करें और चुने गए अकाउंट पर शेड्यूल करें</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>वीडियो Drovik पर अपलोड करें और चुने गए लक्ष्य से जोड़ें</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>अभी एक्सपोर्ट किया वीडियो Drovik के ज़रिए अपने सोशल खातों पर अपलोड करें</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>यह टेक Drovik के ज़रिए अपने सोशल खातों पर अपलोड करें</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>यह टेक Drovik के ज़रिए अपने सोशल खातों पर अपलोड करें: अभी पोस्ट करें, शेड्यूल करें या ड्राफ़्ट सहेजें</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>यह वीडियो Drovik पर अपलोड करें और किसी सीन या प्रोजेक्ट से जोड़ें</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>अपलोड हो रहा है %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">अपलोड हो रहा है…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>इस सीन में %1$@ का उपयोग करें</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">ज़ूम इन और आउट करते समय %1$@ गति का उपयोग करें</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>%1$@:%2$@ का उपयोग करें</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>स्क्रीन + कैमरा का उपयोग करें</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>यह क्षेत्र उपयोग करें</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>दूसरी फ़ाइल उपयोग करें</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>लाइट या डार्क इंटरफ़ेस उपयोग करें, या अपने डेस्कटॉप का पालन करें</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>इसके बजाय स्ट्रीम कुंजी उपयोग करें</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>इसके बजाय टोकन उपयोग करें</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>अपना चित्र उपयोग करें (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>मौजूदा डेस्कटॉप चित्र उपयोग करें</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>सभी सीन में उपयोग करें</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>हर सीन में उपयोग करें</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>मेरा नाम और पद उपयोग करें</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>एक रंग कम उपयोग करें</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>हर किनारे के लिए एक मार्जिन उपयोग करें, या बाएँ/दाएँ और ऊपर/नीचे अलग सेट करें</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>ज़ूम इन और आउट करते समय सहज गति इस्तेमाल करें</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>ज़ूम इन और आउट करते समय तेज़ गति इस्तेमाल करें</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>इस सीन के लिए %1$@ लेआउट उपयोग करें</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>चीज़ों की ओर इशारा करने के लिए प्रीव्यू के ऊपर लेज़र बटन का उपयोग करें; रेखाएँ अपने-आप फीकी पड़ती हैं।</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>मौजूदा डेस्कटॉप चित्र उपयोग करें</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>ये स्क्रीन सेटिंग हर सीन में उपयोग करें</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>यह ऑडियो हर सीन में उपयोग करें</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>यह कैमरा सभी सीन में उपयोग करें (हर सीन अपनी स्क्रीन और ऑडियो रखता है)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>इस तस्वीर को नई तस्वीर का शुरुआती बिंदु बनाएँ</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>स्टेज के लिए यह अनुपात उपयोग करें</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>यह स्क्रीन हर सीन में उपयोग करें</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>%1$@ की अनुशंसित सेटिंग उपयोग करता है। अपलोड धीमा हो तो बिटरेट कम करें।</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>इसका उपयोग</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>संस्करण</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>संस्करण %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>संस्करण %1$@ सबसे नया है।</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>लंबवत</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>वह लंबवत स्थिति जिस पर तय ज़ूम केंद्रित होता है</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>वर्टिकल — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>वीडियो</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">वीडियो प्रोजेक्ट</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>सीन स्टेज पर रहते हुए वीडियो आपके स्पीकर से चलते हैं। उनकी ध्वनि अभी रिकॉर्डिंग या स्ट्रीम में नहीं मिलाई जाती।</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>वर्चुअल कैमरा</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>वर्चुअल कैमरा फ़्रेमिंग</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>वर्चुअल कैमरा</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>वर्चुअल कैमरा तैयार है</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>दृश्यता</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>%@ पर जाएँ</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>शब्दावली</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>आवाज़</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>आवाज़ का वेवफ़ॉर्म</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>वॉल्यूम</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>स्क्रीन कैप्चर की प्रतीक्षा है</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>ब्राउज़र की प्रतीक्षा है…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>आपका इंतज़ार</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>वॉलपेपर</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>गर्माहट</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>रिकॉर्डिंग अपने डिफ़ॉल्ट वीडियो प्लेयर में देखें</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>यह टेक देखें</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>वॉटरमार्क</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>हर सीन पर वॉटरमार्क…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>वॉटरमार्क</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>यहाँ रखे वॉटरमार्क और लोगो ऊपर रहते हैं, स्टेज पर चाहे कोई भी सीन या लेआउट हो।</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>मोटाई</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>नया प्रोजेक्ट किससे शुरू होता है</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>नया क्या है</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>समाप्त होने पर</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>लाइव जाते समय</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>पोस्ट कब जाएगी (आपका टाइम ज़ोन)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>जब भी पहचानकर्ता पहला टेक्स्ट सुनता है, कैप्शन उसकी जगह दूसरा टेक्स्ट इस्तेमाल करते हैं। केवल पूरे शब्द, बड़े-छोटे अक्षरों को अनदेखा करते हुए; कई शब्दों की अनुमति है। नए ट्रांसक्रिप्शन पर लागू होता है।</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">फ़ुटेज कहाँ जाती है: पूरा प्रोजेक्ट या एक सीन</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>स्टेज पर टाइमर कहाँ रहता है</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>इसे कौन-सा Pelmora मॉडल बनाता है; अपने-आप चुनने पर Pelmora एक अच्छा मॉडल चुनता है</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>कैप्चर करने के लिए कौन-सा जुड़ा iPhone या iPad</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>कैमरा बबल किस कोने में रहता है</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>क्षेत्र किस डिस्प्ले पर है</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>कैमरा किस ओर रहता है</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>इसे कौन देखता है</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>पूरा प्रोजेक्ट</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>पूरी स्क्रीन</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>वाइडस्क्रीन — YouTube, ज़्यादातर स्ट्रीम और कॉल</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>चौड़ाई</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>फ़्रेम के अनुपात में चौड़ाई। आप प्रीव्यू पर कोने का हैंडल भी खींच सकते हैं।</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>अनुपात का चौड़ाई वाला हिस्सा, जैसे 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>विंडो</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>विंडो खुली रहने तक याद रहती हैं। अगर कोई ऐप बंद हो जाए, तो उसकी विंडो फिर से चुनें।</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>शब्द-दर-शब्द</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>वर्कस्पेस</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>अलग सबटाइटल फ़ाइल लिखें जिसे प्लेयर और YouTube लोड कर सकें</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>आप यह टैब बंद करके Quorvane पर लौट सकते हैं।</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>आपके पास संस्करण %1$@ है। इसे अपने पैकेज मैनेजर से अपडेट करें, या %2$@ से पाएँ</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>आपके पास संस्करण %1$@ है। इसे अपने पैकेज मैनेजर से अपडेट करें।</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>कम से कम एक सीन चाहिए</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>आपने YouTube में साइन इन कर लिया है</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube खाता</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube ने स्ट्रीम का विवरण नहीं लौटाया।</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube ने त्रुटि %1$@ लौटाई।</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>YouTube साइन-इन की समय-सीमा समाप्त हो गई। फिर से साइन इन करें।</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>इस बिल्ड में YouTube साइन-इन सेट नहीं है।</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>आपका नाम</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>आपका नाम · पद</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>आपका नाम, नाम कार्ड पर दिखता है</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>आपकी भूमिका या कंपनी, आपके नाम के नीचे दिखती है</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>आपके सीन और लुक बदल दिए जाएँगे। अभी जो है वह “%1$@” के रूप में सहेजा जाता है।</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>आपकी सेटिंग पढ़ी नहीं जा सकीं, इसलिए Quorvane अपनी डिफ़ॉल्ट सेटिंग के साथ शुरू हुआ। %@ को वैसे ही छोड़ दिया गया है, और अभी किए गए बदलाव नहीं रखे जाएँगे।</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>आपकी सेटिंग पढ़ी नहीं जा सकीं, इसलिए Quorvane अपनी डिफ़ॉल्ट सेटिंग के साथ शुरू हुआ। पुरानी सेटिंग फ़ाइल %@ पर रखी गई है।</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>आपका स्टेज %1$@ है। इसे %2$@ पर बदलें ताकि कुछ भी क्रॉप न हो।</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>अपना टेक्स्ट यहाँ लिखें</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>आपका पद</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>आपका उपयोगकर्ता कैमरा नहीं खोल सकता। video समूह में शामिल हों (sudo usermod -aG video $USER), फिर लॉग आउट करके दोबारा लॉग इन करें।</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>आपकी पृष्ठभूमियाँ</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>ज़ूम</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>क्लिक पर ज़ूम इन करें</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>स्क्रीन का कौन-सा हिस्सा दिखाना है, यह चुनने के लिए ज़ूम इन करें।</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>साझा स्क्रीन में ज़ूम करें और वहीं रखें। क्लिक पर ऑटो-ज़ूम इसके ऊपर भी काम करता है</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>ज़ूम मोशन ब्लर</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>ज़्यादा सटीक संपादन के लिए टाइमलाइन को ज़ूम इन या आउट करें</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>कैमरा</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>संक्षिप्त</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>कंप्यूटर की आवाज़</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>छूटे: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>विस्तारित</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>गोल</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>इस कंप्यूटर पर iPhone मिररिंग उपलब्ध नहीं है</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone या iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone टैप</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>रिकॉर्ड हो रहा है</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>खुला</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>देर से आए फ़्रेम %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>माइक्रोफ़ोन</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>खिसकाया गया</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>कोई सहेजा सीन नहीं — मौजूदा सीन के साथ खुलता है</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>चरण</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>रेंडर %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>स्क्रीन</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>स्क्रीनरिकॉर्डिंग, ट्यूटोरियल</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>कैप्शन</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>सर्वर ने स्थिति %1$@ के साथ जवाब दिया।</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>सर्वर का जवाब अपडेट फ़ीड नहीं है।</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>यह सीन</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>“%1$@” का उपयोग नहीं किया जा सकता: %2$@ × %3$@ पिक्सेल पर यह बहुत बड़ा है। अधिकतम %4$@ × %5$@ पिक्सेल की तस्वीर चुनें।</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>“%1$@” का उपयोग नहीं किया जा सकता: फ़ाइल %2$@ MB से बड़ी है।</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>“%1$@” पढ़ी नहीं जा सकी।</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>“%1$@” में “%2$@” पर ऐसी संख्या है जो किसी टेक में नहीं हो सकती।</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>“%1$@” में गलत प्रकार का मान है।</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>“%1$@” अधूरी कटी है या JSON नहीं है।</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>“%1$@” मौजूद नहीं है।</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>“%1$@” किसी टेक की फ़ाइल होने के लिए बहुत बड़ी है।</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>“%1$@” सामान्य फ़ाइल नहीं है।</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">इस टेक का “%1$@” %2$@ से. पर खत्म होता है, बाकी टेक (%3$@ से.) से पहले: निर्यात किए गए वीडियो में वहाँ से यह नहीं है। फ़ाइल अधूरी कट गई थी, शायद रिकॉर्ड या कॉपी करते समय।</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@” में %2$@ लेआउट है, जो स्क्रीन नहीं दिखाता। ऊपर वाला स्रोत तब उपयोग होता है जब आप स्क्रीन वाले लेआउट पर जाते हैं।</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>“%@” का उपयोग नहीं किया जा सकता: यह ऐसी तस्वीर नहीं है जिसे Quorvane पढ़ सके, या फ़ाइल खराब है।</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>“%@” का उपयोग नहीं किया जा सकता: फ़ाइल पढ़ी नहीं जा सकती। जाँचें कि वह अब भी मौजूद है और आपको उसे खोलने की अनुमति है।</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@”, “%@” में</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@” कोई Quorvane प्रीसेट नहीं है।</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>टेक के फ़ोल्डर में “screen.mov” और “camera.mov” नहीं हैं। इस टेक को संपादित करने के लिए उन्हें वहीं वापस रखें।</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”: इसके सीन, सेटिंग और टेक। बदलाव अपने-आप सहेजे जाते हैं।</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 मिनट</translation>
        </message>
    </context>
</TS>
