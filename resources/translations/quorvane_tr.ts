<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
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
            <translation> Yeni, Aç, Farklı kaydet ve daha fazlası için tıklayın</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Çizimler %1$@ sn sonra kaybolur.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · bu alan gönderiliyor </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Kaydedildi: %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> Pelmora kredisi.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> bu sahnede</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · özel</translation>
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
            <translation>%1$@ (masaüstünün çalışma alanı geçişiyle çakışıyor)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + kaydedilmemiş değişiklikler</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ kopyası</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ her canlı yayın için yeni bir URL ve anahtar verir. Anahtarlar anahtarlığınızda kalır.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>%1$@ gradyanı</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ dikey</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>%1$@ düzeni</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ satır. Metnini düzeltmek için zaman çizelgesinde birine tıklayın. Dışa aktarma bir .srt dosyası da yazabilir.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%2$@ içindeki %1$@ hasarlı ve listelenemiyor: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>Bunların %1$@ tanesi başka bir uygulama tarafından kullanılıyor. Farklı tuşlar deneyin.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%2$@ üzerinde %1$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ yalnızca yatay video gösterir</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>%1$@ yazı tipi</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · ayrı izler</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · bağlantı koptu</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · bağlanılamadı</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · hazır</translation>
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
            <translation>%1$@ — kullanmak için tıklayın, düzenlemek için sağ tıklayın</translation>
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
                <numerusform>%2$lld projeden %1$lld</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ bayt</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d dk</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld satır. Metnini düzeltmek için zaman çizelgesinde birine tıklayın. Dışa aktarma bir .srt dosyası da yazabilir.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>Bu kısayollardan %lld tanesi başka bir uygulama tarafından kullanılıyor. Ayarlar → Kısayollar ve Otomasyon bölümünden başka tuşlar seçin.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>Bu kısayollardan %lld tanesi başka bir uygulama tarafından kullanılıyor. Onları tutan uygulamadan çıkın, ardından Quorvane'i yeniden açın.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>yüzde %lld</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld proje</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld sahne</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld çekim</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 dk</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>Yüzde 0 yalnızca dış çizgiyi bırakır — ekranda bir şeyi çerçevelemek için iyi</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 bayt</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 sahne</translation>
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
            <translation>2,5 Mbps</translation>
        </message>
        <message>
            <source>21:9</source>
            <translation>21:9</translation>
        </message>
        <message>
            <source>3.5 Mbps</source>
            <translation>3,5 Mbps</translation>
        </message>
        <message>
            <source>30 frames per second: standard for talks and calls</source>
            <translation>Saniyede 30 kare: sunumlar ve görüşmeler için standart</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4.5 Mbps</source>
            <translation>4,5 Mbps</translation>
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
            <translation>Saniyede 60 kare: daha akıcı hareket, daha büyük dosyalar</translation>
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
            <translation>“Bölüm 2” yazan sade, koyu mavi bir başlık kartı</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Yeni bir kurulum</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Videonun altında çalacak bir müzik parçası</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Bu gradyanı bulmak için bir ad</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Bu katmanı listede bulmak için bir ad</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>Telefonun görüntüsü buraya ulaşmadan kırpılmış olabilir. Daha geniş bir görünüm için telefonu yan çevirin.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Modelin temel aldığı görsel: oynatma başındaki video karesi veya daha önce oluşturduğunuz bir görsel (onu değiştirmek için)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Videonun üzerine yerleştirilecek bir görsel</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Bir ön ayar her sahneyi — düzenler, konumlar, katmanlar, ekran ayarları, ekran ve kamera — ve görünüm ile sunum ayarlarını içerir. Bir ön ayar yüklemek sahnelerinizin yerini alır; mevcut olanlar önce otomatik kaydedilir.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Kayıtlı bir ön ayar</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Videonun üzerine yerleştirilecek kısa bir video klip</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Ek renklerin köşelerden parladığı yumuşak bir geçiş</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Yumuşak bir vınlama geçişi</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Bir ses efekti veya arka plan sesi</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Metninizden okunan bir seslendirme</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>YZ</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>YZ (Pelmora)</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Hakkında</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Quorvane hakkında</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Vurgu rengi</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Erişilebilirlik</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Erişilebilirlik · isteğe bağlı</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Hesaplar</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ekle</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Katman ekle</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Sahne ekle</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Bu sahneye PNG, JPEG, SVG veya hareketli GIF ekleyin.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Renk ekle (en fazla 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Dikdörtgen, yuvarlatılmış kutu veya elips ekleyin — vurgular ve çerçeveler için kullanışlı.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Daha akıcı hareket için yakınlaştırırken hafif bulanıklık ekle</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Bir terim ekleyin, ör. Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Bu sahneye bir metin kutusu ekleyin. Yerleştirmek için önizlemede sürükleyin.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Bir başlık ve izleyici kitlesi ekleyin, ardından aşağıdaki Stream URL ve Stream key değerlerini kopyalayın.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Filigran ekle…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Oynatma başına yakınlaştırma bloğu ekle (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Oynatma başına ekle</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Katmanlar sekmesinden üste logo, metin veya döngülü video ekleyin.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Bir dakika ekle</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Hesapları Drovik'te ekleyin veya yeniden bağlayın; Yenile'den sonra burada görünürler.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Değiştirme ekle</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Drovik API anahtarınızı ekleyin</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Drovik API anahtarınızı Ayarlar'a ekleyin</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Video projelerinizi görmek için Drovik API anahtarınızı Ayarlar → Sosyal bölümüne ekleyin.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Reelyard projelerinizi burada görmek için Drovik API anahtarınızı ekleyin.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Metninizi denetçiye ekleyin (Sunum → Prompter). Siz konuşurken burada, kameranın hemen altında kayar.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Yakınlaştırma ekle</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Eklenen sesler</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Bir çekimden sonra yüklemek, açıklama yazmak, hesap seçmek ve hemen paylaşmak, zamanlamak veya taslak kaydetmek için yanındaki (veya Kitaplık'taki) Paylaş… düğmesine tıklayın.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Tümü büyük harf</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Tüm görseller</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Tüm görseller (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Tüm projeler</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Tüm durumlar</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Tüm videolar</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>İzin ver</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Bir kez izin ver</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Giriş izlemeye izin ver…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Bağlantıların kayıt başlatmasına, canlı yayına geçmesine veya kamerayı açmasına izin verilsin mi?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Görüşme uygulamalarının tuvalinizi web kamerası olarak seçebilmesi için kamera uzantısına izin verin.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>İzin verildi</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>İzin ver…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Bilgisayarınızda çalan sesleri de kaydet; örneğin videolar ve uygulama uyarıları</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Altyazıları .srt olarak da kaydet</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>Bu sahnede bilgisayarınızda çalan sesleri de gönder; örneğin videolar ve uygulama uyarıları</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Her zaman izin ver</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Her zaman koyu arayüzü kullan</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Her zaman açık arayüzü kullan</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Açı</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animasyon</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Sanal kameraya başka bir program gönderiyor.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>Tuvalin arkasında istediğiniz herhangi bir renk</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Herhangi bir şekil</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Yazdığınız herhangi bir şekil</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Yayını herkes bulabilir ve izleyebilir</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Görünüm, dil ve güncellemeler</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Alan</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Drovik'ten son videoyu üretmesini iste. Önce onaylamanız istenir</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Dışa aktarılan videonun en boy oranı</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>Belirli bir zamanda</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Ses</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Yüzümü otomatik çerçevele</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Otomatik yakınlaştırma</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>Otomatik yakınlaştırma ve imleç, kırpılan alanın içinde çalışmaya devam eder.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Otomatik</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Tıkladığınız yere otomatik yakınlaştır, sonra yavaşça uzaklaş</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Uzakta kartı</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Uzakta mesajı</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Arkaya</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Birkaç dakika içinde döneceğim</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Projelere dön</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Tüm projelere dön (Escape)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Varsayılanlara dön</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Düzenin kendi oranlarına dön</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Özgün altyazı görünümüne dön</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Başa dön</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Arka plan</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Arka plan: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Arka plan kutusu</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Arka plan hapı</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Dengeli</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Dengeli yakınlaştırma hareketi</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Davranış</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>En iyi</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>En iyi, kenarları en yakından izler ama GPU'yu daha çok kullanır</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Bit hızı</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Bulanıklaştır</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Arkanızdaki odayı bulanıklaştır</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Hızlı yakınlaştırma ve kaydırmalarda gerçek bir kamera gibi bulanıklaştırır.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Kalın</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Kenarlık</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Kenarlık rengi</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>Alt orta</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>Sol alt</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>Sağ alt</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Kutu</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Kutu rengi</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Kutu opaklığı</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Marka</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>İsim kartları ve diğer katmanlar için marka rengi</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Parlaklık</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Öne getir</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Kesilen dolgu sözcüklerini geri getir</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Kesilen sessiz bölümleri geri getir</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Kaydettiğiniz tüm çekimlere göz atın</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Derleme tarihi</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Altyazıları videoya göm</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Kablo</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Arama uygulamaları artık Quorvane Camera'yı görmez ve hizmeti oturum açtığınızda başlamaz. İstediğiniz zaman yeniden kurabilirsiniz.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Eğitim videosu için sakin lo-fi ritim, vokalsiz</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Kamera ve ses</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Kamera ve ekran taşındı</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Kamera ve mikrofon</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Karenin kısa kenarına oranla kamera balonunun boyutu</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Kamera denetimleri…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Kamera yüksekliği</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Kamera görünümü</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Kamera taşındı</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Kamera yüklü değil</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Kamera: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Yalnızca kamera</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Kamera konumu</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>Kamera hizmeti çalışmıyor</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Kamera payı</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Kamera tarafı</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Kamera boyutu</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Kamera kullanılamıyor</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Kamera genişliği</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Drovik'e ulaşılamıyor</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Pelmora'ya ulaşılamıyor</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>YouTube'a ulaşılamıyor: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>İptal</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Altyazı</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Altyazı stili</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Altyazılar</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>USB kablosuyla bağlı bir iPhone veya iPad'i yakala</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Ekranları, pencereleri ve sistem sesini yakalayın.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>Yakalama henüz çalışmıyor. Ekran Kaydı iznini ve kaynağınızı kontrol edin.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>iPhone Yansıtma penceresini yakala. Tıklamalar dokunma olarak görünür</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>iPhone Yansıtma penceresini yakalar. Telefonu fareyle kontrol edersiniz, bu yüzden her tıklama bir dokunma olarak görünür.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Ortala</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Merkezde tut</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Arka planı değiştir</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Düzeni değiştir</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Katman rengini değiştir</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Sahneyi değiştir</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Ayarları değiştir</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Tuvali değiştir</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Yayın kurulumunu değiştir</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Alanı değiştir…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Yapay zekâyla değiştir…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Platformu, yayın anahtarını veya hesabı değiştir</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Sahneyi değiştir</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Oynatma başının altındaki sahnenin düzenini değiştir</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Tuval şeklini %1$@ ile eşleştir</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Bu gradyanın renklerini, stilini ve açısını değiştir</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Değiştir…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Yeniden denetle</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Güncellemeleri denetle…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Anahtarı denetle ve sosyal hesaplarınızı yükle</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Belirteci denetle ve bağlan</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Bu izni denetleyin. Bu bilgisayar izni vermezse Quorvane neyi değiştirmeniz gerektiğini söyler</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Quorvane'ın bilgisayarınızda hangi izinlere sahip olduğunu görün</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Kamera denetleniyor…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">Güncellemeleri denetleme henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Bir kamera seçin</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Bir ekran seçin</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Tuvalin arkası için bir resim seçin</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Sahnede oynatılacak bir video seçin</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Bir pencere seçin</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Bir görsel, SVG veya hareketli GIF seçin</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Arka plan görseli seçin</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Biçim ve çözünürlüğü seçin, ardından düzenlenmiş videoyu MP4 olarak işleyin</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Platformu, yayın anahtarını ve kaliteyi seçin</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Size en yakın bölgeyi seçin ve Get URL'ye tıklayın.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Nereye yayın yapılacağını seçin ve hesabınızı veya anahtarınızı bağlayın</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Renk anahtarı</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Daire</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Klasik — slaytlar ve eski ekranlar</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Temizle</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Sesi temizle</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Ses temizleniyor…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Filtreleri temizle</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Aramayı temizle</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Aramayı temizle</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Düzenlemek için zaman çizelgesinde bir bloğa tıklayın. Zamanlamayı değiştirmek için kenarları sürükleyin. Bir bölümü çıkarmak için Kesimler şeridinde sürükleyin.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Tıklama rengi</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Oynatma başını taşımak için tıklayın veya sürükleyin</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Tıklama boyutu</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Tıklama stili</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Bu katmanı düzenlemek için tıklayın; taşımak için sürükleyin.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Bu sahneyi düzenlemek için tıklayın. Kırpmak için kenarlarını sürükleyin veya sahnenin başladığı yeri taşımak için Alt'a basılı tutup sol kenarını sürükleyin. Düzeni değiştirmek için sağ tıklayın</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Bu yakınlaştırmayı düzenlemek için tıklayın. Taşımak için sürükleyin veya zamanlamasını değiştirmek için kenarlarını sürükleyin</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Düzenlemek için tıklayın. Taşımak için önizlemede sürükleyin.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Bu altyazının metnini düzeltmek için tıklayın. Taşımak için sürükleyin veya zamanlamasını değiştirmek için kenarlarını sürükleyin</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>“%1$@” için başka bir kamera seçmek üzere tıklayın. Her sahne farklı bir kamera kullanabilir</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Başka bir ekran seçmek için tıklayın</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Başka bir pencere seçmek için tıklayın</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Oynatmak için tıklayın</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Tıklamalar</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Tıklamalar ve hareket</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Tıklamalar ve tuşlar XInput 2 ile izlenir. Sunucusu bunu destekleyen bir X11 oturumu kullanın.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Tıklamalar, otomatik yakınlaştırma, imleç ve tuş vuruşları</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Kurulumu kapat ve stüdyoya geç (Return)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Kurulumu şimdi kapat. İzinleri daha sonra verebilirsiniz (Return)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Prompter'ı kapat</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Oynatıcıyı kapat</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Değişiklik yapmadan kapat</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Alanı değiştirmeden kapat (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Dışa aktarmadan kapat (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Canlı yayına geçmeden kapat (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Paylaşmadan kapat (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Kaydetmeden kapat</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Kumandayı daralt</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Bu bölümü daralt</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Renk</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Renk %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Renk yoğunluğu; yüzde 0 siyah beyazdır</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Çiz ile yapılan çizimlerin rengi (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Metnin arkasındaki kutunun rengi</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Altyazı metninin rengi</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Tıklama vurgusunun rengi</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Lazer işaretçinin rengi</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Harflerin çevresindeki dış çizginin rengi</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Ekranın çevresindeki dış çizginin rengi</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Zamanlayıcı metninin rengi</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Söylenen sözcüklerin rengi</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Renkler</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>Renkler seçtiğiniz açıda bir çizgi boyunca karışır</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Bitirdiğinizde çalıştırılacak komut</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Kayda başladığınızda veya yayına geçtiğinizde çalıştırılacak komut</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Komut, ör. notify-send "Off air"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Komut, ör. notify-send "On air"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Tamamlandı</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Bağlan</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>%1$@ bağla</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>Önce %1$@ bağlayın: oturum açın veya bir yayın anahtarı yapıştırın</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Drovik'i bağla</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Çekimlerinizi sosyal hesaplarınızda paylaşmak veya planlamak için Drovik'i bağlayın</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Önce bir platform bağlayın: kurmak için Yayın'a tıklayın.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Kabloyla bağlayın, kilidini açın ve Güven'e dokunun.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Önce Drovik hesabınızı bağlayın. Quorvane, Drovik'te bağladığınız sosyal hesaplar üzerinden paylaşır.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Yapay zekâ modelleriyle görsel, video klip, seslendirme ve ses üretmek için Pelmora hesabınızı bağlayın.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Düzenleyicide yapay zekâ modellerini kullanmak için Pelmora hesabınızı bağlayın</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Bağlandı</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>%@ olarak bağlı</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Bağlı · %lld hesap</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Bağlanıyor</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>%1$@ bağlantısı kuruluyor… İptal etmek için tıklayın (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Bağlanıyor…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Devam</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Kayda devam et (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Zamanlayıcıya devam et</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopyala</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Aşağıdaki Primary Stream key değerini kopyalayın.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Aşağıdaki Server URL ve Stream key değerlerini kopyalayın. Her anahtar tek bir canlı yayında çalışır.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Aşağıdaki Stream URL ve Stream key değerlerini kopyalayın. Planlanmış bir etkinlikten en fazla 1 saat önce görünürler.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Adresi kopyala</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Yayın anahtarını kopyalayıp aşağıya yapıştırın.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Aşağıdaki yayın anahtarını kopyalayın. Yeniden kullanmak için “Use a persistent stream key” seçeneğini açın.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Bu sahnenin köşelerini, kenarlığını, kırpmasını ve rengini tüm sahnelere kopyala</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Köşe</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Köşe yarıçapı</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Köşeler</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Bu sahnedeki paylaşılan ekranın köşeleri, kenarlığı, kırpması ve rengi</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Doğrusu</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Sistem sesi yakalanamadı: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Yakalanamadı: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Güncellemeler denetlenemedi</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Görüntü sunucusuna bağlanılamadı.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>%@ klasörü oluşturulamadı.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Ön ayar dışa aktarılamadı: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Çekim tamamlanamadı: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Canlı yayına geçilemedi: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Eklenti yüklenemedi</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Bu proje yüklenemedi</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Projeleriniz yüklenemedi</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>%1$@ açılamadı: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>“%@” ön ayarı açılamadı.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>“%1$@” açılamadı</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Dosya oynatılamadı: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>%1$@ paylaşılamadı: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Drovik'in yanıtı okunamadı: proje listesi bir nesne değil.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Drovik'in yanıtı okunamadı: metin JSON değil.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Ön ayar yeniden adlandırılamadı: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Proje yeniden adlandırılamadı: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Ön ayar kaydedilemedi: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Proje kaydedilemedi: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Kayıt başlatılamadı: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Geri say</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Süreden sıfıra geri say, sonra aşımı göster</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>İleri say</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Sıfırdan ileri say</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Çökme raporları</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Oluştur</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Bir canlı etkinlik oluşturun (veya Şimdi canlı yayına geç) ve “Harici yayın aracı”nı seçin.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Drovik'te bir video oluşturun; burada görünür, onun için kayıt yapmaya ve izlemeye hazır olur.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Projeyi oluştur ve ona geç. Geçerli proje önce kaydedilir</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Gönderi oluşturuluyor…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Kırp</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Kamera görüntüsüne yakınlaş</translation>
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
            <translation>İmleç</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>İmleç boyutu</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Özel</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Özel (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>Özel RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Özel renk</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Özel şekil</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Özel…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Kesim</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>En temiz kenarlar için yeşil perde gibi düz renkli bir arka planı kes</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Yakınlaşıp uzaklaşırken doğrudan kes</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Alttan bu kadarını kes — paneli gizlemek için kullanışlı</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Yakalanan ekranın solundan bu kadarını kes</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Yakalanan ekranın sağından bu kadarını kes</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Üstten bu kadarını kes — üst çubuğu gizlemek için kullanışlı</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Sizi dekupe et ve arkanızda arka planı göster</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Kesimler</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Koyu</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Varsayılan</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Varsayılan oranlar</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Varsayılan stil</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Sil</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Sahneyi sil</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Altyazıyı sil</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Katmanı sil</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Bu katmanı sil</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Bu sahneyi sil</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Bu çekimi sil; Çöp Kutusu'na gider</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Yakınlaştırmayı sil</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Ne istediğinizi anlatın</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Hedef</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Uzun duraklamaları bul ve kes</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Tanılama</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>İmlecin çevresi dışındaki her şeyi karart (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Geçişin yönü: 0° soldan sağa, 90° yukarıdan aşağıya</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Bağlantıyı kes</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>YouTube hesabınızın Quorvane ile bağlantısını kes</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Kapat</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Bu mesajı kapat</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Önizleme sırasında altyazıları videonun üzerinde göster</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Bastığınız klavye kısayollarını ekranda göster</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Bastığınız tuşları tuvalde göster</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>İzin verme</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Bitti</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Düzenlemeyi bitir</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Taslak</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Taslak video</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Neyin gönderileceğini seçmek için ekranda bir dikdörtgen sürükleyin</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Çekimin bir bölümünü kesmek için bu şerit boyunca sürükleyin</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Bu sahnede taşımak için önizlemede kamerayı veya ekranı sürükleyin. Geri koymak için birine çift tıklayın.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Yerleştirmek için önizlemede kamerayı, ekranı veya katmanları sürükleyin. Geri koymak için birine çift tıklayın.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Gönderilecek alanı seçmek için sürükleyin</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Bu sahnede kamerayı taşımak için sürükleyin. Geri koymak için çift tıklayın.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Kamerayı taşımak için sürükleyin. Geri koymak için çift tıklayın.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Bu sahnede ekranı taşımak için sürükleyin. Geri koymak için çift tıklayın.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Ekranı taşımak için sürükleyin. Geri koymak için çift tıklayın.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Yeniden boyutlandırmak için sürükleyin.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Çiz</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Çizim ve lazer</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>İzleyicilerin ne gördüğünü bilmeniz için ekranınızdaki alanın çevresine kesikli bir çerçeve çiz. İzleyiciler bunu asla görmez</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Metnin her arka planda okunması için arkasına yuvarlatılmış bir kutu çiz</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Telefon ekranının çevresine iPhone çerçevesi çiz</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Harflerin çevresine dış çizgi çiz</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Altyazıları video karelerine kalıcı olarak çiz</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Diğer katmanların üstünde çiz</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Önündeki katmanın üstünde çiz</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Diğer katmanların altında çiz</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Arkasındaki katmanın altında çiz</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Ekrana çiz</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Ekrana çiz</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Ekrana çiz (Ctrl+Shift+D). Durdurmak için Esc, temizlemek için C.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Fare işaretçisini videoda çiz</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Fare işaretçisini tuvalde çiz</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Çizim</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Ekrana çizim henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Ekranda çizim bir X11 oturumu gerektirir ve bu masaüstü oturumu öyle değil.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>Çizimler çizildikten bu kadar sonra kaybolur. Hiçbir zaman = siz temizleyene veya çizmeyi bırakana kadar kalır</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Arka plandan ayrılması için ekranın altına yumuşak bir gölge düşür</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik API anahtarı (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik bu projeyi veya sahneyi bulamadı.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik varsayılanı</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik bu sahnenin görüntülerini kabul etmedi.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik görüntü bağlantısını kabul etmedi.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik API anahtarınızı kabul etmedi</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik bu projeye veya sahneye bu uygulamanın kullanamayacağı bir kimlik verdi.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik son videoyu henüz bitirmedi. Bu en yeni taslak.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik bu videoyu hâlâ üretiyor.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik sizden daha fazla bilgi bekliyor</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik kaydınızı bekliyor</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik bu uygulamanın okuyamadığı bir proje döndürdü.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik beklenmeyen bir proje listesi döndürdü.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik bu projeyi şimdi işleyecek. Bu, Drovik kredilerinizi kullanabilir.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Çoğalt</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Sahneyi çoğalt</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Süre</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Her çekim ekranı, kamerayı ve sesi ayrı izlerde tutar; böylece daha sonra yeniden düzenleyebilirsiniz.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Kenar yumuşaklığı</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Düzenle</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Katmanı düzenle</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Zaman çizelgesinde seçilen bloğu düzenle</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>“%1$@” düzenle…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Düzenleyici</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Düzenle…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Elips</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Görüşme uygulamalarının kırpmaması için görüntünün çevresinde boş alan</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Sol ve sağ kenarlarda boş alan</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Üst ve alt kenarlarda boş alan</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Canlı yayını bitir (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>İzleyicilerin takip edebilmesi için imleci büyüt</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Çizdiğiniz her şeyi sil (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Durdurmak için Esc, Ctrl+Shift+D veya sağ tıklama</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Lazeri durdurmak için Esc, sağ tık veya Bitti</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Her sahne</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Kumandayı genişlet</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Bu bölümü genişlet</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Quorvane'in bu masaüstünde ekranı kaydetme iznini nasıl aldığını açıkla</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Dışa aktar</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Geçerli kurulumu dışa aktar…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>Dışa aktarılan ön ayarlar hiçbir aygıtı içermez, bu yüzden her bilgisayarda çalışır. Katmanlardaki görseller ve videolar dosya konumuyla bağlanır.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Dışa aktarıldı: “%1$@”</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@” dışa aktarıldı, ancak eksik.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Başarısız</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Hızlı</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Dosya</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Dosyalar</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Dolgu</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Dolgu rengi</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Dolgu opaklığı</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Dolgu</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Projeleri ada göre filtrele</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Pencereleri uygulamaya veya başlığa göre filtrele</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Son video</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Bul</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Projeleri ada veya duruma göre bul</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Çekimleri ada, projeye veya altyazılarındaki sözcüklere göre bulun</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Tarayıcınızda Pelmora'da oturum açmayı tamamlayın…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Görüşme uygulamalarına sığdır</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Tuvali görüşme uygulamalarına sığdır: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Bu altyazı satırında gösterilen sözcükleri düzelt</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Sabit alan</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Kamerayı aynaya bakar gibi yatay çevir</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Odak X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Odak Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Canlı yayına geçerken odak</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>İmleci izle</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Yazı tipi</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Prompter'daki metnin yazı tipi boyutu</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Görüntüler</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Görüntülerin gideceği yer</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Yarı geçirgen aynalı prompter düzeneği için.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Tuvaldeki yüzünüz için</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Sesiniz için</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Bu bilgisayardaki Drovik API anahtarını unut</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Bu bilgisayardaki Pelmora belirtecini unut (her yerde kapatmak için Pelmora → Settings → MCP'de iptal edin)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Biçim</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Çerçeve</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Kare hızı</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Çerçeveleme</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Görüşme uygulamaları için çerçeveleme</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Tüm çekim için çerçeveleme, arka plan, imleç ve kamera görünümü</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Öne</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Tam kare</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Boşluk</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Genel</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Oluştur</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Konuşmanızdan altyazı oluşturun ve düzenleyin</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Altyazı oluştur</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Nazik</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Bağımsız değişkenleriyle bir komut verin; örneğin Rahatsız Etmeyin'i açan bir komut. Quorvane onu kabuk olmadan doğrudan başlatır; boşluk içeren bir sözcüğü çift tırnak içine alın.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Bu çekimin her sahnesine bununla aynı kamerayı, ekranı, dolguyu ve konumları ver</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Bu sahneye yeni bir ad verin</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Bu çekime bir ad verin</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>İmleci titremek yerine konumlar arasında yumuşakça kaydır</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Genel klavye kısayolları, Odak ve Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Canlı yayına geç</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>%1$@ üzerinde canlı yayına geç</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>%1$@ üzerinde canlı yayına geç (Ctrl+Shift+L). Yayın ayarları için sağ tıklayın</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Bir görüşme uygulaması kamerayı açtığında yayına geç</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>İyi kenarlar, her kareyle uyumlu</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google YouTube erişimi vermedi.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google bir oturum açma kodu döndürmedi.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Google'ın oturum açma hizmeti beklendiği gibi yanıt vermedi. Yeniden deneyin.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Gradyan</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Gradyan %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Gradyanlar</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>%1$@ erişimi verin. Bu bilgisayarda neyin değiştirileceğini gösterir</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>Hale</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>Hashtag'ler</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>Duyulan</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Daha kalın harfler</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Ağır</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Yükseklik</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Karenin oranı olarak yükseklik</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Oranın yükseklik kısmı, ör. 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Yardım</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Gizle</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>%1$@ gizle</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Filigranları gizle</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Düz yazmayı gizle; Ctrl, Meta ve Alt birleşimlerini, okları ve Return'ü göster.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Prompter penceresini gizle</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Prompter'ı gizle. İzleyiciler onu hiçbir durumda görmez</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Bu katmanı gizle</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Daha yüksek bit hızı daha net görünür ama daha hızlı bir yükleme bağlantısı gerektirir</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Vurgu</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Tıklamaları vurgula</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Vurgu rengi</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Sol tıklamalar için vurgu rengi</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Sağ tıklamalar için vurgu rengi</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Bir şeyi göstermek için %1$@ tuşunu basılı tutup sürükleyin — çizgi kendiliğinden kaybolur. Diğer uygulamalarda da çalışır.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>İmlecin olduğu yere yakınlaştırmak için Alt'ı basılı tutun. Giriş izleme izni gerekir.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Herhangi bir uygulamada lazerle çizmek için bu tuşları basılı tutup sürükleyin. Durdurmak için bırakın</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>O sahneye geçmek için bu tuşları basılı tutup 1–9'a basın — her uygulamadan, kayıt, yayın veya sunum sırasında. Tek başına Meta, masaüstünün çalışma alanı kısayollarıyla çakışır.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Yakınlaştırmayı tut</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>İmleçte yakınlaştırmayı tut  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Yatay</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Sabit yakınlaştırmanın ortalandığı yatay konum</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Kamera balonunun ekran üzerindeki büyüklüğü</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Altyazı metninin büyüklüğü</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Bir tonun anahtar renkten ne kadar farklı olup yine de kaldırılabileceği. Düzensiz aydınlatmada artırın.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Otomatik yakınlaştırmanın ekranı ne kadar büyüttüğü</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Bu yakınlaştırmanın ekranı ne kadar büyüttüğü</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Metnin kayma hızı</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Kenarın ne kadar yavaş solduğu; saç ve hareket bulanıklığı için</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Dış hatlarınızın arka plana ne kadar yavaş karıştığı</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Altyazıların videonun altından ölçülen yüksekliği</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Tıklama vurgusunun büyüklüğü</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Her tıklama vurgusunun ne kadar süre görünür kaldığı</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Her lazer çizgisinin kaybolmadan önce ne kadar kaldığı</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Sahne ve yakınlaştırma geçişlerinin süresi</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Sahne geçişlerinin ve düzen değişikliklerinin animasyon süresi</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Sonucun ne kadar uzun olacağı; bazı modeller uzunluğu kendisi seçer</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Zamanlayıcının ne kadar çalışacağı. Değişiklikler bir sonraki başlatma veya yeniden başlatmada uygulanır</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Videonun ses düzeyi</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Bu sesin sesinize göre düzeyi</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Kameranın saniyede kaç kare gönderdiği</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Kameranın kaç piksel gönderdiği. Daha fazlası daha nettir ve bilgisayarınıza daha çok iş düşer</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Fare tıklamalarının videoda nasıl vurgulandığı</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Fare tıklamalarının tuvalde nasıl vurgulandığı</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Kameranın kare yüksekliğinin ne kadarını doldurduğu</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Ekranın kare yüksekliğinin ne kadarını doldurduğu</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Kameranın kare genişliğinin ne kadarını doldurduğu</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Ekranın kare genişliğinin ne kadarını doldurduğu</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Yüksekliğin ne kadarını kameranın aldığı; kalanı ekranın</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Genişliğin ne kadarını kameranın aldığı; kalanı ekranın</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Ekranın köşelerinin ne kadar yuvarlak olduğu</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Paylaşılan ekranın köşelerinin ne kadar yuvarlak olduğu</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Katmanın ne kadar saydam olduğu</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Kutunun ne kadar opak olduğu</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Dış çizginin ne kadar opak olduğu</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Arkanızdaki odanın ne kadar bulanıklaştırıldığı</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Yansıtılan iPhone'daki dokunmaların nasıl vurgulandığı</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>iPhone'daki dokunmaların nasıl vurgulandığı</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Altyazının sesinizi nasıl izlediği</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Tuvalin görüşme uygulamalarının beklediği kamera karesine nasıl sığdırıldığı</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Saatin nasıl yazıldığı</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Harflerin ne kadar kalın olduğu</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Ekran kaydına nasıl izin verilir</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Bir altyazının başka satıra geçmeden önce ne kadar genişleyebileceği</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Ekran okunamıyorsa Quorvane'in bir X11 oturumuna ihtiyacı vardır.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Görsel</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Görsel / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Görsel veya GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Pelmora'dan gelen görseller, klipler, seslendirmeler ve sesler buraya gelir.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>İçe aktar…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Live Producer'da Streaming software'i seçin.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>TikTok LIVE Producer'da bir başlık ve kategori ekleyin, ardından Save &amp; Go LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>YouTube Studio'da Oluştur → Canlı yayın başlat → Yayın'ı seçin.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>Herhangi bir görüşme uygulamasında</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>Devam ediyor</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>Düzenleyicide Yapay Zekâ sekmesini açın: ne istediğinizi anlatın, bir model seçin (veya seçimi Pelmora'ya bırakın) ve isterseniz oynatma başındaki kareden başlayın. Görseller ve video klipler oynatma başındaki sahneye yerleştirilir; seslendirmeler ve sesler oynatma başından başlar.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>Creator Dashboard'unuzda Settings → Stream'i açın.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Bu bilgisayarın sesini dahil et</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Kameranın kontrastını artır veya yumuşat</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>İç boşluk</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Kamerayı yükle</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Linux'ta Stream Deck eklentilerini çalıştıran OpenDeck'i kurun, bir kez açın, sonra yeniden deneyin.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Stream Deck eklentisini yükle</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Quorvane eklentisini Stream Deck uygulamasına yükle</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Elgato'nun Stream Deck uygulamasını yükleyin, ardından yeniden deneyin.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Kamera uzantısını yükleyin ve arama uygulamalarının tuvalinizi nasıl gördüğünü ayarlayın</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Kamera uzantısını yükleyin. Quorvane bu bilgisayarın bunun için neye ihtiyacı olduğunu size söyler</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Kamera yükleniyor…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">Eklenti yükleme burada kullanılamıyor.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Yükle…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Oynatma başından başlar ve sesinizle birlikte çalar.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Oynatma başındaki sahneye yerleştirilir. Taşımak için önizlemenin Katmanlar'ında sürükleyin veya daha kısa süre göstermek için sahneyi bölün.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Bu sahneyi öncekiyle birleştir</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Metnin başına geri dön</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaoke</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Geçerliyi koru</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Filigran gibi her sahnenin üstünde tut</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Yalnızca tuvaldeki sahnede tut</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>O sekmeyi açık tutun ve Quorvane yayına başlayınca orada Go live'a basın.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Alanı sabit bir şekilde tut. “Tuvale uydur” tuvali çubuksuz doldurur</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Siz kapatana kadar tuvali imlece yakınlaştırılmış tut (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Bu gradyanı listenizde tut ve tuvalin arkasında kullan</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Hareket ettikçe sizi ortada ve uygun boyutta tutar.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Anahtar renk</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Klavye kısayolları</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Sahne değiştirmek için bir rakamla birlikte basılı tutulan tuşlar</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Tuş vuruşları</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Dil</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Çekimde konuşulan dil; konuşma tanıma için kullanılır</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Dizüstü web kamerası</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Büyük</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Lazer</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Lazer işaretçi</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Lazer kaybolur</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Lazer tuşu</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Lazer işaretçi: kaybolan parlak çizgiler çizmek için sürükleyin. Durdurmak için Esc</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Lazer işaretçi: kaybolan parlak çizgiler çizmek için sürükleyin. Ya da istediğiniz zaman %@ tuşunu basılı tutup sürükleyin</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>Son sonucun maliyeti: </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Düzen</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Tuvaldeki sahnenin düzeni, konumları, arka planı ve hareketi</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>Her sahnenin düzeni, ekranı, kamerası ve sesi sağdaki sekmelerdedir.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Daha fazla bilgi</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Numarasına dönmek için boş bırakın.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sol</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Sol tıklama</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Sol/sağ</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Uzunluk</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Mercek ve yakınlaştırma</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Quorvane'in tuş vuruşlarını ve Alt tuşunu görmesine izin ver</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Bağlantıların sormadan kayıt yapmasına, canlı yayına geçmesine ve kamerayı açmasına izin ver</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Otomatik yakınlaştırmanın yazmaya ve Alt'ı basılı tutarak yakınlaştırmaya tepki vermesini sağlar.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Düzey</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Kitaplık</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Açık</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Paylaşılan ekranı aydınlat veya karart</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Bilgisayarı en az yoran; kenarlar daha kaba</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Satır genişliği</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Doğrusal</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>Canlı</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Mikrofonunuzun anlık giriş düzeyi. Denetçinin Ses ayarlarından farklı bir mikrofon seçin</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>Bu YouTube kanalında canlı yayın henüz etkin değil. YouTube Studio'da açın (24 saat sürebilir).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Quorvane ile canlı</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Yükle</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Ön ayar yükle</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Bir .qvPreset dosyası yükleyin. Geçerli kurulumunuz önce otomatik kaydedilir.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Sanal kamerayı yükle ve hizmetini başlat; masaüstü parolanızı bir kez sorar</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Hesaplarınızı Drovik'ten yeniden yükle</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Bağlı sosyal hesaplarınızı Drovik'ten yeniden yükle</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>“%@” yüklensin mi?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Projeler yükleniyor</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Projeler yükleniyor…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Yerel proje: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Logolar ve filigranlar artık katman; böylece onları istediğiniz yere sürükleyebilir, SVG veya GIF dosyaları kullanabilirsiniz.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Önce en uzun</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Görünüm</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Yeni bağlanan kameraları yeniden ara</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Sanal kamerayı yeniden ara</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Döngü</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Döngülü animasyon</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Dışa aktarımdaki bilgisayar seslerinin yüksekliği</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Dışa aktarımdaki sesinizin yüksekliği</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · %2$@/Exports konumuna kaydedilir</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Bu çekim için yapıldı</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Bu katmanın bir kopyasını oluştur</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Bu sahnenin bir kopyasını oluştur</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Renkleri daha canlı veya daha soluk yap</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Pelmora hesabınızla görsel, video klip, seslendirme ve ses oluşturun</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Şekil: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Pelmora ile oluştur; Pelmora kredilerinizi kullanır</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Kamera balonunun şekli: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Kamera balonunun şekli: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Kamera balonunu daire yap</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Bu sahnede kamera balonunu daire yap</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Kamera balonunu yuvarlatılmış kare yap</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Bu sahnede kamera balonunu yuvarlatılmış kare yap</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Kamera balonunu kare yap</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Bu sahnede kamera balonunu kare yap</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Kamera görüntüsünü aydınlat veya karart</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Pelmora ile oluştur</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Kendi gradyanınızı oluşturun</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Ön ayarları yönet…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Kenar boşluğu</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Tuvale uydur</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Masaüstünün açık veya koyu görünümünü izle</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Ben ve izleyiciler</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Orta</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom ve Teams kutucuklarını doldurmak için kameranızı sık sık kırpar. Önemli hiçbir şeyin kesilmemesi için görüntüyü 4:3 güvenli merkezde tutun veya kenar boşlukları ekleyin (birlikte ya da sol/sağ ve üst/alt ayrı ayrı). İzleyiciler kırpmanın düşeceği yerde yumuşak bir bulanıklık görür.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Toplantı zamanlayıcısı</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Öncekiyle birleştir</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Ağ</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mesaj</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Mikrofon düzeyi</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Mikrofon kapalı</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Bu sahnede kullanılan mikrofon. Her sahne farklı bir mikrofon kullanabilir</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>En az yakınlaştırma</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Yalnızca dakika</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Ayna</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Metni aynala</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Yansıtma</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Eş aralıklı</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Daha fazla</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Bu çekim için diğer işlemler</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Ayarlar'da daha fazla seçenek</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Açık ve koyu arasındaki fark daha fazla veya daha az</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Hareket</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Hareket bulanıklığı</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Aşağı taşı</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Katmanı taşı</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Sahneyi taşı</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Yukarı taşı</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Çekimi önizlemek için üzerinde gezinin; oynatmak için tıklayın</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Tuvalde taşı</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Yakınlaştırılmış görünümü sola veya sağa kaydır</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Yakınlaştırılmış görünümü yukarı veya aşağı kaydır</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Bu sahneyi listede yukarı taşı</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Bu sahneyi listede aşağı taşı</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Bu çekim Çöp Kutusu'na taşınsın mı?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Çöp Kutusu'na taşı</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Çöp Kutusu'na taşı…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Oynatma başına taşı</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Müzik</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Sessiz</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Bu sahnede mikrofonu kapat</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Bu sahnede kapalı</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Ad</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>İsim kartı</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>İsim kartı, prompter ve toplantı zamanlayıcısı</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Geçerli sahneleriniz ve ayarlarınızdan yeni bir ön ayar için ad</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Tanıyıcının beklemesi gereken adlar ve terimler; örneğin markalar veya kişiler. Yeni dökümlere uygulanır: mevcut olanları güncellemek için altyazıları yeniden oluşturun.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Yayın anahtarıyla LIVE erişimi gerekir (genellikle 1.000+ takipçi; her bölgede değil).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Hiçbir zaman</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Yeni proje</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Yeni proje…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Yeni sahne</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Yeni gradyan</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Sahnenin yeni adı</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Yeni sahne</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Tuvaldekinin kopyası olarak başlayan yeni sahne</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Önce en yeni</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Haberler</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Quorvane ekibinden haberler</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Sonraki</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Sonraki boş zaman</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Sonraki sahne (Sağ Ok)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Sonraki adımlar</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Sıradaki: Çekim %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Henüz Reelyard projesi yok</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Hesap bulunamadı. Sosyal hesapları Drovik'te bağlayın, ardından yenileyin.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Henüz alan seçilmedi</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Kamera bulunamadı</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Kamera bulunamadı.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Kamera bulunamadı. Bir kamera bağlayın, ardından yenileyin.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Ekran bulunamadı. Ekran Kaydı iznini kontrol edin.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Dosya yok</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>Bu bilgisayardan hiçbir iPhone veya iPad gönderilemez: iPhone Yansıtma yok ve kabloyla bağlı telefon bulunamıyor. Bir ekran göndermek için Ekran, Pencere veya Alan'ı seçin.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>Bu bilgisayardan hiçbir iPhone veya iPad gönderilemez: iPhone Yansıtma yok ve kabloyla bağlı telefon bulunamıyor. Daha önce seçtiğiniz ekran gönderilmeye devam ediyor.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Mikrofon yok</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Mikrofon bulunamadı</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Mikrofon bulunamadı.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Dosyanın hiçbir karesi çözülemiyor.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Henüz ön ayar yok. Geçerli kurulumunuzu yukarıda adlandırıp kaydedin.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Henüz önizleme yok</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Bu bilgisayarda onu açan bir program yok. xdg-utils'i (ve bir dosya yöneticisi veya web tarayıcısı) yükleyin, ardından yeniden deneyin.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Proje bulunamadı.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Henüz kayıtlı ön ayar yok — önce Sahneler listesinden bir tane kaydedin.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Hiçbir ses sunucusu Quorvane'i kabul etmiyor. PulseAudio veya PipeWire'ı başlatın (systemctl --user start pipewire-pulse), ardından yeniden deneyin.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Bağlı projede henüz çekim veya dışa aktarım yok.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Bu projenin yerel projesinde henüz çekim veya dışa aktarım yok.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Henüz çekim yok</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Henüz hiçbir video işlenmedi.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>Bu bilgisayarda hiçbir web tarayıcısı açılmadı. Oturum açmak için bu adresi bir tarayıcıya kopyalayın:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Pencere bulunamadı.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>“%1$@” ile eşleşen pencere yok.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Yok</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Bulunamadı</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Henüz bağlanmadı</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Post prodüksiyonu başlatmak için yeterli Drovik kredisi yok.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Oturum açılmadı</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Hiçbiri</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Eşleşen yok</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>Bu sahnede henüz bir şey yok. Yukarıdan metin, şekil, görsel, GIF veya video ekleyin.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Tamam</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>YAYINDA</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Kapalı</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Önce en eski</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>X11'de her program ekranı kaydedebilir; verilecek bir izin yoktur. Yakalama başlamazsa Quorvane'in sunum yaptığınız masaüstünde çalıştığını kontrol edin.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>Yayında</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>instagram.com'da Oluştur → Canlı'ya tıklayın (Profesyonel hesap gerekir).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Bir bağlantı için “Her zaman izin ver”i seçtiğinizde açılır. Yeniden sorulması için kapatın.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Açık: filigran gibi her sahnenin üstünde kalır. Kapalı: yalnızca bu sahneye aittir.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Tek tuval. Her birleşim, aynı anda.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Yalnızca metnin altında yumuşak bir gölge</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Yalnızca ben</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>Yalnızca ben, zamanlayıcıyı kayıtların ve yayınların dışında tutar. Ben ve izleyiciler onu tuvale çizer</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Yalnızca bu sahnede</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Yalnızca bağlantıya sahip olanlar izleyebilir</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Yalnızca rtmp:// ve rtmps:// sunucu adreslerine yayın yapılabilir.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Yalnızca web adresleri (http veya https) açılabilir.</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Yayını yalnızca siz izleyebilirsiniz</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opaklık</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Aç</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>%1$@ öğesini düzenleyicide aç</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>Yayın URL'sini ve anahtarını kopyalamak için %1$@ öğesini tarayıcınızda açın</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Drovik'i aç</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Drovik ayarlarını aç</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>API anahtarı oluşturmak için Drovik'i aç</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Instagram'ı aç</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>LinkedIn Live'ı aç</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Live Producer'ı aç</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Belirteç oluşturmak için Pelmora'yı aç</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Proje aç</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Proje aç…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Son kullanılanlar</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Kayıtlar klasörünü aç</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Reelyard'ı tarayıcıda aç</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Reelyard'ı tarayıcıda aç</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Reelyard'ı Drovik web sitesinde aç</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Ayarları aç (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Sosyal ayarlarını aç…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>TikTok LIVE Producer'ı aç</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Twitch panosunu aç</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>YouTube Studio'yu aç</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Bu Drovik projesi için bir Quorvane projesi aç, metni yükle ve stüdyoya geç</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>iPhone Yansıtma'yı aç</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Tarayıcıda aç</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Varsayılan oynatıcıda aç</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Drovik'te aç</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Canlı yayın sayfasını aç</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Kayıtlar klasörünü aç</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Drovik web sitesini aç</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Çökme ve tanılama günlüklerinin bulunduğu klasörü aç</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Kayıtlar klasörünü dosya yöneticisinde aç</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Video dosyasını web tarayıcınızda aç</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Bu projeyi aç</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Bu projeyi Drovik web sitesinde %@ adresinde aç</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Bu projenin yerel projesini aç, metnini prompter'a koy ve stüdyoya geç</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Bu çekimi düzenleyicide aç</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Kırpmak, yakınlaştırmak ve altyazı eklemek için bu çekimi düzenleyicide aç</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Canlı yayınınızı tarayıcıda açın</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>%1$@ açılıyor…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>%@ adresini tarayıcınızda açar</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Oturum açmak ve Quorvane'e izin vermek için Pelmora'yı tarayıcınızda açar</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Pelmora'nın belirteç ayarlarını tarayıcınızda açar</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Projeyi açar</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>İsteğe bağlı: tıklamalar, tuş vuruşları, Alt ile yakınlaştırma, çizerken Esc</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Ya da quorvane://record, /scene/2, /draw gibi bağlantılarla her şeyi tetikleyin.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Çekimlerin sırası</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Özgün</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Dış çizgi</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Ekranın çevresindeki çizgi; 0 = yok</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Dış çizgi rengi</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Dış çizgi kalınlığı</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Çıktı çözünürlüğü. 4K daha uzun sürer ve daha büyük dosyalar oluşturur</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Çıkışlar</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Katman metni</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Katmanlar</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>DURAKLATILDI</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Dolgu</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Yapıştır</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Oturum açmak yerine YouTube Studio'dan bir yayın anahtarı yapıştırın</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Pelmora → Settings → MCP'de oluşturduğunuz bir belirteci yapıştırın</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>%1$@ kaynağından yapıştır</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Panodan yapıştır. URL'ler Yayın URL'sine, diğer her şey anahtara gider</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>API anahtarını Drovik → Account → API Keys'ten yapıştırın</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Sunucu URL'sini ve yayın anahtarını platformunuzdan veya medya sunucunuzdan yapıştırın.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Belirteci Pelmora → Settings → MCP'den yapıştırın</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Duraklat</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Kaydı duraklat</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Oynatmayı duraklat (Space)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Çekimi bitirmeden kaydı duraklat (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Metni duraklat (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Zamanlayıcıyı duraklat</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Duraklatıldı</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora belirteci (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Kalem</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Kalem kaybolur</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Performans katmanı</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Performans katmanı</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>İzinler</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Telefon çerçevesi</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Tüm kayıt veya yayın boyunca her sahnenin üstünde kalacak bir logo veya görsel (PNG, SVG…) seçin.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Her sahnenin üstünde kalacak bir logo seçin. Katmanlar sekmesinde düzenleyin.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Bir platform seçin</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Bir platform seçin ve yayın kalitesini ayarlayın</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Önce bir proje seçin</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Önce bir çekim veya dışa aktarım seçin</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Düzenlemek için bir çekim seçin</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Kameradan al</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Bir kez seçin. Tuvalinizde ne varsa — ekran, kamera, yakınlaştırmalar, sahne geçişleri — görüşme onu görür; ekran paylaşımı adımı gerekmez.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Görüntü şekli</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Oynatma başında çekime yeniden yerleştir</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Bu sonucu yerleştir, değiştir veya sil</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Düz #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Düz renk</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Oynat</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Oynat (Space)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Oynat / duraklat  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Bu sahnenin içinde bir video dosyası (MOV, MP4…) oynatın. Sahne tuvaldeyken oynar.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Baştan oynat</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Görüşmede oynat</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Oynat veya duraklat (Space)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>GIF'i tekrar tekrar oynat; kapalıyken son karede durur</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Düzenlenmiş çekimi oynat (Space)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Bu çekimi canlıymışsınız gibi sanal kamera üzerinden oynat</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>%1$@ görüşmede oynatılıyor</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Düzenlemeyi oynatmak için düzenleyicinin oynatıcısı gerekir, bu derlemede henüz yok; bir kare görmek için oynatma başını taşıyın</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Özgün çekimi sanal kamera üzerinden oynatır</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Eklenti</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>İşaretçi</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Konum</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Paylaşım zamanı</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Şimdi paylaş</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Şimdi paylaş…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>%2$@ üzerinde %1$@ hesabında paylaş</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Şimdi %lld hesapta paylaşılsın mı?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Sosyal medyada paylaş…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Sosyal medyada paylaş</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Paylaşım</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Paylaş…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Sunum</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Ön ayar</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Ön ayar adı</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Ön ayarlar</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Hazır ayarlar ve tanılama</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Ön ayarlar (*.qvPreset);;Tüm dosyalar (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Ön ayarlar: tüm sahnelerinizi ve ayarlarınızı kaydedin veya kayıtlı bir seti yükleyin</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Önizlemeler bu listeyi açtığınızda alınan durağan görüntülerdir.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Önceki</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Önceki sahne (Sol Ok)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Gizli</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Program</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Program önizlemesi</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Proje</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Proje adı</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Proje “</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>“%1$@” projesi: sahneleri, ayarları ve çekimleri. Değişiklikler kendiliğinden kaydedilir.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Proje: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projeler</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Prompter</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Herkese açık</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Seçtiğiniz tarih ve saatte yayımla</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Seçilen hesaplarda hemen yayımla</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Nabız</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Drovik'te ayarlı her hesabın sonraki boş paylaşım zamanına koy</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>Karenin ortasına koy</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Kamerayı ve ekranı düzenin yerleştirdiği yere geri koy</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Kamerayı ve ekranı bu sahnede düzenin yerleştirdiği yere geri koy</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Her sahnenin anlatım metnini prompter'a koy</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Metni bir kutunun üzerine koy</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Okunaklı kalması için zamanlayıcıyı koyu, yuvarlatılmış bir arka plana koy</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Bu projenin metnini prompter'a koy</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Kendinizi temiz bir sesle tuvale koyun.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kalite</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>Sırada</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Hızlı, sert yakınlaştırma hareketi</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Çık</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quorvane'den çık</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quorvane'den çık. Kurulum bir dahaki sefere kaldığı yerden devam eder (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quorvane'den çıkılsın mı?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Çık ve Quorvane'i yeni dilde yeniden aç</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Stream Deck uygulamasından çıkıp yeniden açın. Quorvane işlemlerini listesinde bulacaksınız.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ kullanılabilir</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane Kamera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane yeniden başlatılamadı. Çıkın ve kendiniz açın.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane yayını oluşturur ve video gelir gelmez yayına geçer. Siz durdurduğunuzda biter.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>Quorvane son çalıştığında beklenmedik şekilde kapandı. Çökme kaydı %@ konumuna kaydedildi.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane, burada bir dil seçmediğiniz sürece sisteminizin dilini izler. Değişiklik uygulama yeniden açıldığında uygulanır.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane güncel</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane bunları yalnızca açıkken kullanır. Yayın yapmadığınız sürece hiçbir şey bu bilgisayardan çıkmaz.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane ekranı X11 üzerinden okur. Oturumu kapatın ve giriş ekranında bir X11 (Xorg) oturumu seçin.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane varsayılan ayarlarıyla başladı: %@ bir ayar dosyası değil. Olduğu gibi bırakıldı ve şimdi yapılan değişiklikler saklanmayacak.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane %@ kaydı sırasında durdu. Çekim yazıldığı kadarıyla kurtarıldı ve projenin çekimleri arasında listeleniyor.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane, orada bağladığınız sosyal hesaplarda (YouTube, Instagram, TikTok, LinkedIn, X ve daha fazlası) paylaşmak için Drovik'i kullanır. Drovik'te Account → API Keys altında bir API anahtarı oluşturun. Anahtar anahtarlığınızda saklanır.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane, çekimleriniz için görsel, video klip, seslendirme ve ses oluşturmak üzere Pelmora hesabınızın yapay zekâ modellerini kullanır. Üretimler Pelmora kredilerinizi kullanır. Oturum açmak Quorvane için, Pelmora → Settings → MCP'de görebileceğiniz ve iptal edebileceğiniz bir belirteç oluşturur; anahtarlığınızda saklanır.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>KAYIT</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Dairesel</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>Odanın bazı kısımları (koltuk başlığı, lamba) sizinle birlikte görüntüde kalıyorsa artırın</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>1:4 ile 4:1 arasındaki oranlar. Kısa kenar 1080p veya 4K ayarınızı korur.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Arka plan rengini kamera görüntüsünün üst köşelerinden oku</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Hazır</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Önerilen</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>Önerilen, her platformun yayımladığı sınırları izler.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Bu hesapta paylaşmak için onu Drovik'te yeniden bağlayın</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Kayıt</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Kayıt / durdur</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Önce Stüdyo'da bir çekim kaydedin.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Bu proje için kayıt yap</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Bir Quorvane projesi bağlamak için bu proje için kayıt yapın. Onun çekimleri ve dışa aktarımları burada görünür.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Çekimlerini burada görmek için bu proje için kayıt yapın.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>1080p kaydet: harika kalite, daha küçük dosyalar</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>4K kaydet: en net, ama daha büyük dosyalar ve bilgisayarınıza daha çok iş</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Sistem sesini kaydet</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Kayıt</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>Kayıt artık çalışıyor. Sanal kamera için 3. adım gerekiyor.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Kayıtlar %1 konumuna kaydedilir.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Yinele</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Son geri alınan düzenlemeyi yinele (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Yenile</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Hesapları yenile</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Kaynakları yenile</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Altyazıları yeniden oluştur</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Animasyonu her sözcüğe göre zamanlamak için altyazıları yeniden oluşturun; o zamana kadar sözcükler eşit aralıklarla ilerler.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Reelyard projelerinizi Drovik'ten yeniden yükle (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Kumanda</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Kaldır</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Kamerayı Kaldır</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Katmanı kaldır</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Tüm kenar boşluklarını kaldır</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Dolgu sözcüklerini kaldır</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Sessizlikleri kaldır</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Sessizlikleri ve dolgu sözcüklerini kaldır, sesi dengele</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Sesi kaldır</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Sanal kamera kaldırılsın mı?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Bu altyazı satırını kaldır (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Bu bölüm yeniden oynasın diye bu kesimi kaldır</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Bu katmanı kaldır</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Bu değiştirmeyi kaldır</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Bu terimi kaldır</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Bu yakınlaştırma bloğunu kaldır (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Projeyi yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Sahneyi yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Ön ayarı yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Sahneyi yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Çekimi yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Projeyi ve çekim klasörünü yeniden adlandır</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Bu ön ayarı yeniden adlandır, güncelle, göster veya sil</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Yeniden adlandır…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>MP4'ü projenin Exports klasörüne işle (Return)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>İşleme için düzenleyicinin dışa aktarıcısı gerekir, bu derlemede henüz yok</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Şimdi yeniden aç</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Dili değiştirmek için Quorvane'i yeniden açın.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Değiştir</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Prompter metni değiştirilsin mi?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">Prompter metni değiştirilsin mi?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Sahnelerinizi ve görünümünüzü bu ön ayarla değiştir (geçerli kurulumunuz önce otomatik kaydedilir)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Değiştirmeler</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Değiştir…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Sıfırla</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Kamera ve ekran konumlarını sıfırla</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Konumları sıfırla</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Katmanı yeniden boyutlandır</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Çözünürlük</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Çözünürlük, kare hızı, ses ve çekimlerin kaydedildiği yer</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Yeniden başlat</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Videoyu baştan yeniden başlat</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Geri yükle</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Bu bölümü geri yükle</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Sürdür</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Kaydı sürdür</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Önizlemeleri yenile ve yeni ekranları, pencereleri ve aygıtları ara</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Kaydedilen çekimi dosya yöneticisinde göster</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Video dosyasını dosya yöneticisinde göster</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Sağ</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Sağ tıklama</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Halka</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Dalga</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Döndürme</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Yuvarlatılmış</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Kutu köşelerinin yuvarlaklığı</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Kamera panelinin köşelerinin yuvarlaklığı</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Kameranın köşelerinin yuvarlaklığı</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Köşelerin yuvarlaklığı</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Uğultu filtresi, varlık artırma, gürültü kapısı ve hafif sıkıştırma.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Çalışıyor</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S böler · Z yakınlaştırma ekler · Backspace siler · Space oynatır</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>YAYIN YAPILIYOR</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Güvenli merkez (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Bu bilgisayarla aynı</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Tüm sahnelerde aynı mikrofon, sessize alma ve bilgisayar sesi (her biri kendi ekranını ve kamerasını korur)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Tüm kenarlarda aynı</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Doygunluk</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Kaydet</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Projeyi kaydet</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Projeyi farklı kaydet</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Projeyi farklı kaydet…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Sahneleri ön ayar olarak kaydet…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Tüm sahneleri ve görünümü paylaşabileceğiniz veya yedekleyebileceğiniz bir .qvPreset dosyasına kaydet</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Tüm sahnelerinizi ve ayarlarınızı bu adla bir ön ayar olarak kaydet</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Kaydet ve kullan</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Taslak olarak kaydet</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Geçerliyi kaydet</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Taslağı kaydet</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Ön ayarı kaydet</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Geçerli projeyi kaydet ve “%1” projesini aç</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Bu sahneleri ve ayarları yeni bir proje olarak kaydet ve ona geç</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Sahnelerinizin hazır ayarlarını kaydedin, yükleyin ve paylaşın; marka rengi ve tanılama</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Kaydedildi %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Drovik'te taslak olarak kaydedildi.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Anahtarlığınıza kaydedildi; bir dahaki sefere tek tıklama yeter.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Kayıtlı ön ayarlar</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Kayıt yeri</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Her sahneyi düzeni, katmanları, ekranı ve kamerasıyla, ayrıca görünüm ayarlarıyla kaydeder.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Kaydediliyor</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Çekim kaydediliyor…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Son çekim kaydediliyor…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Çekim kaydediliyor…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Sahne</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Sahne %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Sahne %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Sahne tuşları</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Sahne düzeni</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>Sahne geçişleri ve düzen değişiklikleri bu süre boyunca canlandırılır.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Sahne geçişleri, taşımalar, yakınlaştırmalar ve tıklamalar her çekimle kaydedilir</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Canlı çekimdeki sahne geçişleri, yakınlaştırmalar ve tıklamalar düzenlenebilir bloklara dönüşür.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Sahneler</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Sahneler 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Sahneler: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Zamanla</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>%1$@ için zamanlansın mı?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Her hesabın bir sonraki boş zaman dilimine zamanlansın mı?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>%1$@ için zamanlandı.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Bir sonraki boş zaman dilimine zamanlandı.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Planla…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Ekran</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Ekran + kamera</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Ekran Kaydı</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>Ekran yakalama bir X11 oturumu gerektirir. Wayland oturumları henüz desteklenmiyor: bir X11 oturumuyla giriş yapın, ardından yeniden deneyin.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Ekran yakalama durdu: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Ekran yüksekliği</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Ekran taşındı</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Yalnızca ekran</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Ekran kaydı</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Ekran genişliği</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Kaydır</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Projelerde ara</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Çekimlerde ve söylenenlerde ara</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Pencerelerde ara</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>İkinci satır</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>%1$@ kaynağından gizli anahtar. Anahtarlığınızda saklanır. Asla paylaşmayın</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Daha yeni bir Quorvane olup olmadığına bakın</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Gönderiyi Drovik'te gör</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Alan seç…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Tüm ekranı seç</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Seçili: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seçim</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Yarı kalın</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Geriye gönder</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Metni prompter'a gönder</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Bütün bir ekranı gönder</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>%1$@ tamamını gönder</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Bir iPhone veya iPad ekranını gönder</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Tek bir uygulama penceresini, nereye giderse gitsin gönder</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Bir ekranın yalnızca çizdiğiniz bölümünü gönder</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Yalnızca bu alanı gönder (Return)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Yalnızca bu pencereyi gönder: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Tuvali web kamerası olarak Zoom, Meet, Teams ve diğer görüşme uygulamalarına gönder (Ctrl+Shift+V). Çerçeveleme için sağ tıklayın</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Tuvali web kamerası olarak görüşme uygulamalarına gönder (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Tüm sahnelerde aynı ekranı gönder (her biri kendi kamerasını korur)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Gönderilecek yer</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Drovik'e gönder</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Drovik'e gönder…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Pelmora'ya gönderiliyor…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Gönderiliyor…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>%lld hesaba gönderildi.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Drovik'e gönderildi.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Virgül veya boşlukla ayırın; # isteğe bağlıdır</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Serif</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>%1$@ sunucu adresi; genellikle rtmp:// veya rtmps:// ile başlar</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Ayarla</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Bir platform kur ve canlı yayına geç (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Bir kez kurun. Aynı tuvalden kayıt yapın ve sunum yapın.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Sahneleri kurun, kayıt yapın ve canlı yayına geçin</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Kurulum · 3 adımdan %1$@ tanesi tamam</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Kur…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ayarlar</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Ayarlar henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Ayarlar → Yapay Zekâ (Pelmora); burada bir belirteç de yapıştırabilirsiniz</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Ayarlar…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Gölge</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Şekil</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Paylaş</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Kamera çerçevesini sola veya sağa kaydır</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Kamera çerçevesini yukarı veya aşağı kaydır</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Görüntüyü sıcak turuncuya veya soğuk maviye kaydır</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Kısayollar ve otomasyon</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Yalnızca kısayollar</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Göster</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>%1$@ göster</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Tanılama klasörünü göster</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Ön ayarlar klasörünü göster</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Filigranları göster</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Sahneler ve kayıt için kayan bir kumanda göster. İzleyiciler onu asla görmez</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Tıkladığınız her yerde görsel bir darbe göster</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Tümünü göster: %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Altyazıları videoda göster</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>İmleci göster</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Daha az göster: %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Klasörü göster</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Önizlemenin üzerinde kare hızını ve zamanlamayı göster. Asla kaydedilmez</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Yalnızca kamera sahnesinde göster</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Dosya yöneticisinde göster</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Klasörde göster</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Tuş vuruşlarını göster</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Daha az göster</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Daha fazla göster</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Her sahnede göster</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Her sahnede göster</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Katmanı göster veya gizle</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Her sahnede kalan filigranları ve katmanları göster veya gizle</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Ekranda dış çizgiyi göster</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Yalnızca tek bir durumdaki projeleri göster</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Çekimin bu bölümü için %1$@ düzenini göster</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Kamera balonunu şu şekilde göster: %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Kamera balonunu daire olarak göster</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Kamera balonunu yuvarlatılmış kare olarak göster</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Kamera balonunu kare olarak göster</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Kamerayı tam olduğu gibi göster</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Altyazıları büyük harflerle göster</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Dışa aktarılan filmi dosya yöneticisinde göster</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Sahne önizlemeleriyle tam kumandayı göster</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Sunum sekmesindeki adı ve unvanı göster</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Yalnızca kamera düzeni tuvaldeyken isim kartını göster</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Yayındayken kumandayı göster</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Metni kameranızın altında yüzen bir pencerede gösterin. İzleyiciler bunu asla görmez</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Bir projenin çekimlerini göster</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Bu katmanı göster</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Adınızı ve unvanınızı (Sunum sekmesinde ayarlanır) altta göster</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Her görüşme uygulamasında kamera olarak görünür</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Çevresinde arka plan görünsün diye kamerayı karenin içinde küçült</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Çevresinde arka plan görünsün diye kamerayı karenin içinde küçült; sonra sürükleyebilirsiniz</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Kumandayı kompakt bir hapa küçült</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Yan yana</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Yan dolgu</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Bir kez oturum açın, Quorvane her yayını sizin için kursun: kopyalanacak anahtar yok.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Bir kez oturum açın ve her yayın için anahtar kopyalamayı atlayın</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Quorvane'in sizin için yayın oluşturabilmesi için tarayıcınızda oturum açın</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Önce YouTube'da oturum açın.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Pelmora ile oturum aç</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>YouTube ile oturum aç</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Bunun yerine YouTube ile oturum aç</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Oturumu kapat</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>Oturum açma tamamlanmadı</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Oturum açma zaman aşımına uğradı.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>Oturum açma iptal edildi.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>Oturum açma kesildi. Yeniden deneyin.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Oturum açıldı</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>%1$@ olarak oturum açıldı</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Sessizlik</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Videonun sesini kapat</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Bu sahne açıkken sesinizi kapatın — uzakta kartı için kullanışlı. Kayıtlar sessiz bir iz tutar</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Boyut</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Harflerin boyutu. Önizlemedeki köşe tutamacını da sürükleyebilirsiniz.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Zamanlayıcının tuvaldeki boyutu</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Şimdilik atla</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Masadaki ürüne yavaş yakınlaşma, yumuşak ışık</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Yavaş, rahat yakınlaştırma hareketi</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Küçük</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Yumuşak</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Yumuşak hareket</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Kamera balonunu bir köşeye yasla (sürüklenmiş konumu temizler)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Kamera balonunu köşeye yasla: %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Çevik</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Sosyal paylaşım</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Tuval öne çıksın diye arka planı yumuşat. Duvar kâğıtlarında, görsellerde ve gradyanlarda çalışır</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Sırala</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Ses</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Kaynak</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Ekranın üstünde ve altında boşluk</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Paylaşılan ekranın üstünde ve altında boşluk</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Ekranın çevresinde boşluk</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Ekran ile kamera arasındaki boşluk</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Ekranın solunda ve sağında boşluk</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Paylaşılan ekranın solunda ve sağında boşluk</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>Konuşma tanıma bu bilgisayarda çalışır. Tanıyıcı duyduğunda “ıı”, “ee”, “é”, “ãh” gibi sesleri yakalar.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Hız</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Renk taşması giderme</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Böl</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Burada böl</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Sahneyi böl</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Sahneyi oynatma başında böl (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Bu sahneyi oynatma başında böl (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Spot ışığı</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Kare</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Kare — akışlar</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Tuval</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Tuval şekli: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Başlat</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Post prodüksiyonu başlat</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Kaydı başlat</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Yayını başlat</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Zamanlayıcıyı başlat</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Yukarıda ayarlanan süreden yeniden başla</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Başlangıç</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Metin kaydırmayı başlat veya duraklat (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Zamanlayıcıyı başlat veya durdur</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Video bitince baştan başla</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Post prodüksiyon başlatılsın mı?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Kaydı başlat</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Tuvali kaydetmeye başla (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Tuvali yeni bir çekime kaydetmeye başla (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Metni kaydırmaya başla (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Yayını başlat</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Tuvali şimdi %1$@ üzerinde yayınlamaya başla (Return)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Zamanlayıcıyı başlat ve kayan bir panelde göster</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Bu sesi oynatma başının olduğu yerden başlat</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Şununla başla</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>%1$@ konumunda başlar</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Durum</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">Durum: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Durdur</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Çizimi durdur</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Lazer işaretçiyi durdur</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Kaydı durdur</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Yayını durdur</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Zamanlayıcıyı durdur</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Çekimi durdur ve kaydet (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Görüşmede oynatmayı durdur</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Çizimi durdur ve çizgileri sil (Esc veya Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Çekimi görüşmede oynatmayı durdur</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Çekimi görüşmede oynatmayı durdur ve canlı tuvale dön</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Kaydı durdur</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Kaydı durdur ve çekimi kaydet (Ctrl+Shift+R). Duraklatmak için sağ tıklayın (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Biçimi değiştirmek için kaydı durdurun.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Tuval şeklini değiştirmek için kaydı durdurun</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Önce kaydı, yayını ve sanal kamerayı durdurun</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Önce kaydı, yayını ve sanal kamerayı durdurun.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Proje değiştirmek için kaydı, yayını ve sanal kamerayı durdurun.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Önce kaydı, yayını veya sanal kamerayı durdurun</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Tuvali görüşme uygulamalarına göndermeyi durdur (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Yayını durdur</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Dışa aktarmayı durdur; bitmemiş film silinir</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Lazer işaretçiyi durdur (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Çekimi durdur ve canlı tuvale dön</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Zamanlayıcıyı durdur ve panelini kapat</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Zamanlayıcıyı durdur ve bu paneli kapat</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Arama uygulamaları artık görmesin diye sanal kameranın hizmetini durdur</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Bu işi durdur; çekim olduğu gibi kalır</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Tarayıcıyı beklemeyi bırak</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Yayın</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck yüklü değil</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream Deck eklentisi yüklendi</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>Yayın URL'si</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Yayın anahtarı</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Yayın ayarları…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>%1$@ üzerinde yayın yap</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>%1$@ üzerinde yayın yap. Zaten bağlı</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Yayın</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Güç</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Çizgiler kendiliğinden kaybolur · Durdurmak için Esc</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Stüdyo</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Renklerin sırasını değiştir</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Sahne değiştir</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Kayıt veya canlı yayın sırasında bile, her uygulamadan sahne değiştirin: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Tuvali %1$@ olarak değiştir</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Bu sahneyi Ekran + kamera düzenine geçir</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Şuna geç: %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Şuna geç: %@ (%@%lld). Yeniden adlandırmak için çift tıklayın, daha fazlası için sağ tıklayın</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Şuna geç: %@. Yeniden adlandırmak için çift tıklayın, daha fazlası için sağ tıklayın</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Sahne değiştirme</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistem</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Sistem sesi</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>Sistem, masaüstünüzün açık veya koyu ayarını izler. Değişiklik hemen, tüm pencerelerde uygulanır.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Çekim</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Çekim %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Çekim %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Çekim 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Her kameranın yeni önizlemelerini al</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Bir dakika azalt</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Bu sesi videodan kaldır (dosya Oluşturulanlar'da kalır)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Çekimler</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Çekimler %1$@ içinde bu adı taşıyan bir klasöre kaydedilir</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Çekimler Movies/Quorvane içinde bu adı taşıyan bir klasöre kaydedilir</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Arka planın teninize, saçınıza ve kıyafetlerinize yansıyan rengini giderir</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Uzun — Instagram ve LinkedIn akış gönderileri</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Altyazılara adlarınızı öğretin ve yanlış yazdığı kelimeleri düzeltin</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Prompter</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Prompter (Ctrl+Shift+T oynatır ve duraklatır)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Prompter oynat/duraklat</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Prompter metni</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Terim</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Metin</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Metin rengi</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Siz uzaktayken Uzakta sahnesinde gösterilen metin</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Metin boyutu</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Sahnelerinizin üstünde metin, şekiller, görseller, GIF'ler, videolar ve filigranlar</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>AAC kodlayıcı kullanılamıyor.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Quorvane'in paylaşım yaptığı ve video oluşturduğu Drovik çalışma alanı</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>Seçtiğiniz Drovik çalışma alanı artık kullanılamıyor. Drovik'in varsayılanı kullanılıyor.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>H.264 kodlayıcı kullanılamıyor.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Quorvane kamera hizmeti çalışmıyor. Başlatmak için denetçinin “Kamera ve ses” sekmesinde “Sanal kamera” altındaki “Kamerayı yükle”yi seçin, ardından yeniden deneyin.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>YouTube oturumu anahtarlığa kaydedilemedi.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>Uzakta kartında yerleştirilecek kamera veya ekran yok.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>Uzakta kartındaki büyük satır</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>İzleyicilerin YouTube'da gördüğü yayın başlığı</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>Kamera en geniş merceğiyle sizi izler. Merceği ve yakınlaştırmayı kendiniz seçmek için kapatın</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>Kamera filmi “%1$@” erken bitiyor, çekimin %2$@ anında: dışa aktarmada bundan sonra kamera görüntüsü yok. Dosya kesilmiş ya da bozulmuş olabilir.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>Yakalanan pencere kapatıldı.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>Bu çekimin temizlenmiş sesi bozuktu ve yeniden oluşturulamadı. Sesi kaydedildiği gibi çalmak için “Sesi temizle”yi kapatın.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>Kaldırılacak arka plan rengi</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>Sunucuyla bağlantı koptu: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>%1$@ düzenlemeleri ne okunabildi ne de kenara alınabildi (%2$@), bu yüzden üzerindeki değişiklikler kaydedilmeyecek. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>%1$@ düzenlemeleri okunamadı, bu yüzden kaydedildiği gibi açıldı; düzenlemeler “%2$@” olarak saklandı. %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>%1$@ olay günlüğü hasarlı, bu yüzden kaydettikleri (sahneler, yakınlaştırmalar, işaretçi) dışarıda kalıyor; siz düzenleyene kadar hiçbir şey kaydedilmez. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>Dosya film olarak açılamıyor.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>İlk renk ortadan sonuncuya doğru parlar</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>%@ klasörü oluşturulamıyor.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>Klasör oluşturulamadı.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>Oynatma başındaki kare</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>Vurgulanan bölüm bu sahnenin gönderdiği şeydir</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Quorvane'in menülerinin ve denetimlerinin dili</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>Otomatik çerçevelemenin yüzünüze en az yakınlaşması</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>En ayrıntılı kenarlar; hızlı hareket ettiğinizde biraz iz bırakabilir</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>Yeni projenin başladığı ön ayar</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>Proje mevcut durumunda bunu yapamaz.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>Projede kullanılabilir çekim numarası kalmadı.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>Kameranın gönderdiği görüntünün oranları. iPhone'da 4:3, 16:9'dan daha fazla üst ve alt gösterir</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>Kayıt, düzenlemeleri ve altyazıları Çöp Kutusu'na gider. Onları oradan geri alabilirsiniz. Dışa aktardığınız videolar oldukları yerde kalır.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>YouTube'a istek yazılamadı.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>Ekran filmi “%1$@” erken bitiyor, çekimin %2$@ anında: dışa aktarmada bundan sonra ekran görüntüsü yok. Dosya kesilmiş ya da bozulmuş olabilir.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>Sunucu zamanında yanıt vermedi.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>Sunucu yayını almayı bıraktı.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>Ayarlar kodlanamadı.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>Ayarlar penceresi burada kullanılamıyor.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>Mesajın altındaki küçük satır. Adınızı ve unvanınızı göstermek için olduğu gibi bırakın.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>Yayın hazırlanamadı.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>Yayın sona erer.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>Yayın anahtarı anahtarlığınıza kaydedilemedi. Onu Yayın anahtarı alanına yapıştırın.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>Kaydedilmekte olan çekim önce durdurulur ve kaydedilir.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>Çekim hâlâ kaydediliyor.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>Çekim yarım kalmış değil.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>Çekim 60 saniye sonra tamamlanmadı; onsuz çıkılıyor.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>Çekimin olay günlüğü çekimin ne olduğunu belirtmiyor.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>Çekimin klasörü okunamıyor.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>Bu çekimin mikrofon sesinin kopyası bozuktu ve “program.mov” dosyasından yenisi oluşturulamadı. Çekimin videolarının yerinde ve okunabilir olduğunu kontrol edip yeniden deneyin.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>Prompter'da zaten farklı bir metin var. Değiştirmek, o metnin üzerine Drovik'ten gelen metni yazar.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">Prompter'da başka bir metin var. Bu projenin metniyle değiştirilsin mi?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>Prompter bu pencerede kullanılamıyor</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">Prompter henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>Videoyla birlikte paylaşılan metin</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>Seslendirilecek metin</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>Güncelleme beslemesi okunamadı: %1$@ Daha sonra yeniden deneyin.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>Çalıştırdığınız sürüm</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>Çalıştırdığınız sürüm. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>Sanal kamera henüz yüklenmedi. Denetçinin “Kamera ve ses” sekmesinde “Sanal kamera” altındaki “Kamerayı yükle”yi seçin.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>Sanal kamera kapanır.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>Tuvalde gösterilen sözcükler. Yeni satır için Return'e basın.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>Yakınlaştırma imleci görünür tutmak için kayar</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>Yakınlaştırma seçtiğiniz tek bir alana kilitli kalır</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>“%@” adında bir proje zaten var.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Bunlar her sahneye uygulanır. Yalnızca o bölümü değiştirmek için zaman çizelgesinde bir sahne seçin.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Bunlar aynı zamanda lazer işaretçi tuşlarınızdır; basılı tutmak lazeri gösterir. Burada veya İşaretçi sekmesinde farklı tuşlar seçin.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Bu sahneler ve ayarlar</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Bu ayarlar “%1$@” sahnesine aittir. Diğer sahneler kendi ayarlarını korur.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Bunlar her uygulamadan çalışır.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Dış çizginin kalınlığı; 0 = yok</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Bu Drovik hesabı o projeyi değiştiremez.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Bu YouTube hesabı canlı yayın yapamaz.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Bu hesabın Drovik'te yeniden bağlanması gerekiyor</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Bu derleme güncelleme sunucusuna bağlı değil.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Quorvane'ın bu kopyası Stream Deck eklentisi olmadan gelir, bu yüzden kurulacak bir şey yok.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Bu masaüstünde açılacak bir kamera menüsü yok</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Bu dosya %@. Drovik en fazla 2 GB yüklemeyi kabul eder. Düzenleyicide daha küçük bir sürüm dışa aktarın.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Bu film oynatılamıyor: eksik ya da hasarlı.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Bu sayfa henüz kullanılamıyor.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Bu bölüm oynatmada ve dışa aktarmada atlanır. Ayarlamak için zaman çizelgesinde kenarlarını sürükleyin.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Bu bölüm atlanır. Seçmek için tıklayın, ayarlamak için kenarlarını sürükleyin, geri yüklemek için Backspace</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Bu proje Drovik'te değişti ve şu anda başlatılamıyor.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Bu proje bu arada Drovik'te değişti. Yenileyin ve yeniden deneyin.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Bu projede henüz sahne yok.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Bu projenin henüz metni yok</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Bu proje açık</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Bu proje Drovik kredi bütçesini aştı.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Bu proje artık açık değil. Açın ve görüntüleri yeniden gönderin.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Bu sahne</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Bu sahnenin henüz videosu yok.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Bu sahnenin kamerası ve mikrofonu: aygıt, ses, arka plan, çerçeveleme ve görüntü</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Bu çekimde düzenlenecek ham ekran ya da kamera izi yok.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Bu çalışma alanında henüz video projesi yok.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Drovik üzerinden</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Sıkılık</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Zaman çizelgesi</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Zaman çizelgesi cetveli</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Zaman çizelgesi yakınlaştırması</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Zamanlayıcı</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Zamanlayıcı rengi</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Başlık</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Ekranınızı veya bir pencereyi yakalamak için</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Bu bilgisayarın yetişebilmesi için “%@” çekiminin ekran kaydı %@ itibarıyla, kamera kaydı da %@ itibarıyla her iki kareden yalnızca birini tuttu.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Bu bilgisayarın yetişebilmesi için “%@” çekiminin ekran kaydı %@ itibarıyla her iki kareden yalnızca birini tuttu.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>Kime: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Tolerans</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Üst</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Üst ve alt dolgu</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>Üst orta</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>Sol üst</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>Sağ üst</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Üst/alt</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Dokunma</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Telefonun kendisinde yapılan dokunmalar bilgisayara ulaşamaz. Dokunmaları göstermek için Yansıtma'yı kullanın.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Geçerli altyazıları değiştirerek yeniden yazıya dök</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Çekimi yazıya dök ve “ıı”, “ee” gibi dolgu sözcüklerini kes</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Altyazı oluşturmak için çekimi bu bilgisayarda yazıya dök</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Bu bilgisayarda yazıya dökülüyor…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Yazıya dökme</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Geçiş süresi</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Geçişler</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Çeviriler yapay zekâ tarafından oluşturuldu ve hatalar içerebilir.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Çekimlerinizi kırpın, yakınlaştırın ve altyazı ekleyin</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Yeniden dene</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Başka sözcükler deneyin veya aramayı temizleyin.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Başka sözcükler deneyin veya tüm durumları gösterin.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Birbirine uyan rastgele renkler dene</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Sanal kamerayı kapat</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Sanal kamerayı aç</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Stili önizlemede görmek için Altyazıları videoda göster'i açın.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Katmanı merkezi etrafında döndür</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Zoom, Meet veya Teams sanal kamerayı kullanmaya başladığında onu otomatik aç</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Sanal kamerayı kapat</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Sanal kamerayı aç</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Kayıt sırasında bilgisayar sesini açmak yayınlara hemen ulaşır; kayıtta ise yalnızca çekim bu ses açıkken başladıysa bulunur.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Sunum yaparken okuyacağınız metni yazın veya yapıştırın</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Yazı tipi</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Altyazıların yazı tipi</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB kamera</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Geri al</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Son düzenlemeyi geri al (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Liste dışı</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Adsız</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Yukarı/aşağı</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Geçerli kurulumla güncelle</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Güncellendi</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Güncellemeler</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Yükle ve ekle</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Yükle ve daha sonra gözden geçirmek için Drovik'te taslak olarak tut</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Drovik'e yükle ve seçilen yere ekle</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Videoyu yükle ve seçilen hesaplarda şimdi paylaş</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Videoyu yükle ve gönderiyi Drovik'te taslak olarak kaydet</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Videoyu yükle ve seçilen hesaplarda planla</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Videoyu Drovik'e yükle ve seçilen hedefe ekle</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Az önce dışa aktardığınız videoyu Drovik üzerinden sosyal hesaplarınıza yükleyin</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Bu çekimi Drovik üzerinden sosyal hesaplarınıza yükleyin</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Bu çekimi Drovik üzerinden sosyal hesaplarınıza yükleyin: şimdi paylaşın, zamanlayın veya taslak kaydedin</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Bu videoyu Drovik'e yükle ve bir sahneye ya da projeye ekle</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Yükleniyor %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Yükleniyor…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>Bu sahnede %1$@ kullan</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Yakınlaştırıp uzaklaştırırken %1$@ hareket kullan</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>%1$@:%2$@ kullan</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Ekran + kamera kullan</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Bu alanı kullan</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Farklı bir dosya kullan</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Açık veya koyu arayüz kullanın ya da masaüstünüzü izleyin</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Bunun yerine yayın anahtarı kullan</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Bunun yerine belirteç kullan</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Kendi görselinizi kullanın (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Geçerli masaüstü resmini kullan</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>Tüm sahnelerde kullan</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>Her sahnede kullan</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Adımı ve unvanımı kullan</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Bir renk daha az kullan</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Her kenar için tek bir kenar boşluğu kullanın ya da sol/sağ ve üst/alt ayrı ayrı ayarlayın</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Yakınlaşıp uzaklaşırken yumuşak hareket kullan</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Yakınlaşıp uzaklaşırken çevik hareket kullan</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Bu sahne için %1$@ düzenini kullan</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Bir şeyleri göstermek için önizlemenin üstündeki Lazer düğmesini kullanın; çizgiler kendiliğinden kaybolur.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Geçerli masaüstü resmini kullan</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Bu ekran ayarlarını her sahnede kullan</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Bu sesi her sahnede kullan</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Bu kamerayı tüm sahnelerde kullan (her biri kendi ekranını ve sesini korur)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Bu görseli yeni bir görselin başlangıç noktası olarak kullan</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Bu oranı tuval için kullan</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Bu ekranı her sahnede kullan</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>%1$@ önerilen ayarlarını kullanır. Yükleme hızınız düşükse bit hızını azaltın.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Kullanım</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Sürüm</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Sürüm %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>%1$@ sürümü en yenisidir.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Dikey</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Sabit yakınlaştırmanın ortalandığı dikey konum</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Dikey — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Video projeleri</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Sahne tuvaldeyken videolar hoparlörlerinizden çalar. Sesleri henüz kayıtlara veya yayınlara karıştırılmıyor.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Sanal kamera</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Sanal kamera çerçevelemesi</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Sanal kamera</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Sanal kamera hazır</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Görünürlük</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>%@ adresini ziyaret et</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Sözcük dağarcığı</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Ses</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Ses dalga biçimi</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Ses düzeyi</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>Ekran yakalama bekleniyor</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>Tarayıcı bekleniyor…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>Sizi bekliyor</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Duvar kâğıtları</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Sıcaklık</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Kaydı varsayılan video oynatıcınızda izleyin</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Bu çekimi izle</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Filigran</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Her sahnede filigran…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Filigranlar</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Buraya yerleştirilen filigranlar ve logolar, tuvalde hangi sahne veya düzen olursa olsun üstte kalır.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Kalınlık</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Yeni projenin neyle başlayacağı</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Yenilikler</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>Bitince</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Canlı yayına geçerken</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Gönderinin yayımlanacağı zaman (saat diliminiz)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Tanıyıcı ilk metni her duyduğunda altyazılar onun yerine ikincisini kullanır. Yalnızca tam sözcükler, büyük/küçük harf yok sayılır; birden çok sözcüğe izin verilir. Yeni dökümlere uygulanır.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Görüntülerin gideceği yer: tüm proje veya tek bir sahne</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Zamanlayıcının tuvaldeki yeri</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Hangi Pelmora modelinin oluşturacağı; Otomatik, iyi bir modeli Pelmora'nın seçmesini sağlar</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Hangi bağlı iPhone veya iPad'in yakalanacağı</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>Kamera balonunun hangi köşede durduğu</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>Alanın hangi ekranda olduğu</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>Kameranın hangi tarafta durduğu</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Kimler görür</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Tüm proje</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Tüm ekran</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Geniş ekran — YouTube, çoğu yayın ve görüşme</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Genişlik</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Karenin oranı olarak genişlik. Önizlemedeki köşe tutamacını da sürükleyebilirsiniz.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Oranın genişlik kısmı, ör. 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Pencere</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Pencereler açık kaldıkları sürece hatırlanır. Bir uygulama kapanırsa penceresini yeniden seçin.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Sözcük sözcük</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Çalışma alanı</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Oynatıcıların ve YouTube'un yükleyebileceği ayrı bir altyazı dosyası yaz</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Bu sekmeyi kapatıp Quorvane'e dönebilirsiniz.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>%1$@ sürümüne sahipsiniz. Paket yöneticinizle güncelleyin veya %2$@ adresinden edinin</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>%1$@ sürümüne sahipsiniz. Paket yöneticinizle güncelleyin.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>En az bir sahne gerekir</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>YouTube'da oturum açtınız</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube hesabı</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube yayın ayrıntılarını döndürmedi.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube %1$@ hatasını döndürdü.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>YouTube oturumunun süresi doldu. Yeniden oturum açın.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>YouTube oturum açma bu derlemede ayarlanmamış.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Adınız</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Adınız · unvan</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>İsim kartında gösterilen adınız</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Adınızın altında gösterilen rolünüz veya şirketiniz</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Sahneleriniz ve görünümünüz değiştirilecek. Şu anki hâli “%1$@” olarak kaydedilir.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Ayarlarınız okunamadı, bu yüzden Quorvane varsayılan ayarlarıyla başladı. %@ olduğu gibi bırakıldı ve şimdi yapılan değişiklikler saklanmayacak.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Ayarlarınız okunamadı, bu yüzden Quorvane varsayılan ayarlarıyla başladı. Eski ayar dosyası %@ konumunda saklanıyor.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Tuvaliniz %1$@. Hiçbir şey kırpılmasın diye onu %2$@ olarak değiştirin.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Metniniz burada</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Unvanınız</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Kullanıcınız bir kamerayı açamıyor. video grubuna katılın (sudo usermod -aG video $USER), ardından oturumu kapatıp yeniden açın.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Sizinkiler</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Yakınlaştırma</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Tıklamalarda yakınlaştır</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Ekranın hangi bölümünün gösterileceğini seçmek için yakınlaştırın.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Paylaşılan ekrana yakınlaştır ve orada tut. Tıklamalarda otomatik yakınlaştırma üstte çalışmaya devam eder</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Yakınlaştırma hareket bulanıklığı</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Daha hassas düzenlemek için zaman çizelgesini yakınlaştırın veya uzaklaştırın</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>kamera</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>daraltıldı</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>bilgisayar sesi</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>düşen: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>genişletildi</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Yuvarlak</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>iPhone Yansıtma bu bilgisayarda kullanılamıyor</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone veya iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone dokunmaları</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Kaydediliyor</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Açık</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>geciken kareler %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>mikrofon</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>taşındı</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>kayıtlı sahne yok — geçerli sahnelerle açılır</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Aşama</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>işleme %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>ekran</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>ekrankaydı, eğitim</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Açıklama</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>sunucu %1$@ durumuyla yanıt verdi.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>sunucunun yanıtı bir güncelleme beslemesi değil.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>bu sahne</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>“%1$@” kullanılamıyor: %2$@ × %3$@ piksel ile çok büyük. En fazla %4$@ × %5$@ piksel olan bir resim seçin.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>“%1$@” kullanılamıyor: dosya %2$@ MB'tan büyük.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>“%1$@” okunamadı.</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>“%1$@”, “%2$@” konumunda hiçbir çekimin sahip olamayacağı bir sayı içeriyor.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>“%1$@” yanlış türde bir değer içeriyor.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>“%1$@” yarım kalmış ya da JSON değil.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>“%1$@” eksik.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>“%1$@” bir çekime ait olamayacak kadar büyük.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>“%1$@” normal bir dosya değil.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">Bu çekimin “%1$@” dosyası %2$@ sn’de, çekimin geri kalanından (%3$@ sn) önce bitiyor: dışa aktarılan videoda o noktadan sonrası eksik. Dosya, belki kaydedilirken ya da kopyalanırken kesilmiş.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@”, ekranı göstermeyen %2$@ düzenini kullanıyor. Yukarıdaki kaynak, ekranlı bir düzene geçtiğinizde kullanılır.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>“%@” kullanılamıyor: Quorvane'in okuyabildiği bir resim değil veya dosya hasarlı.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>“%@” kullanılamıyor: dosya okunamıyor. Hâlâ yerinde olduğunu ve açma izniniz olduğunu kontrol edin.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@” (“%@” içinde)</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@” bir Quorvane ön ayarı değil.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>Çekimin klasöründe “screen.mov” ve “camera.mov” eksik. Bu çekimi düzenlemek için onları oraya geri koyun.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”: sahneleri, ayarları ve çekimleri. Değişiklikler kendiliğinden kaydedilir.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 dk</translation>
        </message>
    </context>
</TS>
