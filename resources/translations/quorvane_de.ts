<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
            <translation> Klicken für Neu, Öffnen, Speichern unter und mehr</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Zeichnungen verblassen nach %1$@ s.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · sendet diesen Bereich </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Gespeichert um %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> in Pelmora-Guthaben.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> in dieser Szene</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · angepasst</translation>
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
            <translation>%1$@ (kollidiert mit dem Arbeitsflächenwechsel des Desktops)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + nicht übernommene Änderungen</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ Kopie</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ vergibt für jede Livesendung eine neue URL und einen neuen Schlüssel. Schlüssel bleiben in Ihrem Schlüsselbund.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Verlauf %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ ist hochkant</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Layout %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ Zeilen. Klicken Sie in der Zeitleiste auf eine, um ihren Text zu korrigieren. Der Export kann auch eine .srt-Datei schreiben.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ von %2$@ ist beschädigt und kann nicht aufgelistet werden: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ davon sind von einer anderen App belegt. Versuchen Sie andere Tasten.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ auf %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ zeigt nur Querformat-Videos</translation>
        </message>
        <message>
            <source>%1$@ scene%2$@ · %3$@</source>
            <translation type="vanished">%1$@ Szene(n) · %3$@%2$@</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Schrift %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · getrennte Spuren</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · Verbindung verloren</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · Verbindung fehlgeschlagen</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · bereit</translation>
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
            <translation>%1$@ – zum Verwenden klicken, zum Bearbeiten rechtsklicken</translation>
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
                <numerusform>%1$lld von %2$lld Projekt</numerusform>
                <numerusform>%1$lld von %2$lld Projekten</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ Bytes</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d Min.</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld Zeile. Klicke eine auf der Zeitleiste an, um ihren Text zu korrigieren. Der Export kann auch eine .srt-Datei schreiben.</numerusform>
                <numerusform>%lld Zeilen. Klicke eine auf der Zeitleiste an, um ihren Text zu korrigieren. Der Export kann auch eine .srt-Datei schreiben.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld dieser Tastenkürzel ist von einer anderen App belegt. Wählen Sie andere Tasten unter Einstellungen → Kurzbefehle &amp; Automatisierung.</numerusform>
                <numerusform>%lld dieser Tastenkürzel sind von einer anderen App belegt. Wählen Sie andere Tasten unter Einstellungen → Kurzbefehle &amp; Automatisierung.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld dieser Tastenkürzel ist von einer anderen App belegt. Beenden Sie die App, die es verwendet, und öffnen Sie Quorvane erneut.</numerusform>
                <numerusform>%lld dieser Tastenkürzel sind von einer anderen App belegt. Beenden Sie die App, die sie verwendet, und öffnen Sie Quorvane erneut.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld Prozent</numerusform>
                <numerusform>%lld Prozent</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld Projekt</numerusform>
                <numerusform>%lld Projekte</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld Szene</numerusform>
                <numerusform>%lld Szenen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld Aufnahme</numerusform>
                <numerusform>%lld Aufnahmen</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 Min.</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>Bei 0 % bleibt nur der Umriss – gut, um etwas auf dem Bildschirm einzurahmen</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 Byte</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 Szene</translation>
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
            <translation>2,5 Mbit/s</translation>
        </message>
        <message>
            <source>21:9</source>
            <translation>21:9</translation>
        </message>
        <message>
            <source>3.5 Mbps</source>
            <translation>3,5 Mbit/s</translation>
        </message>
        <message>
            <source>30 frames per second: standard for talks and calls</source>
            <translation>30 Bilder pro Sekunde: Standard für Vorträge und Anrufe</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4.5 Mbps</source>
            <translation>4,5 Mbit/s</translation>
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
            <translation>6 Mbit/s</translation>
        </message>
        <message>
            <source>60 frames per second: smoother motion, bigger files</source>
            <translation>60 Bilder pro Sekunde: flüssigere Bewegung, größere Dateien</translation>
        </message>
        <message>
            <source>9 Mbps</source>
            <translation>9 Mbit/s</translation>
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
            <translation>Eine schlichte Titelkarte mit „Teil 2“, dunkelblau</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Ein neues Setup</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Ein Musikstück unter dem Video</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Ein Name, unter dem Sie diesen Verlauf wiederfinden</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Ein Name, unter dem Sie dieses Overlay in der Liste finden</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>Das Bild eines Telefons wird eventuell beschnitten, bevor es hier ankommt. Für einen breiteren Ausschnitt drehen Sie das Telefon quer.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Ein Bild, auf dem das Modell aufbaut: das Videobild an der Abspielposition oder ein zuvor erstelltes Bild (um es zu ändern)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Ein Bild, das auf dem Video liegt</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Eine Vorlage enthält alle Szenen – Layouts, Positionen, Overlays, Bildschirmeinstellungen, Bildschirm und Kamera – sowie die Darstellungs- und Präsentationseinstellungen. Beim Laden werden Ihre Szenen ersetzt; der bisherige Stand wird vorher automatisch gesichert.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Eine gespeicherte Vorlage</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Ein kurzer Videoclip, der auf dem Video liegt</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Ein weicher Übergang, bei dem die weiteren Farben aus den Ecken leuchten</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Ein sanfter Wusch-Übergang</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Ein Soundeffekt oder Hintergrundklang</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Ein Sprechertext, aus Ihrem Text vorgelesen</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>KI</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>KI (Pelmora)</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Über Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Akzentfarbe</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Barrierefreiheit</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Barrierefreiheit · optional</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Konten</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Overlay hinzufügen</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Szene hinzufügen</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Fügen Sie dieser Szene ein PNG, JPEG, SVG oder animiertes GIF hinzu.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Farbe hinzufügen (bis zu 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Fügen Sie ein Rechteck, einen abgerundeten Kasten oder eine Ellipse hinzu – praktisch für Hervorhebungen und Rahmen.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Beim Zoomen leicht weichzeichnen, für flüssigere Bewegung</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Begriff hinzufügen, z. B. Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Fügen Sie dieser Szene ein Textfeld hinzu. Ziehen Sie es in der Vorschau an seinen Platz.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Geben Sie Titel und Zielgruppe an und kopieren Sie dann unten die Stream-URL und den Streamschlüssel.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Wasserzeichen hinzufügen …</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Zoom-Block an der Abspielposition hinzufügen (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>An der Abspielposition hinzufügen</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Logos, Text oder ein Video in Schleife legen Sie im Tab „Overlays“ darüber.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Eine Minute hinzufügen</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Fügen Sie Konten in Drovik hinzu oder verbinden Sie sie neu; nach „Aktualisieren“ erscheinen sie hier.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Ersetzung hinzufügen</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Drovik-API-Schlüssel hinzufügen</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Fügen Sie Ihren Drovik-API-Schlüssel in den Einstellungen hinzu</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Fügen Sie Ihren Drovik-API-Schlüssel unter Einstellungen → Social hinzu, um Ihre Videoprojekte zu sehen.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Fügen Sie Ihren Drovik-API-Schlüssel hinzu, um Ihre Reelyard-Projekte hier zu sehen.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Fügen Sie Ihr Skript im Inspektor hinzu (Präsentation → Teleprompter). Es läuft hier, während Sie sprechen, direkt unter der Kamera.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Zoom hinzufügen</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Hinzugefügte Klänge</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Klicken Sie nach einer Aufnahme daneben (oder in der Bibliothek) auf „Posten …“, um sie hochzuladen, einen Text zu schreiben, Konten zu wählen und sofort zu posten, zu planen oder einen Entwurf zu speichern.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Alle Bilder</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Alle Bilder (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Alle Projekte</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Alle Status</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Alle Videos</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Erlauben</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Einmal erlauben</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Eingabebeobachtung erlauben …</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Links erlauben, eine Aufnahme zu starten, live zu gehen oder die Kamera einzuschalten?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Erlauben Sie die Kameraerweiterung, damit Anruf-Apps Ihre Bühne als Webcam wählen können.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>Erlaubt</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>Erlauben …</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Auch Töne aufnehmen, die auf Ihrem Computer laufen, etwa Videos und App-Hinweise</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Untertitel auch als .srt speichern</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>In dieser Szene auch Töne senden, die auf Ihrem Computer laufen, etwa Videos und App-Hinweise</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Immer erlauben</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Immer die dunkle Oberfläche verwenden</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Immer die helle Oberfläche verwenden</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Winkel</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Ein anderes Programm sendet an die virtuelle Kamera.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>Eine beliebige Farbe hinter der Bühne</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Beliebige Form</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Jede Form, die Sie eingeben</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Jeder kann den Stream finden und ansehen</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Erscheinungsbild</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Erscheinungsbild, Sprache und Updates</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Bereich</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Drovik das endgültige Video erstellen lassen. Sie werden vorher um Bestätigung gebeten</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Seitenverhältnis des exportierten Videos</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>Zu einer Uhrzeit</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Gesicht automatisch einrahmen</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Auto-Zoom</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>Auto-Zoom und Mauszeiger funktionieren weiterhin innerhalb des zugeschnittenen Bereichs.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Automatisch dorthin zoomen, wo Sie klicken, und danach sanft zurück</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Pausenkarte</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Pausennachricht</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Gleich zurück</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Zurück zu den Projekten</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Zurück zu allen Projekten (Esc)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Auf Standard zurücksetzen</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Zurück zu den Proportionen des Layouts</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Zurück zum ursprünglichen Untertitelstil</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Zurück zum Anfang</translation>
        </message>
        <message>
            <source>Back to your projects</source>
            <translation type="vanished">Zurück zu Ihren Projekten</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Hintergrund: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Hintergrundkasten</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Hintergrundpille</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Ausgewogen</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Ausgewogene Zoombewegung</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Verhalten</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Beste</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>„Beste“ folgt Kanten am genauesten, beansprucht aber die GPU stärker</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Bitrate</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Weichzeichnen</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Den Raum hinter Ihnen weichzeichnen</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Zeichnet bei schnellen Zooms und Schwenks weich, wie eine echte Kamera.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Rahmenfarbe</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Unten</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>Unten Mitte</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>Unten links</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>Unten rechts</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Kasten</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Kastenfarbe</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Deckkraft des Kastens</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Marke</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Markenfarbe für Namenskarten und andere Overlays</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Helligkeit</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Nach vorne</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Die herausgeschnittenen Füllwörter zurückholen</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Die herausgeschnittenen stillen Stellen zurückholen</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Alle Ihre Aufnahmen durchsehen</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Erstellt</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Untertitel ins Video einbrennen</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Kabel</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Anruf-Apps sehen Quorvane Camera nicht mehr, und ihr Dienst startet nicht mehr bei der Anmeldung. Sie können sie jederzeit wieder installieren.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Ruhiger Lo-Fi-Beat für ein Tutorial, ohne Gesang</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Kamera &amp; Audio</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Kamera &amp; Bildschirm verschoben</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Kamera und Mikrofon</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Größe der Kamerablase, als Anteil der kurzen Bildseite</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Kamerasteuerung …</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Kamerahöhe</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Kameralook</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Kamera verschoben</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Kamera nicht installiert</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Kamera </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Nur Kamera</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Kameraposition</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>Kameradienst läuft nicht</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Kameraanteil</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Kameraseite</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Kameragröße</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Kamera nicht verfügbar</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Kamerabreite</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Drovik nicht erreichbar</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Pelmora nicht erreichbar</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>YouTube nicht erreichbar: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Untertitel</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Untertitelstil</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Untertitel</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Ein per USB-Kabel verbundenes iPhone oder iPad aufnehmen</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Bildschirme, Fenster und Systemton aufnehmen.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>Die Erfassung läuft noch nicht. Prüfen Sie die Berechtigung zur Bildschirmaufnahme und Ihre Quelle.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Das Fenster „iPhone-Synchronisierung“ aufnehmen. Klicks erscheinen als Berührungen</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Nimmt das Fenster „iPhone-Synchronisierung“ auf. Sie steuern das Telefon mit der Maus, daher erscheint jeder Klick als Berührung.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Mitte</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Folgemodus</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Hintergrund ändern</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Layout ändern</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Overlay-Farbe ändern</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Szene ändern</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Einstellungen ändern</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Bühne ändern</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Stream-Einrichtung ändern</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Bereich ändern …</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Mit KI ändern …</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Plattform, Streamschlüssel oder Konto ändern</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Szene wechseln</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Das Layout der Szene an der Abspielposition ändern</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Bühnenform an %1$@ anpassen</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Farben, Stil und Winkel dieses Verlaufs ändern</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Ändern …</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Erneut prüfen</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Nach Updates suchen …</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Schlüssel prüfen und Ihre Social-Media-Konten laden</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Token prüfen und verbinden</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Diese Berechtigung prüfen. Quorvane sagt Ihnen, was zu ändern ist, wenn dieser Computer sie verweigert</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Prüfen, welche Berechtigungen Quorvane auf diesem Computer hat</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Kamera wird geprüft …</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">Die Suche nach Updates ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Kamera wählen</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Bildschirm wählen</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Ein Bild für hinter der Bühne wählen</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Ein Video wählen, das in der Szene läuft</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Fenster wählen</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Bild, SVG oder animiertes GIF wählen</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Hintergrundbild wählen</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Format und Auflösung wählen und das bearbeitete Video als MP4 rendern</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Plattform, Streamschlüssel und Qualität wählen</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Wählen Sie die nächstgelegene Region und klicken Sie auf „Get URL“.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Wählen Sie, wohin gestreamt wird, und verbinden Sie Ihr Konto oder Ihren Schlüssel</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Chroma Key</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Kreis</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Klassisch – Folien und ältere Bildschirme</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Bereinigen</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Stimme bereinigen</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Stimme wird bereinigt …</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Filter löschen</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Suche löschen</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Die Suche löschen</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Klicken Sie auf einen Block in der Zeitleiste, um ihn zu bearbeiten. Ziehen Sie an den Kanten, um das Timing zu ändern. Ziehen Sie in der Spur „Schnitte“, um einen Teil zu entfernen.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Klickfarbe</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Klicken oder ziehen, um die Abspielposition zu verschieben</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Klickgröße</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Klickstil</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Klicken, um dieses Overlay zu bearbeiten; ziehen, um es zu verschieben.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Klicken, um diese Szene zu bearbeiten. Ziehen Sie an den Kanten, um sie zu kürzen, oder halten Sie Alt und ziehen Sie die linke Kante, um ihren Beginn zu verschieben. Rechtsklick ändert das Layout</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Klicken, um diesen Zoom zu bearbeiten. Ziehen, um ihn zu verschieben, oder an den Kanten ziehen, um sein Timing zu ändern</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Zum Bearbeiten klicken. In der Vorschau ziehen, um es zu verschieben.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Klicken, um den Text dieses Untertitels zu korrigieren. Ziehen, um ihn zu verschieben, oder an den Kanten ziehen, um sein Timing zu ändern</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Klicken, um eine andere Kamera für „%1$@“ zu wählen. Jede Szene kann eine andere verwenden</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Klicken, um einen anderen Bildschirm zu wählen</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Klicken, um ein anderes Fenster zu wählen</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Zum Abspielen klicken</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Klicks</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Klicks &amp; Bewegung</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Klicks und Tasten werden über XInput 2 beobachtet. Verwenden Sie eine X11-Sitzung, deren Server es anbietet.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Klicks, Auto-Zoom, Mauszeiger und Tastenanschläge</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Einrichtung schließen und zum Studio wechseln (Eingabetaste)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Einrichtung jetzt schließen. Berechtigungen können Sie später erteilen (Eingabetaste)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Teleprompter schließen</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Player schließen</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Ohne Änderungen schließen</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Schließen, ohne den Bereich zu ändern (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Schließen, ohne zu exportieren (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Schließen, ohne live zu gehen (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Schließen, ohne zu posten (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Schließen, ohne zu speichern</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Fernbedienung einklappen</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Diesen Abschnitt einklappen</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Farbe %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Farbintensität; 0 % ist schwarz-weiß</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Farbe der Zeichnungen mit „Zeichnen“ (Strg+Umschalt+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Farbe des Kastens hinter dem Text</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Farbe des Untertiteltexts</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Farbe der Klickhervorhebung</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Farbe des Laserpointers</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Farbe der Kontur um die Buchstaben</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Farbe des Rahmens um den Bildschirm</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Farbe des Timertexts</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Farbe der Wörter, während sie gesprochen werden</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>Farben gehen linear ineinander über, im gewählten Winkel</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Befehl, der beim Beenden ausgeführt wird</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Befehl, der beim Start der Aufnahme oder beim Senden ausgeführt wird</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Befehl, z. B. notify-send "Sendung beendet"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Befehl, z. B. notify-send "Auf Sendung"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Abgeschlossen</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>%1$@ verbinden</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>Verbinden Sie zuerst %1$@: Melden Sie sich an oder fügen Sie einen Streamschlüssel ein</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Drovik verbinden</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Drovik verbinden, um Aufnahmen in sozialen Netzwerken zu posten oder einzuplanen</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Verbinden Sie zuerst eine Plattform: Klicken Sie zum Einrichten auf „Streamen“.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Per Kabel verbinden, entsperren und auf „Vertrauen“ tippen.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Verbinden Sie zuerst Ihr Drovik-Konto. Quorvane postet über die Social-Media-Konten, die Sie in Drovik verknüpft haben.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Verbinden Sie Ihr Pelmora-Konto, um mit dessen KI-Modellen Bilder, Videoclips, Sprechertexte und Klänge zu erstellen.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Pelmora-Konto verbinden, um dessen KI-Modelle im Editor zu nutzen</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbunden</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>Verbunden als %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Verbunden · %lld Konto</numerusform>
                <numerusform>Verbunden · %lld Konten</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Verbindung wird hergestellt</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Verbindung zu %1$@ wird hergestellt … Zum Abbrechen klicken (Strg+Umschalt+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Verbindung wird hergestellt …</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Aufnahme fortsetzen (Strg+Umschalt+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Timer fortsetzen</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Kopieren Sie unten den primären Streamschlüssel.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Kopieren Sie unten die Server-URL und den Streamschlüssel. Jeder Schlüssel gilt für eine Livesendung.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Kopieren Sie unten die Stream-URL und den Streamschlüssel. Sie erscheinen bis zu 1 Stunde vor einem geplanten Event.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Adresse kopieren</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Kopieren Sie den Streamschlüssel und fügen Sie ihn unten ein.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Kopieren Sie unten den Streamschlüssel. Aktivieren Sie „Use a persistent stream key“, um ihn wiederzuverwenden.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Ecken, Rahmen, Zuschnitt und Farbe dieser Szene auf alle Szenen übertragen</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Ecke</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Eckenradius</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Ecken</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Ecken, Rahmen, Zuschnitt und Farbe des geteilten Bildschirms in dieser Szene</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Korrektur</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Systemton konnte nicht aufgenommen werden: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Aufnahme nicht möglich: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Nach Updates konnte nicht gesucht werden</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Keine Verbindung zum Displayserver möglich.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>Der Ordner %@ konnte nicht erstellt werden.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Die Vorlage konnte nicht exportiert werden: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Die Aufnahme konnte nicht abgeschlossen werden: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Live gehen nicht möglich: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Das Plug-in konnte nicht installiert werden</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Dieses Projekt konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Ihre Projekte konnten nicht geladen werden</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>%1$@ konnte nicht geöffnet werden: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>Die Vorlage „%@“ konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>„%1$@“ konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Die Datei konnte nicht abgespielt werden: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>%1$@ konnte nicht gepostet werden: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Die Antwort von Drovik war nicht lesbar: Die Projektliste ist kein Objekt.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Die Antwort von Drovik war nicht lesbar: Der Text ist kein JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Die Vorlage konnte nicht umbenannt werden: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Das Projekt konnte nicht umbenannt werden: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Die Vorlage konnte nicht gespeichert werden: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Das Projekt konnte nicht gespeichert werden: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Die Aufnahme konnte nicht gestartet werden: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Herunterzählen</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Von der Dauer auf null herunterzählen, dann die Überzeit zeigen</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Hochzählen</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Von null hochzählen</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Absturzberichte</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Erstellen Sie ein Live-Event (oder „Jetzt live gehen“) und wählen Sie „Externes Streamingtool“.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Erstellen Sie ein Video in Drovik – es erscheint dann hier, bereit zum Aufnehmen und Ansehen.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Projekt erstellen und dorthin wechseln. Das aktuelle Projekt wird vorher gespeichert</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Beitrag wird erstellt …</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Zuschneiden</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>In das Kamerabild hineinschneiden</translation>
        </message>
        <message>
            <source>Ctrl+Shift+L</source>
            <translation>Strg+Umschalt+L</translation>
        </message>
        <message>
            <source>Ctrl+Shift+R</source>
            <translation>Strg+Umschalt+R</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Strg+Umschalt+T</translation>
        </message>
        <message>
            <source>Ctrl+Shift+V</source>
            <translation>Strg+Umschalt+V</translation>
        </message>
        <message>
            <source>Cursor</source>
            <translation>Mauszeiger</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>Zeigergröße</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Eigene (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>Eigenes RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Eigene Farbe</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Eigene Form</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Eigene …</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Schnitt</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>Einen einfarbigen Hintergrund wie einen Greenscreen ausstanzen, für die saubersten Kanten</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Beim Zoomen hart hinein- und herausschneiden</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>So viel unten abschneiden – praktisch, um die Leiste zu verbergen</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>So viel links vom aufgenommenen Bildschirm abschneiden</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>So viel rechts vom aufgenommenen Bildschirm abschneiden</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>So viel oben abschneiden – praktisch, um eine obere Leiste zu verbergen</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Sie freistellen und den Hintergrund hinter Ihnen zeigen</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Schnitte</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Standardproportionen</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Standardstil</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Szene löschen</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Untertitel löschen</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Overlay löschen</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Dieses Overlay löschen</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Diese Szene löschen</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Diese Aufnahme löschen; sie wandert in den Papierkorb</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Zoom löschen</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Beschreiben Sie, was Sie möchten</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Lange Pausen erkennen und herausschneiden</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnose</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Alles außer der Umgebung des Mauszeigers abdunkeln (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Richtung des Übergangs: 0° von links nach rechts, 90° von oben nach unten</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Ihr YouTube-Konto von Quorvane trennen</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Diese Meldung schließen</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Untertitel in der Vorschau über dem Video anzeigen</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Gedrückte Tastenkürzel auf dem Bildschirm anzeigen</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Gedrückte Tasten auf der Bühne anzeigen</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>Nicht erlauben</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Bearbeitung beenden</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Entwurf</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Videoentwurf</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Ziehen Sie ein Rechteck auf dem Bildschirm, um zu wählen, was gesendet wird</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Über diese Spur ziehen, um einen Teil der Aufnahme herauszuschneiden</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Ziehen Sie Kamera oder Bildschirm in der Vorschau, um sie in dieser Szene zu verschieben. Ein Doppelklick setzt sie zurück.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Ziehen Sie Kamera, Bildschirm oder Overlays in der Vorschau an ihren Platz. Ein Doppelklick setzt sie zurück.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Ziehen, um den zu sendenden Bereich zu wählen</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Ziehen, um die Kamera in dieser Szene zu verschieben. Doppelklick setzt sie zurück.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Ziehen, um die Kamera zu verschieben. Doppelklick setzt sie zurück.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Ziehen, um den Bildschirm in dieser Szene zu verschieben. Doppelklick setzt ihn zurück.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Ziehen, um den Bildschirm zu verschieben. Doppelklick setzt ihn zurück.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Ziehen, um die Größe zu ändern.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Zeichnen &amp; Laser</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Einen gestrichelten Rahmen um den Bereich auf Ihrem Bildschirm zeichnen, damit Sie wissen, was Zuschauer sehen. Zuschauer sehen ihn nie</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Einen abgerundeten Kasten hinter den Text legen, damit er auf jedem Hintergrund lesbar ist</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Einen iPhone-Rahmen um den Telefonbildschirm zeichnen</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Eine Kontur um die Buchstaben zeichnen</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Untertitel dauerhaft in die Videobilder zeichnen</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Über den anderen Overlays zeichnen</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Über dem Overlay davor zeichnen</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Unter den anderen Overlays zeichnen</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Unter dem Overlay dahinter zeichnen</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Auf dem Bildschirm zeichnen</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Auf dem Bildschirm zeichnen</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Auf dem Bildschirm zeichnen (Strg+Umschalt+D). Esc zum Beenden, C zum Löschen.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Den Mauszeiger im Video zeichnen</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Den Mauszeiger auf der Bühne zeichnen</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Zeichnen</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Zeichnen auf dem Bildschirm ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Zeichnen auf dem Bildschirm braucht eine X11-Sitzung, und diese Desktop-Sitzung ist keine.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>So lange nach dem Zeichnen verschwinden Zeichnungen. Nie = sie bleiben, bis du sie löschst oder das Zeichnen beendest</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Einen weichen Schatten unter den Bildschirm legen, damit er sich vom Hintergrund abhebt</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik-API-Schlüssel (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik hat dieses Projekt oder diese Szene nicht gefunden.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik-Standard</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik hat das Material für diese Szene nicht angenommen.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik hat den Link zum Material nicht angenommen.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik hat Ihren API-Schlüssel nicht angenommen</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik hat diesem Projekt oder dieser Szene eine ID gegeben, die diese App nicht verwenden kann.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik hat das endgültige Video noch nicht fertiggestellt. Dies ist der neueste Entwurf.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik erstellt dieses Video noch.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik wartet auf weitere Angaben von Ihnen</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik wartet auf Ihre Aufnahme</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik hat ein Projekt geliefert, das diese App nicht lesen kann.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik hat eine unerwartete Projektliste geliefert.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik bearbeitet dieses Projekt jetzt. Dabei kann Drovik-Guthaben verbraucht werden.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Szene duplizieren</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Jede Aufnahme behält Bildschirm, Kamera und Audio als getrennte Spuren, damit Sie später neu schneiden können.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Kantenweichheit</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Overlay bearbeiten</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Den in der Zeitleiste ausgewählten Block bearbeiten</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>„%1$@“ bearbeiten …</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Bearbeiten …</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Freiraum um das Bild, damit Anruf-Apps es nicht beschneiden</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Freiraum am linken und rechten Rand</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Freiraum am oberen und unteren Rand</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Livestream beenden (Strg+Umschalt+L)</translation>
        </message>
        <message>
            <source>English (US)</source>
            <translation type="vanished">Englisch (USA)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>Den Mauszeiger vergrößern, damit Zuschauer ihm folgen können</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Alles Gezeichnete löschen (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Strg+Umschalt+D oder Rechtsklick zum Beenden</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, Rechtsklick oder Fertig beendet den Laser</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Jede Szene</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Fernbedienung ausklappen</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Diesen Abschnitt ausklappen</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Erklären, wie Quorvane auf diesem Desktop die Berechtigung zur Bildschirmaufnahme erhält</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Aktuelles Setup exportieren …</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>Exportierte Vorlagen lassen alle Geräte weg, damit sie auf jedem Computer funktionieren. Bilder und Videos in Overlays werden über ihren Speicherort verknüpft.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Exportiert: „%1$@“</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>„%1$@“ wurde exportiert, ist aber unvollständig.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Fehlgeschlagen</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Schnell</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Füllung</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Füllfarbe</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Deckkraft der Füllung</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Füllwörter</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Projekte nach Namen filtern</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Fenster nach App oder Titel filtern</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Endgültiges Video</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Projekte nach Name oder Status finden</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Aufnahmen nach Name, Projekt oder Wörtern in ihren Untertiteln finden</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Schließen Sie die Anmeldung bei Pelmora in Ihrem Browser ab …</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Für Anruf-Apps anpassen</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Bühne für Anruf-Apps anpassen: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Die angezeigten Wörter dieser Untertitelzeile korrigieren</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Fester Bereich</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Die Kamera horizontal spiegeln, wie beim Blick in einen Spiegel</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Fokus X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Fokus Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Fokus beim Livegang</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Mauszeiger folgen</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Schriftgröße des Skripts im Teleprompter</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Ziel des Materials</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Für einen Teleprompter mit Strahlteiler.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Für Ihr Gesicht auf der Bühne</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Für Ihre Stimme</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Den Drovik-API-Schlüssel auf diesem Computer vergessen</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Das Pelmora-Token auf diesem Computer vergessen (widerrufen Sie es in Pelmora → Einstellungen → MCP, um es überall abzuschalten)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Bildrate</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Bildausschnitt</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Bildausschnitt für Anruf-Apps</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Bildausschnitt, Hintergrund, Mauszeiger und Kameralook für die ganze Aufnahme</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Vorne</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Abstand</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Erzeugen</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Untertitel aus Ihrer Sprache erzeugen und bearbeiten</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Untertitel erzeugen</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Sanft</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Geben Sie einen Befehl mit seinen Argumenten an, etwa einen, der „Nicht stören“ einschaltet. Quorvane startet ihn direkt, ohne Shell; setzen Sie ein Wort mit Leerzeichen in doppelte Anführungszeichen.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Allen Szenen dieser Aufnahme dieselbe Kamera, denselben Bildschirm, Innenabstand und dieselben Positionen wie dieser geben</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Dieser Szene einen neuen Namen geben</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Dieser Aufnahme einen Namen geben</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>Den Mauszeiger zwischen Positionen gleiten lassen statt zu springen</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Globale Tastenkürzel, Fokus und Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Live gehen</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Live gehen auf %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Live gehen auf %1$@ (Strg+Umschalt+L). Rechtsklick für Streameinstellungen</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Auf Sendung gehen, wenn eine Anruf-App die Kamera öffnet</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Gute Kanten, mit jedem Bild im Takt</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google hat keinen Zugriff auf YouTube gewährt.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google hat keinen Anmeldecode zurückgegeben.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Der Anmeldedienst von Google hat nicht wie erwartet geantwortet. Versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Verlauf %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Verläufe</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Zugriff auf %1$@ gewähren. Zeigt, was auf diesem Computer zu ändern ist</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>Halo</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>Hashtags</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>Gehört</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Kräftigere Buchstaben</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Kräftig</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Höhe als Anteil des Bildes</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Höhenteil des Verhältnisses, z. B. 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>%1$@ ausblenden</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Wasserzeichen ausblenden</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Normales Tippen ausblenden; Kombinationen mit Strg, Meta und Alt, Pfeiltasten und Eingabetaste zeigen.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Teleprompter-Fenster ausblenden</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Teleprompter ausblenden. Zuschauer sehen ihn ohnehin nie</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Dieses Overlay ausblenden</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Eine höhere Bitrate wirkt schärfer, braucht aber einen schnelleren Upload</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Hervorhebung</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Klicks hervorheben</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Hervorhebungsfarbe</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Hervorhebungsfarbe für Linksklicks</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Hervorhebungsfarbe für Rechtsklicks</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Halten Sie %1$@ gedrückt und ziehen Sie, um auf etwas zu zeigen – die Linie verblasst von selbst. Das funktioniert auch in anderen Apps.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Alt gedrückt halten, um am Mauszeiger zu zoomen. Benötigt die Berechtigung zur Eingabebeobachtung.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Diese Tasten gedrückt halten und ziehen, um in jeder App mit dem Laser zu zeichnen. Loslassen zum Beenden</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Halten Sie diese Tasten und drücken Sie 1–9, um zu dieser Szene zu wechseln – aus jeder App, beim Aufnehmen, Streamen oder Präsentieren. Meta allein kollidiert mit den Arbeitsflächen-Kürzeln des Desktops.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Zoom halten</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Zoom halten  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Horizontale Position, auf die der feste Zoom zentriert</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Wie groß die Kamerablase über dem Bildschirm ist</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Wie groß der Untertiteltext ist</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Wie stark ein Farbton von der Key-Farbe abweichen darf und trotzdem entfernt wird. Bei ungleichmäßiger Beleuchtung erhöhen.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Wie stark der Auto-Zoom den Bildschirm vergrößert</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Wie stark dieser Zoom den Bildschirm vergrößert</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Wie schnell das Skript läuft</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Wie allmählich die Kante ausläuft, für Haare und Bewegungsunschärfe</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Wie allmählich Ihr Umriss in den Hintergrund übergeht</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Wie hoch die Untertitel sitzen, gemessen vom unteren Rand des Videos</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Wie groß die Klickhervorhebung erscheint</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Wie lange jede Klickhervorhebung sichtbar bleibt</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Wie lange jede Laserlinie bleibt, bevor sie verblasst</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Wie lange Szenen- und Zoomübergänge dauern</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Wie lange Szenenwechsel und Layoutänderungen animiert werden</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Wie lang das Ergebnis sein soll; manche Modelle wählen ihre eigene Länge</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Wie lange der Timer läuft. Änderungen gelten ab dem nächsten Start oder Neustart</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Wie laut das Video abgespielt wird</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Wie laut dieser Klang neben Ihrer Stimme ist</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Wie viele Bilder pro Sekunde die Kamera sendet</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Wie viele Pixel die Kamera sendet. Mehr ist schärfer und mehr Arbeit für Ihren Computer</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Wie Mausklicks im Video hervorgehoben werden</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Wie Mausklicks auf der Bühne hervorgehoben werden</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Wie viel der Bildhöhe die Kamera ausfüllt</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Wie viel der Bildhöhe der Bildschirm ausfüllt</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Wie viel der Bildbreite die Kamera ausfüllt</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Wie viel der Bildbreite der Bildschirm ausfüllt</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Wie viel der Höhe die Kamera einnimmt; der Bildschirm bekommt den Rest</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Wie viel der Breite die Kamera einnimmt; der Bildschirm bekommt den Rest</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Wie abgerundet die Ecken des Bildschirms sind</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Wie abgerundet die Ecken des geteilten Bildschirms sind</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Wie durchsichtig das Overlay ist</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Wie deckend der Kasten ist</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Wie deckend die Kontur ist</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Wie stark der Raum hinter Ihnen weichgezeichnet wird</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Wie Berührungen auf einem gespiegelten iPhone hervorgehoben werden</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Wie Berührungen auf dem iPhone hervorgehoben werden</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Wie der Untertitel Ihrer Stimme folgt</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Wie die Bühne in das Kamerabild eingepasst wird, das Anruf-Apps erwarten</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Wie die Zeit geschrieben wird</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Wie dick die Buchstaben sind</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>So erlauben Sie die Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Wie breit ein Untertitel werden darf, bevor er umbricht</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Wenn der Bildschirm nicht gelesen werden kann, braucht Quorvane eine X11-Sitzung.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Bild / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Bild oder GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Bilder, Clips, Sprechertexte und Klänge von Pelmora landen hier.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importieren …</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Wählen Sie in Live Producer „Streaming-Software“.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>Geben Sie in TikTok LIVE Producer Titel und Kategorie an und wählen Sie dann „Speichern &amp; LIVE gehen“.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>Wählen Sie in YouTube Studio Erstellen → Livestream starten → Stream.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>In jeder Anruf-App</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>In Arbeit</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>Öffnen Sie im Editor den Tab „KI“: Beschreiben Sie, was Sie möchten, wählen Sie ein Modell (oder lassen Sie Pelmora wählen) und starten Sie optional vom Bild an der Abspielposition. Bilder und Videoclips werden in der Szene an der Abspielposition platziert; Sprechertexte und Klänge beginnen an der Abspielposition.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>Öffnen Sie in Ihrem Creator-Dashboard Einstellungen → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Ton dieses Computers einbeziehen</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Den Kontrast der Kamera verstärken oder abschwächen</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Einzug</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Kamera installieren</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Installiere OpenDeck, das Stream-Deck-Plugins unter Linux ausführt, öffne es einmal und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Stream-Deck-Plug-in installieren</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Das Quorvane-Plug-in in die Stream-Deck-App installieren</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Installieren Sie die Stream-Deck-App von Elgato und versuchen Sie es dann erneut.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Kameraerweiterung installieren und einstellen, wie Anruf-Apps die Bühne sehen</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Die Kameraerweiterung installieren. Quorvane sagt Ihnen, was dieser Computer dafür braucht</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Kamera wird installiert …</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">Das Plug-in kann hier nicht installiert werden.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Installieren …</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Es beginnt an der Abspielposition und läuft mit Ihrer Stimme.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Es wird in der Szene an der Abspielposition platziert. Ziehen Sie es bei den Overlays der Vorschau, um es zu verschieben, oder teilen Sie die Szene, um es kürzer zu zeigen.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Diese Szene mit der vorherigen verbinden</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Zum Anfang des Skripts springen</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaoke</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Aktuelle behalten</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Über jeder Szene halten, wie ein Wasserzeichen</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Nur in der Szene auf der Bühne behalten</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Lassen Sie diesen Tab offen und klicken Sie dort auf „Live gehen“, sobald Quorvane streamt.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Den Bereich in fester Form halten. „Wie Bühne“ füllt die Bühne ohne Balken</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Die Bühne auf den Mauszeiger gezoomt halten, bis Sie es ausschalten (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Diesen Verlauf in Ihrer Liste behalten und hinter der Bühne verwenden</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Hält Sie zentriert und in passender Größe, während Sie sich bewegen.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Key-Farbe</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Tasten, die zusammen mit einer Zahl die Szene wechseln</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Tastenanschläge</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>In der Aufnahme gesprochene Sprache, für die Spracherkennung</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Laptop-Webcam</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Laserpointer</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Laser verblasst</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Lasertaste</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Laserpointer: Ziehen Sie, um leuchtende Linien zu zeichnen, die verblassen. Esc zum Beenden</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Laserpointer: Ziehen Sie, um leuchtende Linien zu zeichnen, die verblassen. Oder halten Sie jederzeit %@ gedrückt und ziehen Sie</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>Das letzte Ergebnis kostete </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Layout, Positionen, Hintergrund und Bewegung der Szene auf der Bühne</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>Layout, Bildschirm, Kamera und Audio jeder Szene finden Sie in den Tabs rechts.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Mehr erfahren</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Leer lassen, um zu ihrer Nummer zurückzukehren.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Linksklick</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Links/rechts</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Dauer</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Objektiv und Zoom</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Quorvane Tastenanschläge und die Alt-Taste sehen lassen</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Links dürfen ohne Nachfrage aufnehmen, live gehen und die Kamera einschalten</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Lässt den Auto-Zoom auf Tippen und das Zoomen per gehaltener Alt-Taste reagieren.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Pegel</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Bibliothek</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Den geteilten Bildschirm aufhellen oder abdunkeln</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Am schonendsten für den Computer; Kanten sind gröber</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Linienbreite</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linear</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>Live</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Aktueller Eingangspegel Ihres Mikrofons. Ein anderes Mikrofon wählen Sie in den Audioeinstellungen des Inspektors</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>Livestreaming ist auf diesem YouTube-Kanal noch nicht aktiviert. Schalten Sie es in YouTube Studio ein (das kann 24 Stunden dauern).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Live mit Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Vorlage laden</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Eine .qvPreset-Datei laden. Ihr aktuelles Setup wird vorher automatisch gesichert.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Die virtuelle Kamera laden und ihren Dienst starten; der Desktop fragt einmal nach Ihrem Passwort</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Ihre Konten erneut von Drovik laden</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Ihre verbundenen Social-Media-Konten erneut von Drovik laden</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>„%@“ laden?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Projekte werden geladen</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Projekte werden geladen …</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Lokales Projekt: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Logos und Wasserzeichen sind jetzt Overlays, sodass Sie sie überallhin ziehen und SVG- oder GIF-Dateien verwenden können.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Längste zuerst</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Look</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Erneut nach neu angeschlossenen Kameras suchen</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Erneut nach der virtuellen Kamera suchen</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Schleife</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Animation wiederholen</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Lautstärke der Töne Ihres Computers im Export</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Lautstärke Ihrer Stimme im Export</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · gespeichert in %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Für diese Aufnahme erstellt</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Eine Kopie dieses Overlays erstellen</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Eine Kopie dieser Szene erstellen</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Farben kräftiger oder gedämpfter machen</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Bilder, Videoclips, Sprechertexte und Klänge mit Ihrem Pelmora-Konto erstellen</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Form %1$@ geben</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Mit Pelmora erstellen; dabei wird Ihr Pelmora-Guthaben verwendet</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Kamerablase </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Kamerablase %1$@ machen</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Kamerablase als Kreis zeigen</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Kamerablase in dieser Szene als Kreis zeigen</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Kamerablase als abgerundetes Quadrat zeigen</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Kamerablase in dieser Szene als abgerundetes Quadrat zeigen</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Kamerablase als Quadrat zeigen</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Kamerablase in dieser Szene als Quadrat zeigen</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Das Kamerabild heller oder dunkler machen</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Mit Pelmora erstellen</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Eigenen Verlauf erstellen</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Vorlagen verwalten …</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Rand</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Wie Bühne</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Dem hellen oder dunklen Erscheinungsbild des Desktops folgen</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Ich und das Publikum</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom und Teams beschneiden Ihre Kamera oft, um ihre Kacheln zu füllen. Halten Sie das Bild in einer 4:3-sicheren Mitte oder fügen Sie Ränder hinzu (gemeinsam oder links/rechts und oben/unten getrennt), damit nichts Wichtiges abgeschnitten wird. Wo der Zuschnitt läge, sehen Zuschauer eine weiche Unschärfe.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Besprechungstimer</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Mit vorheriger zusammenführen</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Netz</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Nachricht</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Mikrofonpegel</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Mikrofon stummgeschaltet</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>In dieser Szene verwendetes Mikrofon. Jede Szene kann ein anderes verwenden</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Min. Zoom</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Nur Minuten</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegeln</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Text spiegeln</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Synchronisierung</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modell</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Monospace</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Weitere Aktionen für diese Aufnahme</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Weitere Optionen in den Einstellungen</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Mehr oder weniger Unterschied zwischen Hell und Dunkel</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Bewegung</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Bewegungsunschärfe</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Overlay verschieben</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Szene verschieben</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Darüberfahren für eine Vorschau der Aufnahme; klicken zum Abspielen</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Auf der Bühne verschieben</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Die gezoomte Ansicht nach links oder rechts verschieben</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Die gezoomte Ansicht nach oben oder unten verschieben</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Diese Szene in der Liste nach oben verschieben</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Diese Szene in der Liste nach unten verschieben</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Diese Aufnahme in den Papierkorb verschieben?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>In den Papierkorb</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>In den Papierkorb …</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Zur Abspielposition verschieben</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Musik</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Stumm</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Mikrofon in dieser Szene stumm</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>In dieser Szene stumm</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Namenskarte</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Namenskarte, Teleprompter und Besprechungstimer</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Name für eine neue Vorlage Ihrer aktuellen Szenen und Einstellungen</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Namen und Begriffe, die die Erkennung erwarten soll, etwa Marken oder Personen. Gilt für neue Transkriptionen: Erzeugen Sie Untertitel erneut, um vorhandene zu aktualisieren.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Erfordert LIVE-Zugang mit Streamschlüssel (meist ab 1.000 Followern; nicht in jeder Region).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Neues Projekt</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Neues Projekt …</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Neue Szene</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Neuer Verlauf</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Neuer Name für die Szene</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Neue Szene</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Neue Szene, zunächst als Kopie der Szene auf der Bühne</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Neueste zuerst</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Neuigkeiten</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Neuigkeiten vom Quorvane-Team</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Nächster freier Termin</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Nächste Szene (Pfeil nach rechts)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Nächste Schritte</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Als Nächstes: Aufnahme %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Noch keine Reelyard-Projekte</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Keine Konten gefunden. Verbinden Sie Social-Media-Konten in Drovik und aktualisieren Sie dann.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Noch kein Bereich gewählt</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Keine Kamera gefunden</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Keine Kamera gefunden.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Keine Kameras gefunden. Schließen Sie eine an und aktualisieren Sie dann.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Keine Bildschirme gefunden. Prüfen Sie die Berechtigung zur Bildschirmaufnahme.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Keine Datei</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>Von diesem Computer kann kein iPhone oder iPad gesendet werden: Er hat keine iPhone-Synchronisierung und findet kein Telefon am Kabel. Wähle Bildschirm, Fenster oder Bereich, um einen Bildschirm zu senden.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>Von diesem Computer kann kein iPhone oder iPad gesendet werden: Er hat keine iPhone-Synchronisierung und findet kein Telefon am Kabel. Der zuvor gewählte Bildschirm wird weiter gesendet.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Kein Mikrofon</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Kein Mikrofon gefunden</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Kein Mikrofon gefunden.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Kein Bild der Datei lässt sich dekodieren.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Noch keine Vorlagen. Benennen Sie oben Ihr aktuelles Setup und speichern Sie es.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Noch keine Vorschau</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Kein Programm auf diesem Computer kann es öffnen. Installieren Sie xdg-utils (und einen Dateimanager oder Webbrowser) und versuchen Sie es dann erneut.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Keine Projekte gefunden.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Noch keine gespeicherten Vorlagen – speichern Sie zuerst eine aus der Szenenliste.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Kein Soundserver nimmt Quorvane an. Starten Sie PulseAudio oder PipeWire (systemctl --user start pipewire-pulse) und versuchen Sie es dann erneut.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Im verknüpften Projekt gibt es noch keine Aufnahmen oder Exporte.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Im lokalen Projekt dieses Projekts gibt es noch keine Aufnahmen oder Exporte.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Noch keine Aufnahmen</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Es wurde noch kein Video gerendert.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>Auf diesem Computer hat sich kein Webbrowser geöffnet. Kopiere diese Adresse in einen Browser, um dich anzumelden:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Keine Fenster gefunden.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Keine Fenster passen zu „%1$@“.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Nichts gefunden</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Noch nicht verbunden</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Nicht genug Drovik-Guthaben, um die Nachbearbeitung zu starten.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Nicht angemeldet</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nichts</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>In dieser Szene ist noch nichts. Fügen Sie oben Text, eine Form, ein Bild, ein GIF oder ein Video hinzu.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>AUF SENDUNG</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Älteste zuerst</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>Unter X11 darf jedes Programm den Bildschirm aufnehmen; es ist keine Berechtigung nötig. Startet die Aufnahme nicht, prüfen Sie, ob Quorvane auf dem Desktop läuft, den Sie präsentieren.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>Auf Sendung</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>Klicken Sie auf instagram.com auf Erstellen → Live (erfordert ein professionelles Konto).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Ist an, sobald Sie bei einem Link „Immer erlauben“ wählen. Schalten Sie es aus, um wieder gefragt zu werden.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Ein: bleibt über jeder Szene, wie ein Wasserzeichen. Aus: gehört nur zu dieser Szene.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Eine Bühne. Jede Kombination, gleichzeitig.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Nur ein weicher Schatten unter dem Text</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Nur ich</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>„Nur ich“ hält den Timer aus Aufnahmen und Streams heraus. „Ich und das Publikum“ zeichnet ihn auf die Bühne</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Nur in dieser Szene</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Nur Personen mit dem Link können zusehen</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Gestreamt werden kann nur an Serveradressen mit rtmp:// und rtmps://.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Nur Webadressen (http oder https) können geöffnet werden.</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Nur Sie können den Stream ansehen</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Deckkraft</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>%1$@ im Editor öffnen</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>%1$@ im Browser öffnen, um Stream-URL und Schlüssel zu kopieren</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Drovik öffnen</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Drovik-Einstellungen öffnen</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Drovik öffnen, um einen API-Schlüssel zu erstellen</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Instagram öffnen</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>LinkedIn Live öffnen</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Live Producer öffnen</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Pelmora öffnen, um ein Token zu erstellen</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Projekt öffnen</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Projekt öffnen …</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Zuletzt geöffnet</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Aufnahmeordner öffnen</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Reelyard im Browser öffnen</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Reelyard im Browser öffnen</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Reelyard auf der Drovik-Website öffnen</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Einstellungen öffnen (Strg+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Social-Einstellungen öffnen …</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>TikTok LIVE Producer öffnen</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Twitch-Dashboard öffnen</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>YouTube Studio öffnen</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Ein Quorvane-Projekt für dieses Drovik-Projekt öffnen, das Skript laden und zum Studio wechseln</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>iPhone-Synchronisierung öffnen</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Im Browser öffnen</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Im Standardplayer öffnen</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>In Drovik öffnen</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Liveseite öffnen</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Aufnahmeordner öffnen</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Die Drovik-Website öffnen</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Den Ordner mit Absturz- und Diagnoseprotokollen öffnen</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Den Aufnahmeordner im Dateimanager öffnen</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Die Videodatei in Ihrem Webbrowser öffnen</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Dieses Projekt öffnen</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Dieses Projekt auf der Drovik-Website unter %@ öffnen</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Das lokale Projekt dieses Projekts öffnen, sein Skript in den Teleprompter legen und zum Studio wechseln</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Diese Aufnahme im Editor öffnen</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Diese Aufnahme im Editor öffnen, um sie zu kürzen, zu zoomen und zu untertiteln</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Ihren Livestream im Browser öffnen</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>%1$@ wird geöffnet …</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Öffnet %@ in Ihrem Browser</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Öffnet Pelmora in Ihrem Browser, um sich anzumelden und Quorvane zu erlauben</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Öffnet die Token-Einstellungen von Pelmora in Ihrem Browser</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Öffnet das Projekt</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Optional: Klicks, Tastenanschläge, Alt-Zoom, Esc beim Zeichnen</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Oder lösen Sie alles mit Links wie quorvane://record, /scene/2, /draw aus.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Reihenfolge der Aufnahmen</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Kontur</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Rahmen um den Bildschirm; 0 = keiner</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Konturfarbe</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Konturbreite</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Ausgabeauflösung. 4K dauert länger und erzeugt größere Dateien</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Ausgaben</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Overlay-Text</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Overlays</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>PAUSIERT</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Innenabstand</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Einen Streamschlüssel aus YouTube Studio einfügen, statt sich anzumelden</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Ein Token einfügen, das Sie in Pelmora → Einstellungen → MCP erstellt haben</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Aus %1$@ einfügen</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Aus der Zwischenablage einfügen. URLs kommen in „Stream-URL“, alles andere in den Schlüssel</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Den API-Schlüssel aus Drovik → Konto → API-Schlüssel einfügen</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Fügen Sie Server-URL und Streamschlüssel Ihrer Plattform oder Ihres Medienservers ein.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Das Token aus Pelmora → Einstellungen → MCP einfügen</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Aufnahme pausieren</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Wiedergabe pausieren (Leertaste)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Aufnahme pausieren, ohne sie zu beenden (Strg+Umschalt+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Skript anhalten (Strg+Umschalt+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Timer anhalten</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausiert</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora-Token (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Stift</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Stift verblasst</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Leistungsanzeige</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Leistungsanzeige</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Berechtigungen</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Telefonrahmen</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Wählen Sie ein Logo oder Bild (PNG, SVG …), das während der ganzen Aufnahme oder des Streams über jeder Szene bleibt.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Wählen Sie ein Logo, das über jeder Szene bleibt. Bearbeiten Sie es im Tab „Overlays“.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Plattform wählen</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Plattform wählen und Streamqualität festlegen</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Wählen Sie zuerst ein Projekt</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Wählen Sie zuerst eine Aufnahme oder einen Export</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Wählen Sie eine Aufnahme zum Bearbeiten</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Aus der Kamera übernehmen</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Einmal auswählen. Was auf Ihrer Bühne ist – Bildschirm, Kamera, Zooms, Szenenwechsel –, sieht der Anruf, ganz ohne Bildschirmfreigabe.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Bildform</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Erneut in die Aufnahme einfügen, an der Abspielposition</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Dieses Ergebnis platzieren, ändern oder löschen</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Einfarbig #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Einfarbig</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Abspielen (Leertaste)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Abspielen / Pause  Strg+Umschalt+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Eine Videodatei (MOV, MP4 …) in dieser Szene abspielen. Sie läuft, solange die Szene auf der Bühne ist.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Von vorn abspielen</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>In den Anruf abspielen</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Abspielen oder pausieren (Leertaste)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>Das GIF immer wieder abspielen; aus hält beim letzten Bild an</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Die bearbeitete Aufnahme abspielen (Leertaste)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Diese Aufnahme über die virtuelle Kamera abspielen, als wären Sie live</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>%1$@ wird in den Anruf abgespielt</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Zum Abspielen des Schnitts braucht es den Player des Editors, den dieser Build noch nicht hat; verschieben Sie die Abspielposition, um ein Bild zu sehen</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Spielt die ursprüngliche Aufnahme über die virtuelle Kamera ab</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Plug-in</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Zeiger</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Posten um</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Jetzt posten</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Jetzt posten …</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Auf %2$@ an %1$@ posten</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Jetzt an %lld Konto posten?</numerusform>
                <numerusform>Jetzt an %lld Konten posten?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>In sozialen Medien posten …</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>In sozialen Medien posten</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Posten</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Posten …</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Präsentation</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Vorlage</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Name der Vorlage</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Vorlagen</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Vorlagen &amp; Diagnose</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Vorlagen (*.qvPreset);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Vorlagen: alle Szenen und Einstellungen speichern oder einen gespeicherten Satz laden</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Vorschauen sind Standbilder vom Öffnen dieser Liste.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Vorherige Szene (Pfeil nach links)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Privat</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programm</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Programmvorschau</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Projektname</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Projekt „</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Projekt „%1$@“: seine Szenen, Einstellungen und Aufnahmen. Änderungen werden automatisch gespeichert.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Projekt: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projekte</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Prompter</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Öffentlich</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Zu einem gewählten Datum und einer Uhrzeit veröffentlichen</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Sofort in den gewählten Konten veröffentlichen</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Puls</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>In den nächsten freien Posting-Termin jedes Kontos legen, der in Drovik eingerichtet ist</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>In die Bildmitte setzen</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Kamera und Bildschirm dorthin zurücksetzen, wo das Layout sie platziert</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Kamera und Bildschirm dorthin zurücksetzen, wo das Layout sie in dieser Szene platziert</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Den Sprechertext jeder Szene in den Teleprompter legen</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Text auf einen Kasten setzen</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Den Timer auf einen dunklen, abgerundeten Hintergrund setzen, damit er lesbar bleibt</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Das Skript dieses Projekts in den Teleprompter legen</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Bringen Sie sich auf die Bühne, mit sauberem Ton.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualität</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>In der Warteschlange</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Schnelle, knackige Zoombewegung</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quorvane beenden</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quorvane beenden. Die Einrichtung macht beim nächsten Mal dort weiter (Strg+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quorvane beenden?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Quorvane beenden und in der neuen Sprache wieder öffnen</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Beenden Sie die Stream-Deck-App und öffnen Sie sie erneut. Die Quorvane-Aktionen finden Sie in ihrer Liste.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ ist verfügbar</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane-Kamera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane konnte nicht neu gestartet werden. Beenden Sie es und öffnen Sie es selbst.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane erstellt die Übertragung; sie geht live, sobald Video ankommt, und endet, wenn Sie stoppen.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>Quorvane wurde beim letzten Mal unerwartet beendet. Ein Absturzbericht wurde in %@ abgelegt.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane folgt der Sprache Ihres Systems, wenn Sie hier keine wählen. Die Änderung gilt, wenn die App neu geöffnet wird.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane ist auf dem neuesten Stand</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane nutzt dies nur, solange es geöffnet ist. Nichts verlässt diesen Computer, außer Sie streamen.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane liest den Bildschirm über X11. Melden Sie sich ab und wählen Sie im Anmeldebildschirm eine X11-Sitzung (Xorg).</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane wurde mit den Standardeinstellungen gestartet: %@ ist keine Einstellungsdatei. Sie wurde belassen, wie sie ist, und jetzt vorgenommene Änderungen werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane wurde während der Aufnahme von %@ beendet. Die Aufnahme wurde so weit wiederhergestellt, wie sie geschrieben war, und steht bei den Aufnahmen des Projekts.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane postet über Drovik an die Social-Media-Konten, die Sie dort verbunden haben (YouTube, Instagram, TikTok, LinkedIn, X und mehr). Erstellen Sie in Drovik unter Konto → API-Schlüssel einen API-Schlüssel. Der Schlüssel wird in Ihrem Schlüsselbund aufbewahrt.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane nutzt die KI-Modelle Ihres Pelmora-Kontos, um Bilder, Videoclips, Sprechertexte und Klänge für Ihre Aufnahmen zu erstellen. Dabei wird Ihr Pelmora-Guthaben verwendet. Die Anmeldung erstellt ein Token für Quorvane, das Sie in Pelmora → Einstellungen → MCP sehen und widerrufen können; es wird in Ihrem Schlüsselbund aufbewahrt.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radial</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>Erhöhen, wenn Teile des Raums (eine Kopfstütze, eine Lampe) mit Ihnen im Bild bleiben</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Verhältnisse zwischen 1:4 und 4:1. Die kurze Seite behält Ihre Einstellung 1080p oder 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Die Hintergrundfarbe aus den oberen Ecken des Kamerabilds übernehmen</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Empfohlen</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>„Empfohlen“ folgt den veröffentlichten Grenzen jeder Plattform.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Verbinden Sie dieses Konto in Drovik neu, um daran zu posten</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Aufnehmen</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Aufnehmen / Stopp</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Nehmen Sie zuerst im Studio etwas auf.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Für dieses Projekt aufnehmen</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Nehmen Sie für dieses Projekt auf, um ein Quorvane-Projekt zu verknüpfen. Dessen Aufnahmen und Exporte erscheinen dann hier.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Nehmen Sie für dieses Projekt auf, um seine Aufnahmen hier zu sehen.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>In 1080p aufnehmen: sehr gute Qualität, kleinere Dateien</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>In 4K aufnehmen: am schärfsten, aber größere Dateien und mehr Arbeit für Ihren Computer</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Systemton aufnehmen</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>Die Aufnahme funktioniert jetzt. Die virtuelle Kamera braucht Schritt 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Aufnahmen werden in %1 gespeichert.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Die zuletzt widerrufene Bearbeitung wiederholen (Strg+Umschalt+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Konten aktualisieren</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Quellen aktualisieren</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Untertitel neu erzeugen</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Erzeugen Sie die Untertitel neu, um die Animation auf jedes Wort abzustimmen; bis dahin werden die Wörter gleichmäßig verteilt.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Ihre Reelyard-Projekte erneut von Drovik laden (Strg+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Fernbedienung</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Kamera entfernen</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Overlay entfernen</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Alle Ränder entfernen</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Füllwörter entfernen</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Stille entfernen</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Stille und Füllwörter entfernen und den Ton ausgleichen</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Klang entfernen</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Virtuelle Kamera entfernen?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Diese Untertitelzeile entfernen (Rücktaste)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Diesen Schnitt entfernen, damit der Teil wieder abgespielt wird</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Dieses Overlay entfernen</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Diese Ersetzung entfernen</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Diesen Begriff entfernen</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Diesen Zoom-Block entfernen (Rücktaste)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Projekt umbenennen</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Szene umbenennen</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Vorlage umbenennen</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Szene umbenennen</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Aufnahme umbenennen</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Das Projekt und seinen Aufnahmeordner umbenennen</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Diese Vorlage umbenennen, aktualisieren, anzeigen oder löschen</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Umbenennen …</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>Das MP4 in den Exports-Ordner des Projekts rendern (Eingabetaste)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>Zum Rendern braucht es den Exporter des Editors, den dieser Build noch nicht hat</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Jetzt neu öffnen</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Öffnen Sie Quorvane neu, um die Sprache zu wechseln.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Das Teleprompter-Skript ersetzen?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">Den Teleprompter-Text ersetzen?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Ihre Szenen und Ihren Look durch diese Vorlage ersetzen (Ihr aktuelles Setup wird vorher automatisch gesichert)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Ersetzungen</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Ersetzen …</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Kamera- und Bildschirmpositionen zurücksetzen</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Positionen zurücksetzen</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Overlay-Größe ändern</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Auflösung, Bildrate, Audio und Speicherort der Aufnahmen</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Das Video von vorn starten</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Diesen Teil wiederherstellen</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Fortsetzen</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Aufnahme fortsetzen</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Vorschauen neu aufnehmen und nach neuen Bildschirmen, Fenstern und Geräten suchen</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Die gespeicherte Aufnahme im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Die Videodatei im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Rechtsklick</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Ring</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Welle</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Drehung</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Abgerundet</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Rundung der Kastenecken</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Rundung der Ecken des Kamerafelds</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Rundung der Kameraecken</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Rundung der Ecken</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Rumpelfilter, Präsenzanhebung, Noise Gate und sanfte Kompression.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S teilt · Z fügt einen Zoom hinzu · Rücktaste löscht · Leertaste spielt ab</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>STREAMING</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Sichere Mitte (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Wie dieser Computer</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Gleiches Mikrofon, Stummschaltung und Computerton in allen Szenen (jede behält ihren eigenen Bildschirm und ihre Kamera)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>An allen Rändern gleich</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Sans</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Sättigung</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Projekt speichern</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Projekt speichern unter</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Projekt speichern unter …</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Szenen als Vorlage speichern …</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Alle Szenen und den Look in einer .qvPreset-Datei speichern, die Sie teilen oder sichern können</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Alle Szenen und Einstellungen als Vorlage mit diesem Namen speichern</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Speichern und verwenden</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Als Entwurf speichern</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Aktuelle speichern</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Entwurf speichern</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Vorlage speichern</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Das aktuelle Projekt speichern und „%1“ öffnen</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Diese Szenen und Einstellungen als neues Projekt speichern und dorthin wechseln</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Voreinstellungen der Szenen speichern, laden und teilen; Markenfarbe und Diagnose</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Gespeichert %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Als Entwurf in Drovik gespeichert.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Im Schlüsselbund gespeichert – beim nächsten Mal genügt ein Klick.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Gespeicherte Vorlagen</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Gespeichert in</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Speichert jede Szene mit Layout, Overlays, Bildschirm und Kamera sowie die Look-Einstellungen.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Wird gespeichert</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Aufnahme wird gespeichert …</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Letzte Aufnahme wird gespeichert …</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Aufnahme wird gespeichert …</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Szene</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Szene %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Szene %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Szenentasten</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Szenenlayout</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>Szenenwechsel und Layoutänderungen werden über diese Zeit animiert.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Szenenwechsel, Verschiebungen, Zooms und Klicks werden mit jeder Aufnahme gespeichert</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Szenenwechsel, Zooms und Klicks der Liveaufnahme werden zu bearbeitbaren Blöcken.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Szenen</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Szenen 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Szenen: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Planen</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>Für %1$@ planen?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Im nächsten freien Zeitfenster jedes Kontos planen?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Geplant für %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Im nächsten freien Zeitfenster geplant.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Einplanen …</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Bild + Kamera</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>Die Bildschirmaufnahme braucht eine X11-Sitzung. Wayland-Sitzungen werden noch nicht unterstützt: Melden Sie sich mit einer X11-Sitzung an und versuchen Sie es dann erneut.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Bildschirmaufnahme angehalten: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Bildschirmhöhe</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Bildschirm verschoben</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Nur Bildschirm</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Bildschirmbreite</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Bildlauf</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Projekte durchsuchen</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Aufnahmen und Gesprochenes durchsuchen</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Fenster durchsuchen</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Zweite Zeile</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Geheimer Schlüssel von %1$@. Im Schlüsselbund gespeichert. Geben Sie ihn niemals weiter</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Prüfen, ob eine neuere Version von Quorvane verfügbar ist</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Den Beitrag in Drovik ansehen</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Bereich auswählen …</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Den ganzen Bildschirm auswählen</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Ausgewählt: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Halbfett</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Nach hinten</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Skript an den Teleprompter senden</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Einen ganzen Bildschirm senden</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Ganz %1$@ senden</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Einen iPhone- oder iPad-Bildschirm senden</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Ein App-Fenster senden, wohin es sich auch bewegt</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Nur einen Teil eines Bildschirms senden, den Sie aufziehen</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Nur diesen Bereich senden (Eingabetaste)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Nur dieses Fenster senden: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Die Bühne als Webcam an Zoom, Meet, Teams und andere Anruf-Apps senden (Strg+Umschalt+V). Rechtsklick für den Bildausschnitt</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Die Bühne als Webcam an Anruf-Apps senden (Strg+Umschalt+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Diesen Bildschirm in allen Szenen senden (jede behält ihre eigene Kamera)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Senden an</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>An Drovik senden</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>An Drovik senden …</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Wird an Pelmora gesendet …</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Wird gesendet …</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>An %lld Konto gesendet.</numerusform>
                <numerusform>An %lld Konten gesendet.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">An Drovik gesendet.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Mit Kommas oder Leerzeichen trennen; # ist optional</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Serifen</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Serveradresse von %1$@, meist beginnend mit rtmp:// oder rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Festlegen</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Eine Plattform einrichten und live gehen (Strg+Umschalt+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Einmal einrichten. Von derselben Bühne aufnehmen und präsentieren.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Szenen einrichten, aufnehmen und live gehen</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Einrichtung · %1$@ von 3 erledigt</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Einrichten …</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Die Einstellungen sind noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Einstellungen → KI (Pelmora), wo Sie auch ein Token einfügen können</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Einstellungen …</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Schatten</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Den Kameraausschnitt nach links oder rechts verschieben</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Den Kameraausschnitt nach oben oder unten verschieben</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Das Bild in Richtung warmes Orange oder kühles Blau verschieben</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Kürzel &amp; Automatik</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Nur Tastenkürzel</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Einblenden</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>%1$@ einblenden</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Diagnoseordner zeigen</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Vorlagenordner zeigen</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Wasserzeichen einblenden</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Eine schwebende Fernbedienung für Szenen und Aufnahme zeigen. Zuschauer sehen sie nie</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Einen sichtbaren Impuls zeigen, wo Sie geklickt haben</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Alle %1$@ zeigen</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Untertitel im Video zeigen</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>Mauszeiger zeigen</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Weniger %1$@ zeigen</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Ordner zeigen</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Bildrate und Timing über der Vorschau zeigen. Wird nie aufgenommen</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>In der Szene „Nur Kamera“ zeigen</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Im Ordner zeigen</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Tastenanschläge zeigen</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Weniger zeigen</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Mehr zeigen</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>In jeder Szene zeigen</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>In jeder Szene zeigen</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Overlay ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Wasserzeichen und Overlays, die in jeder Szene bleiben, ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Umriss auf dem Bildschirm zeigen</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Projekte mit einem bestimmten Status zeigen</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Für diesen Teil der Aufnahme das Layout %1$@ zeigen</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Die Kamerablase als %1$@ zeigen</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Kamerablase als Kreis zeigen</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Kamerablase als abgerundetes Quadrat zeigen</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Kamerablase als Quadrat zeigen</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Die Kamera genau so zeigen, wie sie ist</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Die Untertitel in Großbuchstaben zeigen</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Den exportierten Film im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Die ganze Fernbedienung mit Szenenvorschauen zeigen</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Name und Titel aus dem Tab „Präsentation“ zeigen</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Die Namenskarte zeigen, wenn das Layout „Nur Kamera“ auf der Bühne ist</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Die Fernbedienung während der Sendung zeigen</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Das Skript in einem schwebenden Fenster unter der Kamera zeigen. Zuschauer sehen es nie</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Die Aufnahmen eines Projekts zeigen</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Dieses Overlay einblenden</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Ihren Namen und Titel (im Tab „Präsentation“ festgelegt) unten zeigen</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Erscheint in jeder Anruf-App als Kamera</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Die Kamera im Bild verkleinern, damit der Hintergrund drumherum sichtbar ist</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Die Kamera im Bild verkleinern, damit der Hintergrund drumherum sichtbar ist; dann können Sie sie ziehen</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Die Fernbedienung zu einer kompakten Pille verkleinern</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Nebeneinander</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Seitlicher Abstand</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Einmal anmelden, und Quorvane richtet jede Übertragung für Sie ein: keine Schlüssel zu kopieren.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Einmal anmelden und nie mehr für jeden Stream Schlüssel kopieren</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Melden Sie sich über Ihren Browser an, damit Quorvane Übertragungen für Sie erstellen kann</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Melden Sie sich zuerst bei YouTube an.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Mit Pelmora anmelden</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Mit YouTube anmelden</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Stattdessen mit YouTube anmelden</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>Die Anmeldung wurde nicht abgeschlossen</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Zeitüberschreitung bei der Anmeldung.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>Die Anmeldung wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>Die Anmeldung wurde unterbrochen. Versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Angemeldet</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Angemeldet als %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Stille</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Den Ton des Videos stummschalten</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Ihre Stimme stummschalten, solange diese Szene läuft – praktisch für eine Pausenkarte. Aufnahmen behalten eine stille Spur</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Größe der Buchstaben. Sie können auch am Eckgriff in der Vorschau ziehen.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Größe des Timers auf der Bühne</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Vorerst überspringen</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Langsamer Zoom auf das Produkt auf einem Schreibtisch, weiches Licht</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Langsame, entspannte Zoombewegung</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Weich</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Weiche Bewegung</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Die Kamerablase in eine Ecke setzen (verwirft eine gezogene Position)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Die Kamerablase in die Ecke %1$@ setzen</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Zackig</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Social-Media-Posting</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Den Hintergrund weichzeichnen, damit die Bühne hervortritt. Funktioniert mit Hintergrundbildern, Bildern und Verläufen</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Sortieren</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Ton</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Quelle</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Abstand über und unter dem Bildschirm</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Abstand über und unter dem geteilten Bildschirm</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Abstand um den Bildschirm</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Abstand zwischen Bildschirm und Kamera</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Abstand links und rechts vom Bildschirm</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Abstand links und rechts vom geteilten Bildschirm</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>Die Spracherkennung läuft auf diesem Computer. Sie erkennt „äh“, „ähm“, „é“, „ãh“, wenn sie sie hört.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Geschwindigkeit</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Farbsaumentfernung</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Hier teilen</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Szene teilen</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Die Szene an der Abspielposition teilen (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Diese Szene an der Abspielposition teilen (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Spotlight</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Quadrat</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Quadratisch – Feeds</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Bühne</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Bühnenform: %1$@ – %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Nachbearbeitung starten</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Aufnahme starten</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Streaming starten</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Timer starten</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Erneut mit der oben eingestellten Dauer beginnen</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Beginnen mit</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Bildlauf des Skripts starten oder anhalten (Strg+Umschalt+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Timer starten oder stoppen</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Am Ende des Videos von vorn beginnen</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Nachbearbeitung starten?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Aufnahme starten</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Aufnahme der Bühne starten (Strg+Umschalt+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Die Bühne in einer neuen Aufnahme aufzeichnen (Strg+Umschalt+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Bildlauf des Skripts starten (Strg+Umschalt+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Streaming starten</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Die Bühne jetzt an %1$@ streamen (Eingabetaste)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Den Timer starten und in einem schwebenden Feld zeigen</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Diesen Klang an der Abspielposition beginnen</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Beginnen mit</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Beginnt bei %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">Status: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Zeichnen beenden</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Laserpointer beenden</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Aufnahme beenden</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Streaming beenden</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Timer stoppen</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Aufnahme beenden und speichern (Strg+Umschalt+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Wiedergabe im Anruf beenden</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Zeichnen beenden und die Striche entfernen (Esc oder Strg+Umschalt+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Die Wiedergabe der Aufnahme im Anruf beenden</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Die Wiedergabe der Aufnahme im Anruf beenden und zur Livebühne zurückkehren</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Aufnahme beenden</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Aufnahme beenden und speichern (Strg+Umschalt+R). Rechtsklick zum Pausieren (Strg+Umschalt+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Beenden Sie die Aufnahme, um das Format zu ändern.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Beenden Sie die Aufnahme, um die Bühnenform zu ändern</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Beenden Sie zuerst Aufnahme, Streaming und virtuelle Kamera</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Beenden Sie zuerst Aufnahme, Streaming und virtuelle Kamera.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Beenden Sie Aufnahme, Streaming und virtuelle Kamera, um das Projekt zu wechseln.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Beenden Sie zuerst Aufnahme, Streaming oder virtuelle Kamera</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Die Bühne nicht mehr an Anruf-Apps senden (Strg+Umschalt+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Streaming beenden</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Den Export anhalten; der unfertige Film wird entfernt</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Laserpointer beenden (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Die Aufnahme anhalten und zur Livebühne zurückkehren</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Den Timer stoppen und sein Feld schließen</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Den Timer stoppen und dieses Feld schließen</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Den Dienst der virtuellen Kamera beenden, damit Anruf-Apps sie nicht mehr sehen</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Diese Arbeit abbrechen; die Aufnahme bleibt, wie sie war</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Nicht mehr auf den Browser warten</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Streamen</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck ist nicht installiert</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream-Deck-Plug-in installiert</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>Stream-URL</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Streamschlüssel</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Streameinstellungen …</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>An %1$@ streamen</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>An %1$@ streamen. Bereits verbunden</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Streaming</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Stärke</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Striche verblassen von selbst · Esc zum Beenden</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Studio</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stil</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Die Reihenfolge der Farben tauschen</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Szene wechseln</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Wechseln Sie Szenen aus jeder App, auch während der Aufnahme oder live: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Bühne auf %1$@ umschalten</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Diese Szene auf das Layout „Bild + Kamera“ umstellen</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Zu %1$@ wechseln (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Zu %@ wechseln (%@%lld). Doppelklick zum Umbenennen, Rechtsklick für mehr</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Zu %@ wechseln. Doppelklick zum Umbenennen, Rechtsklick für mehr</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Szenenwechsel</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Systemton</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>„System“ folgt der hellen oder dunklen Einstellung Ihres Desktops. Die Änderung gilt sofort, in jedem Fenster.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Aufnahme</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Aufnahme %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Aufnahme %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Aufnahme 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Neue Vorschauen aller Kameras aufnehmen</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Eine Minute abziehen</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Diesen Klang aus dem Video nehmen (die Datei bleibt in „Generated“)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Aufnahmen</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Aufnahmen werden in einem Ordner mit diesem Namen unter %1$@ gespeichert</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Aufnahmen werden in einem Ordner mit diesem Namen unter Movies/Quorvane gespeichert</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Entfernt die Farbe des Hintergrunds, die sich auf Haut, Haaren und Kleidung spiegelt</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Hoch – Feed-Beiträge auf Instagram und LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Untertiteln deine Namen beibringen und falsch erkannte Wörter korrigieren</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Teleprompter</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Teleprompter (Strg+Umschalt+T startet und pausiert)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Teleprompter Abspielen/Pause</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Teleprompter-Skript</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Begriff</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Text, der in der Pausenszene erscheint, während Sie weg sind</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Textgröße</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Text, Formen, Bilder, GIFs, Videos und Wasserzeichen über Ihren Szenen</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>Der AAC-Encoder ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Der Drovik-Arbeitsbereich, in dem Quorvane postet und Videos erstellt</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>Der gewählte Drovik-Arbeitsbereich ist nicht mehr verfügbar. Der Drovik-Standard wird verwendet.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>Der H.264-Encoder ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Der Quorvane-Kameradienst läuft nicht. Wähle „Kamera installieren“ unter „Virtuelle Kamera“ im Tab „Kamera &amp; Audio“ des Inspektors, um ihn zu starten, und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>Die YouTube-Anmeldung konnte nicht im Schlüsselbund gespeichert werden.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>Die Pausenkarte hat keine Kamera und keinen Bildschirm zum Platzieren.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>Die große Zeile auf der Pausenkarte</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>Der Titel der Übertragung, den Zuschauer auf YouTube sehen</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>Die Kamera folgt Ihnen mit ihrem weitesten Objektiv. Schalten Sie dies aus, um Objektiv und Zoom selbst zu wählen</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>Der Kamerafilm „%1$@“ endet zu früh, bei %2$@ der Aufnahme: Der Export zeigt danach kein Kamerabild. Die Datei ist vielleicht abgeschnitten oder beschädigt.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>Das aufgenommene Fenster wurde geschlossen.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>Die bereinigte Stimme dieser Aufnahme war beschädigt und konnte nicht neu erstellt werden. Schalte „Stimme bereinigen“ aus, um die Stimme wie aufgenommen abzuspielen.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>Die Farbe des zu entfernenden Hintergrunds</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>Die Verbindung zum Server wurde unterbrochen: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>Die Bearbeitungen von %1$@ konnten weder gelesen noch beiseitegelegt werden (%2$@), daher werden Änderungen daran nicht gesichert. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>Die Bearbeitungen von %1$@ konnten nicht gelesen werden, daher wurde sie wie aufgenommen geöffnet; sie wurden als „%2$@“ aufbewahrt. %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>Das Ereignisprotokoll von %1$@ ist beschädigt, daher fehlt, was es aufgezeichnet hat (Szenen, Zooms, Zeiger); bis du etwas bearbeitest, wird nichts gesichert. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>Die Datei lässt sich nicht als Film öffnen.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>Die erste Farbe leuchtet von der Mitte nach außen zur letzten</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>Der Ordner %@ kann nicht erstellt werden.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>Der Ordner konnte nicht erstellt werden.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>Das Bild an der Abspielposition</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>Der hervorgehobene Teil ist das, was diese Szene sendet</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Die Sprache der Menüs und Bedienelemente von Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>So wenig schneidet der automatische Ausschnitt mindestens auf Ihr Gesicht zu</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>Die detailliertesten Kanten; können bei schnellen Bewegungen leicht nachziehen</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>Die Vorlage, mit der das neue Projekt beginnt</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>Das Projekt kann das in seinem aktuellen Zustand nicht.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>Das Projekt hat keine freie Aufnahmenummer mehr.</translation>
        </message>
        <message>
            <source>The project is still loading</source>
            <translation type="vanished">Das Projekt wird noch geladen</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>Die Proportionen des Bildes, das die Kamera sendet. Auf einem iPhone zeigt 4:3 oben und unten mehr als 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>Die Aufnahme, ihre Bearbeitungen und Untertitel kommen in den Papierkorb. Von dort können Sie sie zurücklegen. Exportierte Videos bleiben, wo sie sind.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>Die Anfrage an YouTube konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>Der Bildschirmfilm „%1$@“ endet zu früh, bei %2$@ der Aufnahme: Der Export zeigt danach kein Bildschirmbild. Die Datei ist vielleicht abgeschnitten oder beschädigt.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>Der Server nimmt den Stream nicht mehr an.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>Die Einstellungen konnten nicht kodiert werden.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>Das Einstellungsfenster ist hier nicht verfügbar.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>Die kleinere Zeile unter der Nachricht. Unverändert lassen, um Ihren Namen und Titel zu zeigen.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>Der Stream konnte nicht vorbereitet werden.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>Der Stream endet.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>Der Streamschlüssel konnte nicht im Schlüsselbund gespeichert werden. Fügen Sie ihn bei „Streamschlüssel“ ein.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>Die laufende Aufnahme wird zuerst beendet und gespeichert.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>Die Aufnahme läuft noch.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>Die Aufnahme ist nicht unvollständig.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>Die Aufnahme war nach 60 Sekunden nicht abgeschlossen; Beenden ohne sie.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>Das Ereignisprotokoll der Aufnahme gibt nicht an, was die Aufnahme ist.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>Der Ordner der Aufnahme kann nicht gelesen werden.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>Die Kopie des Mikrofontons dieser Aufnahme war beschädigt, und aus „program.mov“ ließ sich keine neue erstellen. Prüfe, ob die Videos der Aufnahme vorhanden und lesbar sind, und versuche es erneut.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>Der Teleprompter enthält bereits ein anderes Skript. Beim Ersetzen wird dieser Text mit dem Skript aus Drovik überschrieben.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">Der Teleprompter enthält anderen Text. Durch das Skript dieses Projekts ersetzen?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>Der Teleprompter ist in diesem Fenster nicht verfügbar</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">Der Teleprompter ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>Der mit dem Video gepostete Text</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>Der vorzulesende Text</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>Der Update-Feed konnte nicht gelesen werden: %1$@ Versuche es später erneut.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>Die Version, die Sie verwenden</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>Die Version, die Sie verwenden. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>Die virtuelle Kamera ist noch nicht installiert. Wähle „Kamera installieren“ unter „Virtuelle Kamera“ im Tab „Kamera &amp; Audio“ des Inspektors.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>Die virtuelle Kamera wird ausgeschaltet.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>Die auf der Bühne gezeigten Wörter. Drücken Sie die Eingabetaste für eine neue Zeile.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>Der Zoom schwenkt mit, damit der Mauszeiger sichtbar bleibt</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>Der Zoom bleibt auf einem von Ihnen gewählten Bereich</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Es gibt bereits ein Projekt namens „%@“.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Dies gilt für jede Szene. Wählen Sie eine Szene in der Zeitleiste, um nur diesen Teil zu ändern.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Das sind auch Ihre Laserpointer-Tasten; wenn Sie sie halten, erscheint der Laser. Wählen Sie hier oder im Tab „Zeiger“ andere.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Diese Szenen und Einstellungen</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Diese Einstellungen gehören zu „%1$@“. Andere Szenen behalten ihre eigenen.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Diese funktionieren aus jeder App.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Stärke der Kontur; 0 = keine</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Dieses Drovik-Konto kann dieses Projekt nicht ändern.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Dieses YouTube-Konto kann nicht live streamen.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Dieses Konto muss in Drovik neu verbunden werden</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Dieser Build ist nicht mit dem Updateserver verbunden.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Diese Kopie von Quorvane kommt ohne Stream-Deck-Plugin, daher gibt es nichts zu installieren.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Dieser Desktop hat kein Kameramenü zum Öffnen</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Diese Datei ist %@ groß. Drovik nimmt Uploads bis 2 GB an. Exportieren Sie im Editor eine kleinere Version.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Dieser Film kann nicht abgespielt werden: Er fehlt oder ist beschädigt.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Diese Seite ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Dieser Teil wird bei Wiedergabe und Export übersprungen. Ziehen Sie seine Kanten in der Zeitleiste, um ihn anzupassen.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Dieser Teil wird übersprungen. Klicken zum Auswählen, Kanten ziehen zum Anpassen, Rücktaste zum Wiederherstellen</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Dieses Projekt wurde in Drovik geändert und kann gerade nicht gestartet werden.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Dieses Projekt wurde inzwischen in Drovik geändert. Aktualisieren Sie und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Dieses Projekt hat noch keine Szenen.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Dieses Projekt hat noch kein Skript</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Dieses Projekt ist geöffnet</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Dieses Projekt hat sein Drovik-Guthabenbudget überschritten.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Dieses Projekt ist nicht mehr geöffnet. Öffnen Sie es und senden Sie das Material erneut.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Diese Szene</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Diese Szene hat noch kein Video.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Kamera und Mikrofon dieser Szene: Gerät, Ton, Hintergrund, Ausschnitt und Bild</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Diese Aufnahme hat keine Rohspur von Bildschirm oder Kamera zum Bearbeiten.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Dieser Arbeitsbereich hat noch keine Videoprojekte.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Über Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Enge</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Zeitleiste</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Zeitleistenlineal</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Zeitleisten-Zoom</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Timerfarbe</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Um Ihren Bildschirm oder ein Fenster aufzunehmen</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Damit dieser Computer mithalten kann, hat die Bildschirmaufnahme von „%@“ ab %@ nur jedes zweite Bild behalten, die Kameraaufnahme ab %@.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Damit dieser Computer mithalten kann, hat die Bildschirmaufnahme von „%@“ ab %@ nur jedes zweite Bild behalten.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>An: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Toleranz</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Oben</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Abstand oben und unten</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>Oben Mitte</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>Oben links</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>Oben rechts</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Oben/unten</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Berührung</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Berührungen am Telefon selbst erreichen den Computer nicht. Um Berührungen zu zeigen, verwenden Sie die Synchronisierung.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Erneut transkribieren und die aktuellen Untertitel ersetzen</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Die Aufnahme transkribieren und Füllwörter wie „äh“ und „ähm“ herausschneiden</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Die Aufnahme auf diesem Computer transkribieren, um Untertitel zu erstellen</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Transkription auf diesem Computer …</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Transkription</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Übergangsdauer</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Übergänge</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Die Übersetzungen wurden mit KI erstellt und können Fehler enthalten.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Aufnahmen kürzen, zoomen und untertiteln</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Versuchen Sie andere Wörter oder löschen Sie die Suche.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Versuchen Sie andere Wörter oder zeigen Sie alle Status.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Zufällige Farben ausprobieren, die zusammenpassen</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Virtuelle Kamera ausschalten</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Virtuelle Kamera einschalten</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Aktivieren Sie „Untertitel im Video zeigen“, um den Stil in der Vorschau zu sehen.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Das Overlay um seine Mitte drehen</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Die virtuelle Kamera automatisch einschalten, wenn Zoom, Meet oder Teams sie verwenden</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Virtuelle Kamera ausschalten</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Virtuelle Kamera einschalten</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Wird der Computerton während der Aufnahme eingeschaltet, erreicht er Streams sofort; die Aufnahme enthält ihn nur, wenn er zu Beginn eingeschaltet war.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Geben Sie das Skript ein oder fügen Sie es ein, das Sie beim Präsentieren lesen</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Schriftart</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Schriftart der Untertitel</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB-Kamera</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Widerrufen</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Die letzte Bearbeitung widerrufen (Strg+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Nicht gelistet</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Oben/unten</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Mit aktuellem Setup aktualisieren</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Aktualisiert</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Hochladen und anhängen</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Hochladen und als Entwurf in Drovik behalten, um ihn später zu prüfen</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Zu Drovik hochladen und an der gewählten Stelle hinzufügen</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Video hochladen und jetzt in den gewählten Konten posten</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Video hochladen und den Post als Entwurf in Drovik speichern</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Video hochladen und in den gewählten Konten einplanen</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Das Video zu Drovik hochladen und an das gewählte Ziel anhängen</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Das gerade exportierte Video über Drovik in Ihre Social-Media-Konten hochladen</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Diese Aufnahme über Drovik in Ihre Social-Media-Konten hochladen</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Diese Aufnahme über Drovik in Ihre Social-Media-Konten hochladen: jetzt posten, planen oder als Entwurf speichern</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Dieses Video zu Drovik hochladen und an eine Szene oder das Projekt anhängen</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Wird hochgeladen: %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Wird hochgeladen …</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>%1$@ in dieser Szene verwenden</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Beim Ein- und Auszoomen die Bewegung „%1$@“ verwenden</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>%1$@:%2$@ verwenden</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>„Bild + Kamera“ verwenden</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Diesen Bereich verwenden</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Eine andere Datei verwenden</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Eine helle oder dunkle Oberfläche verwenden oder dem Desktop folgen</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Stattdessen einen Streamschlüssel verwenden</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Stattdessen ein Token verwenden</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Ein eigenes Bild verwenden (PNG, JPEG, HEIC …)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Aktuelles Desktop-Hintergrundbild verwenden</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>In allen Szenen verwenden</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>In jeder Szene verwenden</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Meinen Namen und Titel verwenden</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Eine Farbe weniger verwenden</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Einen Rand für alle Seiten verwenden oder links/rechts und oben/unten getrennt festlegen</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Beim Hinein- und Herauszoomen weich bewegen</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Beim Hinein- und Herauszoomen zackig bewegen</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Für diese Szene das Layout %1$@ verwenden</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Zeigen Sie mit der Laser-Taste über der Vorschau auf Dinge; die Linien verblassen von selbst.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Das aktuelle Desktop-Hintergrundbild verwenden</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Diese Bildschirmeinstellungen in jeder Szene verwenden</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Dieses Audio in jeder Szene verwenden</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Diese Kamera in allen Szenen verwenden (jede behält ihren eigenen Bildschirm und ihr Audio)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Dieses Bild als Ausgangspunkt für ein neues verwenden</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Dieses Verhältnis für die Bühne verwenden</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Diesen Bildschirm in jeder Szene verwenden</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Verwendet die empfohlenen Einstellungen von %1$@. Senken Sie die Bitrate, wenn Ihr Upload langsam ist.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>In Verwendung</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Version %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>Version %1$@ ist die neueste.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertikal</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Vertikale Position, auf die der feste Zoom zentriert</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Hochformat – Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Videoprojekte</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Videos laufen über Ihre Lautsprecher, solange die Szene auf der Bühne ist. Ihr Ton wird noch nicht in Aufnahmen oder Streams gemischt.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Virtuelle Kamera</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Bildausschnitt der virtuellen Kamera</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Virtuelle Kamera</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Virtuelle Kamera bereit</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Sichtbarkeit</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>%@ besuchen</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Vokabular</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Stimme</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Stimmwellenform</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Lautstärke</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>Warten auf Bildschirmaufnahme</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>Warten auf den Browser …</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>Wartet auf dich</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Hintergrundbilder</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Wärme</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Die Aufnahme in Ihrem Standard-Videoplayer ansehen</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Diese Aufnahme ansehen</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Wasserzeichen</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Wasserzeichen in jeder Szene …</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Wasserzeichen</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Hier platzierte Wasserzeichen und Logos bleiben oben, egal welche Szene oder welches Layout auf der Bühne ist.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Stärke</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Womit das neue Projekt beginnt</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Neuigkeiten</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>Wenn fertig</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Beim Livegang</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Wann der Beitrag erscheint (Ihre Zeitzone)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Immer wenn die Erkennung den ersten Text hört, verwenden die Untertitel stattdessen den zweiten. Nur ganze Wörter, ohne Beachtung der Großschreibung; mehrere Wörter sind erlaubt. Gilt für neue Transkriptionen.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Wohin das Material geht: das ganze Projekt oder eine Szene</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Wo der Timer auf der Bühne sitzt</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Welches Pelmora-Modell es erstellt; bei „Automatisch“ wählt Pelmora ein passendes</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Welches angeschlossene iPhone oder iPad aufgenommen wird</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>In welcher Ecke die Kamerablase sitzt</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>Auf welchem Bildschirm der Bereich liegt</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>Auf welcher Seite die Kamera sitzt</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Wer es sieht</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Ganzes Projekt</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Ganzer Bildschirm</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Breitbild – YouTube, Streams und Anrufe</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Breite als Anteil des Bildes. Sie können auch am Eckgriff in der Vorschau ziehen.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Breitenteil des Verhältnisses, z. B. 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Fenster bleiben gespeichert, solange sie geöffnet sind. Wird eine App beendet, wählen Sie ihr Fenster erneut.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Wort für Wort</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Arbeitsbereich</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Eine eigene Untertiteldatei schreiben, die Player und YouTube laden können</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Sie können diesen Tab schließen und zu Quorvane zurückkehren.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>Du hast Version %1$@. Aktualisiere sie mit deiner Paketverwaltung oder hole sie von %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>Du hast Version %1$@. Aktualisiere sie mit deiner Paketverwaltung.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Sie brauchen mindestens eine Szene</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Sie sind bei YouTube angemeldet</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube-Konto</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube hat keine Streamdetails zurückgegeben.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube hat den Fehler %1$@ gemeldet.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>Die YouTube-Anmeldung ist abgelaufen. Melden Sie sich erneut an.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>Die YouTube-Anmeldung ist in diesem Build nicht eingerichtet.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Ihr Name</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Ihr Name · Titel</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Ihr Name, auf der Namenskarte gezeigt</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Ihre Rolle oder Firma, unter Ihrem Namen gezeigt</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Ihre Szenen und Ihr Look werden ersetzt. Der aktuelle Stand wird als „%1$@“ gespeichert.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Ihre Einstellungen konnten nicht gelesen werden, daher wurde Quorvane mit den Standardeinstellungen gestartet. %@ wurde belassen, wie es ist, und jetzt vorgenommene Änderungen werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Ihre Einstellungen konnten nicht gelesen werden, daher wurde Quorvane mit den Standardeinstellungen gestartet. Die alte Einstellungsdatei liegt unter %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Ihre Bühne ist %1$@. Stellen Sie sie auf %2$@ um, damit nichts beschnitten wird.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Ihr Text hier</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Ihr Titel</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Ihr Benutzer kann keine Kamera öffnen. Treten Sie der Gruppe „video“ bei (sudo usermod -aG video $USER) und melden Sie sich dann ab und wieder an.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Eigene</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Bei Klicks einzoomen</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Zoomen Sie ein, um zu wählen, welcher Teil des Bildschirms gezeigt wird.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>In den geteilten Bildschirm zoomen und dort bleiben. Auto-Zoom bei Klicks funktioniert weiterhin zusätzlich</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Zoom-Bewegungsunschärfe</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Die Zeitleiste vergrößern oder verkleinern, um genauer zu bearbeiten</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>Kamera</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>eingeklappt</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>Computerton</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>verworfen: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>ausgeklappt</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Abgerundet</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>iPhone-Synchronisierung ist auf diesem Computer nicht verfügbar</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone oder iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone-Berührungen</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Aufnahme läuft</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Geöffnet</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>verspätete Bilder %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>Mikrofon</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>verschoben</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>keine gespeicherten Szenen – öffnet mit den aktuellen</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Phase</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>Rendern %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>Bildschirm</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>bildschirmaufnahme, tutorial</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>der Server antwortete mit Status %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>die Antwort des Servers ist kein Update-Feed.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>diese Szene</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>„%1$@“ kann nicht verwendet werden: Mit %2$@ × %3$@ Pixeln ist das Bild zu groß. Wähle ein Bild mit höchstens %4$@ × %5$@ Pixeln.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>„%1$@“ kann nicht verwendet werden: Die Datei ist größer als %2$@ MB.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>„%1$@“ konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>„%1$@“ enthält bei „%2$@“ eine Zahl, die keine Aufnahme haben kann.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>„%1$@“ enthält einen Wert der falschen Art.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>„%1$@“ ist abgeschnitten oder kein JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>„%1$@“ fehlt.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>„%1$@“ ist zu groß für eine Aufnahme.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>„%1$@“ ist keine normale Datei.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">„%1$@“ dieser Aufnahme endet bei %2$@ s, vor dem Rest der Aufnahme (%3$@ s): Ab dort fehlt es im exportierten Video. Die Datei wurde abgeschnitten, vielleicht beim Aufnehmen oder Kopieren.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>„%1$@“ verwendet das Layout %2$@, das den Bildschirm nicht zeigt. Die Quelle oben wird verwendet, wenn Sie zu einem Layout mit Bildschirm wechseln.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>„%@“ kann nicht verwendet werden: Es ist kein Bild, das Quorvane lesen kann, oder die Datei ist beschädigt.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>„%@“ kann nicht verwendet werden: Die Datei lässt sich nicht lesen. Prüfe, ob sie noch vorhanden ist und ob du sie öffnen darfst.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>„%@“ in „%@“</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>„%@“ ist keine Quorvane-Vorlage.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>„screen.mov“ und „camera.mov“ fehlen im Ordner der Aufnahme. Lege sie dort wieder ab, um diese Aufnahme zu bearbeiten.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">“: seine Szenen, Einstellungen und Aufnahmen. Änderungen werden automatisch gespeichert.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 Min.</translation>
        </message>
    </context>
</TS>
