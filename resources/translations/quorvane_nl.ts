<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
            <translation> Klik voor Nieuw, Openen, Bewaren als en meer</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Tekeningen vervagen na %1$@ s.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · dit gebied wordt verzonden </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Bewaard om %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> in Pelmora-tegoed.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> in deze scène</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · aangepast</translation>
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
            <translation>%1$@ (botst met het wisselen van werkruimte op het bureaublad)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + niet-vastgelegde wijzigingen</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ kopie</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ geeft een nieuwe URL en sleutel voor elke livestream. Sleutels blijven in je sleutelbos.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Verloop %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ is verticaal</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Indeling %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ regels. Klik op een regel in de tijdlijn om de tekst te corrigeren. Exporteren kan ook een .srt-bestand schrijven.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ van %2$@ is beschadigd en kan niet worden vermeld: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ hiervan zijn in gebruik door een andere app. Probeer andere toetsen.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ op %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ toont alleen liggende video</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Lettertype %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · aparte sporen</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · verbinding verbroken</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · kon geen verbinding maken</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · klaar</translation>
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
            <translation>%1$@ — klik om te gebruiken, rechtsklik om te bewerken</translation>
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
                <numerusform>%1$lld van %2$lld project</numerusform>
                <numerusform>%1$lld van %2$lld projecten</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ bytes</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d min</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld regel. Klik er een aan op de tijdlijn om de tekst te verbeteren. De export kan ook een .srt-bestand schrijven.</numerusform>
                <numerusform>%lld regels. Klik er een aan op de tijdlijn om de tekst te verbeteren. De export kan ook een .srt-bestand schrijven.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld van deze sneltoetsen is in gebruik door een andere app. Kies andere toetsen in Instellingen → Sneltoetsen en automatisering.</numerusform>
                <numerusform>%lld van deze sneltoetsen zijn in gebruik door een andere app. Kies andere toetsen in Instellingen → Sneltoetsen en automatisering.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld van deze sneltoetsen is in gebruik door een andere app. Sluit de app die hem gebruikt en open Quorvane opnieuw.</numerusform>
                <numerusform>%lld van deze sneltoetsen zijn in gebruik door een andere app. Sluit de app die ze gebruikt en open Quorvane opnieuw.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld procent</numerusform>
                <numerusform>%lld procent</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld project</numerusform>
                <numerusform>%lld projecten</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld scène</numerusform>
                <numerusform>%lld scènes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld take</numerusform>
                <numerusform>%lld takes</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 min</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>Bij 0% blijft alleen de omlijning over — handig om iets op het scherm te omkaderen</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 byte</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 scène</translation>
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
            <translation>30 beelden per seconde: standaard voor presentaties en gesprekken</translation>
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
            <translation>60 beelden per seconde: vloeiendere beweging, grotere bestanden</translation>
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
            <translation>Een eenvoudige titelkaart met ‘Deel 2’, donkerblauw</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Een nieuwe opzet</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Een muzieknummer onder de video</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Een naam om dit verloop terug te vinden</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Een naam om deze overlay in de lijst terug te vinden</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>Het beeld van een telefoon kan bijgesneden zijn voordat het hier aankomt. Draai de telefoon een kwartslag voor een breder beeld.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Een afbeelding waarop het model voortbouwt: het videobeeld bij de afspeelkop, of een afbeelding die je eerder maakte (om die te wijzigen)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Een afbeelding om op de video te plaatsen</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Een voorinstelling bevat elke scène — indelingen, posities, overlays, scherminstellingen, scherm en camera — plus de instellingen voor uiterlijk en presentator. Een voorinstelling laden vervangt je scènes; wat je had wordt eerst automatisch bewaard.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Een bewaarde voorinstelling</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Een korte videoclip om op de video te plaatsen</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Een zachte overgang waarbij de extra kleuren vanuit de hoeken gloeien</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Een zachte whoosh-overgang</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Een geluidseffect of achtergrondgeluid</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Een voice-over die je tekst voorleest</translation>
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
            <translation>Over</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Over Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Accentkleur</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Toegankelijkheid</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Toegankelijkheid · optioneel</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Accounts</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Toevoegen</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Overlay toevoegen</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Scène toevoegen</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Voeg een PNG, JPEG, SVG of geanimeerde GIF toe aan deze scène.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Kleur toevoegen (maximaal 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Voeg een rechthoek, afgeronde rechthoek of ellips toe — handig voor markeringen en kaders.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Voeg een lichte vervaging toe tijdens het zoomen voor vloeiendere beweging</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Voeg een term toe, bijv. Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Voeg een tekstvak toe aan deze scène. Sleep het in het voorbeeld om het te plaatsen.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Voeg een titel en publiek toe en kopieer dan hieronder de Stream URL en Stream key.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Watermerk toevoegen…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Zoomblok toevoegen bij de afspeelkop (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Toevoegen bij de afspeelkop</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Voeg bovenop logo's, tekst of een herhalende video toe via het tabblad Overlays.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Eén minuut toevoegen</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Voeg accounts toe of verbind ze opnieuw in Drovik; ze verschijnen hier na Vernieuwen.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Vervanging toevoegen</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Voeg je Drovik-API-sleutel toe</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Voeg je Drovik-API-sleutel toe in Instellingen</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Voeg je Drovik-API-sleutel toe in Instellingen → Sociaal om je videoprojecten te zien.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Voeg je Drovik-API-sleutel toe om je Reelyard-projecten hier te zien.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Voeg je script toe in de inspector (Presentator → Teleprompter). Het scrolt hier terwijl je praat, vlak onder de camera.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Zoom toevoegen</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Toegevoegde geluiden</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Klik na een take op Plaatsen… ernaast (of in de Bibliotheek) om hem te uploaden, een bijschrift te schrijven, accounts te kiezen en meteen te plaatsen, in te plannen of als concept te bewaren.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Alles in hoofdletters</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Alle afbeeldingen</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Alle afbeeldingen (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Alle projecten</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Alle statussen</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Alle video's</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Toestaan</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Eenmalig toestaan</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Invoer volgen toestaan…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Links toestaan om de opname te starten, live te gaan of de camera aan te zetten?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Sta de camera-extensie toe zodat gespreksapps je canvas als webcam kunnen kiezen.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>Toegestaan</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>Toestaan…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Ook geluiden opnemen die op je computer spelen, zoals video's en app-meldingen</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Ondertitels ook als .srt bewaren</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>In deze scène ook geluiden verzenden die op je computer spelen, zoals video's en app-meldingen</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Altijd toestaan</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Altijd de donkere interface gebruiken</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Altijd de lichte interface gebruiken</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animatie</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Een ander programma verzendt naar de virtuele camera.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>Elke gewenste kleur achter het canvas</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Elke vorm</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Elke vorm die je intypt</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Iedereen kan de stream vinden en bekijken</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Uiterlijk</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Uiterlijk, taal en updates</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Gebied</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Drovik de definitieve video laten maken. Je moet eerst bevestigen</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Beeldverhouding van de geëxporteerde video</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>Op een tijdstip</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Mijn gezicht automatisch kadreren</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Automatisch zoomen</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>Automatisch zoomen en de cursor blijven werken binnen het bijgesneden gebied.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatisch</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Automatisch inzoomen waar je klikt en dan rustig weer uitzoomen</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Pauzekaart</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Pauzebericht</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Naar achteren</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Over een paar minuten terug</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Terug naar projecten</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Terug naar alle projecten (Escape)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Standaardwaarden herstellen</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Terug naar de eigen verhoudingen van de indeling</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Terug naar het oorspronkelijke uiterlijk van de ondertitels</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Terug naar begin</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Achtergrond</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Achtergrond: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Achtergrondvak</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Achtergrondpil</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Gebalanceerd</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Gebalanceerde zoombeweging</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Gedrag</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Beste</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>Beste volgt randen het nauwkeurigst, maar gebruikt meer van de GPU</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Bitrate</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Vervagen</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>De kamer achter je vervagen</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Vervaagt bij snel zoomen en pannen, zoals een echte camera.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Vet</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Rand</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Randkleur</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Onder</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>Midden onder</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>Linksonder</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>Rechtsonder</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Vak</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Vakkleur</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Dekking van het vak</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Huisstijl</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Huisstijlkleur voor naamkaartjes en andere overlays</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Helderheid</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Naar voren</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>De weggeknipte stopwoorden terugzetten</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>De weggeknipte stiltes terugzetten</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Blader door elke take die je hebt opgenomen</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Gebouwd op</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Ondertitels in de video branden</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Kabel</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Belapps zien Quorvane Camera niet meer, en de dienst start niet meer wanneer je inlogt. Je kunt hem op elk moment opnieuw installeren.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Rustige lo-fi beat voor een tutorial, zonder zang</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Camera en audio</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Camera en scherm verplaatst</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Camera en microfoon</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Grootte van de camerabubbel, als deel van de korte zijde van het beeld</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Camerabediening…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Camerahoogte</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Camera-uiterlijk</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Camera verplaatst</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Camera niet geïnstalleerd</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Camera </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Alleen camera</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Camerapositie</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>Cameraservice draait niet</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Camera-aandeel</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Camerazijde</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Cameragrootte</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Camera niet beschikbaar</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Camerabreedte</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Drovik niet bereikbaar</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Pelmora niet bereikbaar</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>YouTube niet bereikbaar: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Ondertitel</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Ondertitelstijl</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Ondertitels</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Een iPhone of iPad opnemen die met een USB-kabel is aangesloten</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Beeldschermen, vensters en systeemgeluid vastleggen.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>Het vastleggen loopt nog niet. Controleer de machtiging voor schermopname en je bron.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Het venster iPhone-synchronisatie vastleggen. Klikken verschijnen als aanrakingen</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Legt het venster iPhone-synchronisatie vast. Je bedient de telefoon met de muis, dus elke klik verschijnt als aanraking.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centreren</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Gecentreerd in beeld</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Achtergrond wijzigen</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Indeling wijzigen</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Overlaykleur wijzigen</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Scène wijzigen</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Instellingen wijzigen</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Canvas wijzigen</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Streaminstellingen wijzigen</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Gebied wijzigen…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Wijzigen met AI…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Platform, streamsleutel of account wijzigen</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Scène wijzigen</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>De indeling wijzigen van de scène onder de afspeelkop</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>De canvasvorm aanpassen aan %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>De kleuren, stijl en hoek van dit verloop wijzigen</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Wijzigen…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Opnieuw controleren</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Zoeken naar updates…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>De sleutel controleren en je sociale accounts laden</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Het token controleren en verbinden</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Controleer deze machtiging. Quorvane vertelt je wat je moet wijzigen als deze computer haar weigert</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Bekijk welke toestemmingen Quorvane op je computer heeft</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Camera wordt gecontroleerd…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">Zoeken naar updates is nog niet beschikbaar.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Kies een camera</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Kies een beeldscherm</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Kies een afbeelding voor achter het canvas</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Kies een video om in de scène af te spelen</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Kies een venster</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Kies een afbeelding, SVG of geanimeerde GIF</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Achtergrondafbeelding kiezen</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Kies formaat en resolutie en render de bewerkte video naar een MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Kies het platform, de streamsleutel en de kwaliteit</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Kies de regio die het dichtst bij je ligt en klik op Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Kies waar je naartoe streamt en verbind je account of sleutel</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Chromakey</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cirkel</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Klassiek — dia's en oudere beeldschermen</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Opschonen</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Stem opschonen</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Stem opschonen…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Filters wissen</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Zoekopdracht wissen</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>De zoekopdracht wissen</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Klik op een blok in de tijdlijn om het te bewerken. Sleep de randen om de timing te wijzigen. Sleep in de baan Knippen om een stuk te verwijderen.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Klikkleur</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Klik of sleep om de afspeelkop te verplaatsen</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Klikgrootte</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Klikstijl</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Klik om deze overlay te bewerken; sleep om hem te verplaatsen.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Klik om deze scène te bewerken. Sleep de randen om hem in te korten, of houd Alt ingedrukt en sleep de linkerrand om het begin van de scène te verplaatsen. Rechtsklik om de indeling te wijzigen</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Klik om deze zoom te bewerken. Sleep om hem te verplaatsen of sleep de randen om de timing te wijzigen</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Klik om te bewerken. Sleep in het voorbeeld om te verplaatsen.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Klik om de tekst van deze ondertitel te corrigeren. Sleep om te verplaatsen of sleep de randen om de timing te wijzigen</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Klik om een andere camera te kiezen voor ‘%1$@’. Elke scène kan een andere gebruiken</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Klik om een ander beeldscherm te kiezen</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Klik om een ander venster te kiezen</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Klik om af te spelen</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Klikken</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Klikken en beweging</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Klikken en toetsen worden gevolgd via XInput 2. Gebruik een X11-sessie waarvan de server dit aanbiedt.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Klikken, automatisch zoomen, cursor en toetsaanslagen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Instellen sluiten en naar de studio gaan (Return)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Instellen nu sluiten. Je kunt later machtigingen geven (Return)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Teleprompter sluiten</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>De speler sluiten</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Sluiten zonder wijzigingen</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Sluiten zonder het gebied te wijzigen (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Sluiten zonder te exporteren (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Sluiten zonder live te gaan (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Sluiten zonder te plaatsen (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Sluiten zonder bewaren</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Afstandsbediening inklappen</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Deze sectie inklappen</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Kleur</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Kleur %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Kleurintensiteit; 0% is zwart-wit</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Kleur van tekeningen gemaakt met Tekenen (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Kleur van het vak achter de tekst</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Kleur van de ondertiteltekst</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Kleur van de klikmarkering</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Kleur van de laseraanwijzer</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Kleur van de omlijning rond de letters</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Kleur van de omlijning rond het scherm</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Kleur van de timertekst</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Kleur van de woorden terwijl ze worden uitgesproken</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Kleuren</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>Kleuren gaan over in een lijn, onder de hoek die je kiest</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Opdracht om uit te voeren als je klaar bent</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Opdracht om uit te voeren als je begint met opnemen of in de lucht gaat</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Opdracht, bijv. notify-send "Off air"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Opdracht, bijv. notify-send "On air"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Voltooid</translation>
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
            <translation>Verbind eerst %1$@: log in of plak een streamsleutel</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Drovik verbinden</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Koppel Drovik om je takes op je sociale accounts te plaatsen of in te plannen</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Verbind eerst een platform: klik op Streamen om het in te stellen.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Sluit aan met een kabel, ontgrendel het toestel en tik op Vertrouw.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Verbind eerst je Drovik-account. Quorvane plaatst via de sociale accounts die je in Drovik hebt gekoppeld.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Verbind je Pelmora-account om afbeeldingen, videoclips, voice-overs en geluiden te maken met de AI-modellen ervan.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Koppel je Pelmora-account om de AI-modellen ervan in de editor te gebruiken</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Verbonden</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>Verbonden als %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Verbonden · %lld account</numerusform>
                <numerusform>Verbonden · %lld accounts</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Verbinding maken</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Verbinden met %1$@… Klik om te annuleren (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Verbinding maken…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Doorgaan</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Opname hervatten (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>De timer hervatten</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrast</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Kopieer hieronder de Primary Stream key.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Kopieer hieronder de Server URL en Stream key. Elke sleutel werkt voor één livestream.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Kopieer hieronder de Stream URL en Stream key. Ze verschijnen tot 1 uur voor een gepland evenement.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Adres kopiëren</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Kopieer de streamsleutel en plak hem hieronder.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Kopieer hieronder de streamsleutel. Zet ‘Use a persistent stream key’ aan om hem opnieuw te gebruiken.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>De hoeken, rand, bijsnijding en kleur van deze scène naar alle scènes kopiëren</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Hoek</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Hoekradius</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Hoeken</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Hoeken, rand, bijsnijding en kleur van het gedeelde scherm in deze scène</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correct</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Kon systeemgeluid niet vastleggen: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Kon niet vastleggen: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Kan niet naar updates zoeken</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Kon geen verbinding maken met de displayserver.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>Kon de map %@ niet aanmaken.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Kon de voorinstelling niet exporteren: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Kon de take niet afronden: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Kon niet live gaan: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Kon de plug-in niet installeren</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Kon dit project niet laden</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Kon je projecten niet laden</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>Kan %1$@ niet openen: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>Kon de voorinstelling ‘%@’ niet openen.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>Kon ‘%1$@’ niet openen</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Kon het bestand niet afspelen: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>Kon %1$@ niet plaatsen: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Kon het antwoord van Drovik niet lezen: de projectlijst is geen object.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Kon het antwoord van Drovik niet lezen: de tekst is geen JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Kon de voorinstelling niet hernoemen: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Kon het project niet hernoemen: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Kon de voorinstelling niet bewaren: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Kon het project niet bewaren: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Kon de opname niet starten: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Aftellen</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Aftellen van de lengte naar nul en daarna de overtijd tonen</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Optellen</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Optellen vanaf nul</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Crashrapporten</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Aanmaken</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Maak een live-evenement (of Nu live gaan) en kies ‘Externe streamingtool’.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Maak een video in Drovik en hij verschijnt hier, klaar om voor op te nemen en te bekijken.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Het project aanmaken en ernaar overschakelen. Het huidige project wordt eerst bewaard</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Bericht aanmaken…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Bijsnijden</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Inzoomen op het camerabeeld</translation>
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
            <translation>Cursor</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>Cursorgrootte</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Aangepast</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Aangepast (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>Aangepaste RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Aangepaste kleur</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Aangepaste vorm</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Aangepast…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Knip</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>Een egaal gekleurde achtergrond wegknippen, zoals een green screen, voor de strakste randen</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Direct in- en uitknippen bij het zoomen</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Zoveel van de onderkant afsnijden — handig om het paneel te verbergen</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Zoveel van de linkerkant van het vastgelegde scherm afsnijden</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Zoveel van de rechterkant van het vastgelegde scherm afsnijden</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Zoveel van de bovenkant afsnijden — handig om een bovenbalk te verbergen</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Jou uitknippen en de achtergrond achter je tonen</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Donker</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standaard</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Standaardverhoudingen</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Standaardstijl</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Scène verwijderen</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Ondertitel verwijderen</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Overlay verwijderen</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Deze overlay verwijderen</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Deze scène verwijderen</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Deze take verwijderen; hij gaat naar de prullenbak</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Zoom verwijderen</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Beschrijf wat je wilt</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Bestemming</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Lange pauzes vinden en wegknippen</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnose</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Alles dimmen behalve rond de cursor (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Richting van de overgang: 0° van links naar rechts, 90° van boven naar beneden</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Verbinding verbreken</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Je YouTube-account loskoppelen van Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Dit bericht sluiten</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Beeldscherm</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Ondertitels over de video tonen tijdens het bekijken</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>De sneltoetsen die je indrukte op het scherm tonen</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>De toetsen die je indrukt op het canvas tonen</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>Niet toestaan</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Gereed</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Klaar met bewerken</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Concept</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Conceptvideo</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Sleep een rechthoek op het beeldscherm om te kiezen wat er wordt verzonden</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Sleep over deze baan om een deel van de take weg te knippen</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Sleep de camera of het scherm in het voorbeeld om ze in deze scène te verplaatsen. Dubbelklik op een ervan om het terug te zetten.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Sleep de camera, het scherm of overlays in het voorbeeld om ze te plaatsen. Dubbelklik op een ervan om het terug te zetten.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Sleep om het te verzenden gebied te kiezen</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Sleep om de camera in deze scène te verplaatsen. Dubbelklik om hem terug te zetten.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Sleep om de camera te verplaatsen. Dubbelklik om hem terug te zetten.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Sleep om het scherm in deze scène te verplaatsen. Dubbelklik om het terug te zetten.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Sleep om het scherm te verplaatsen. Dubbelklik om het terug te zetten.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Sleep om het formaat te wijzigen.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Tekenen</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Tekenen en laser</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Een gestippeld kader rond het gebied op je scherm tekenen zodat je weet wat kijkers zien. Kijkers zien het nooit</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Een afgerond vak achter de tekst tekenen zodat hij op elke achtergrond leesbaar is</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Een iPhone-rand rond het telefoonscherm tekenen</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Een omlijning rond de letters tekenen</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Ondertitels permanent in de videobeelden tekenen</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Boven de andere overlays tekenen</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Boven de overlay ervoor tekenen</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Onder de andere overlays tekenen</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Onder de overlay erachter tekenen</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Tekenen op scherm</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Tekenen op scherm</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Tekenen op scherm (Ctrl+Shift+D). Esc om te stoppen, C om te wissen.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>De muisaanwijzer in de video tekenen</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>De muisaanwijzer op het canvas tekenen</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Tekenen</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Tekenen op scherm is nog niet beschikbaar.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Tekenen op het scherm vraagt een X11-sessie, en deze bureaubladsessie is er geen.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>Tekeningen verdwijnen zo lang nadat je ze maakt. Nooit = ze blijven tot je ze wist of stopt met tekenen</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Een zachte schaduw onder het scherm zodat het loskomt van de achtergrond</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik-API-sleutel (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik kon dat project of die scène niet vinden.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik-standaard</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik accepteerde het beeldmateriaal voor deze scène niet.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik accepteerde de link naar het beeldmateriaal niet.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik accepteerde je API-sleutel niet</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik gaf dit project of deze scène een id die deze app niet kan gebruiken.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik heeft de definitieve video nog niet af. Dit is het nieuwste concept.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik is deze video nog aan het maken.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik wacht op meer input van je</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik wacht op je opname</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik gaf een project terug dat deze app niet kan lezen.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik gaf een onverwachte projectlijst terug.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik gaat dit project nu verwerken. Dit kan Drovik-tegoed kosten.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliceren</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Scène dupliceren</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Duur</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Elke take houdt scherm, camera en audio als aparte sporen, zodat je later opnieuw kunt monteren.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Zachtheid van de rand</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Overlay bewerken</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Het in de tijdlijn geselecteerde blok bewerken</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>‘%1$@’ bewerken…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Bewerken…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellips</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Lege ruimte rond het beeld zodat gespreksapps het niet bijsnijden</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Lege ruimte aan de linker- en rechterrand</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Lege ruimte aan de boven- en onderrand</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>De livestream beëindigen (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>De cursor vergroten zodat kijkers hem kunnen volgen</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Alles wissen wat je hebt getekend (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Ctrl+Shift+D of rechtsklik om te stoppen</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, rechtsklik of Gereed om de laser te stoppen</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Elke scène</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Afstandsbediening uitklappen</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Deze sectie uitklappen</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Uitleggen hoe Quorvane toestemming krijgt om het scherm op dit bureaublad op te nemen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporteren</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Huidige opzet exporteren…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>Geëxporteerde voorinstellingen bevatten geen apparaten, dus ze werken op elke computer. Afbeeldingen en video's in overlays zijn gekoppeld via hun bestandslocatie.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Geëxporteerd: ‘%1$@’</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@” is geëxporteerd, maar is onvolledig.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Mislukt</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Snel</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Bestanden</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Vulling</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Vulkleur</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Dekking van de vulling</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Stopwoorden</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Projecten filteren op naam</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Vensters filteren op app of titel</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Definitieve video</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Projecten zoeken op naam of status</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Takes zoeken op naam, project of de woorden in hun ondertitels</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Rond het inloggen bij Pelmora af in je browser…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Geschikt maken voor gespreksapps</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Het canvas geschikt maken voor gespreksapps: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>De woorden van deze ondertitelregel corrigeren</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Vast gebied</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>De camera horizontaal spiegelen, zoals in een spiegel</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Focus X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Focus Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Focus bij live gaan</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Cursor volgen</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Lettergrootte van het script in de teleprompter</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Beeldmateriaal</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Beeldmateriaal naar</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Voor een teleprompter met bundelsplitser.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Voor je gezicht op het canvas</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Voor je stem</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>De Drovik-API-sleutel op deze computer vergeten</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Het Pelmora-token op deze computer vergeten (trek het in via Pelmora → Settings → MCP om het overal uit te schakelen)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formaat</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Kader</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Beeldsnelheid</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Kadrering</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Kadrering voor gespreksapps</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Kadrering, achtergrond, cursor en camera-uiterlijk voor de hele take</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Naar voren</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Volledig beeld</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Tussenruimte</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Genereren</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Ondertitels genereren uit je spraak en ze bewerken</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Ondertitels genereren</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Zacht</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Geef een opdracht met argumenten, zoals een opdracht die Niet storen aanzet. Quorvane start hem direct, zonder shell; zet dubbele aanhalingstekens rond een woord met spaties.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Alle scènes van deze take dezelfde camera, scherm, opvulling en posities geven als deze</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Deze scène een nieuwe naam geven</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Deze take een naam geven</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>De cursor vloeiend tussen posities laten glijden in plaats van te trillen</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Algemene sneltoetsen, Focus en Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Live gaan</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Live gaan op %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Live gaan op %1$@ (Ctrl+Shift+L). Rechtsklik voor streaminstellingen</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>In de lucht gaan als een gespreksapp de camera opent</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Goede randen, gelijk met elk beeld</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google heeft geen toegang tot YouTube verleend.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google gaf geen inlogcode terug.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>De inlogdienst van Google antwoordde niet zoals verwacht. Probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Verloop</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Verloop %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Verlopen</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Geef %1$@ toegang. Toont wat je op deze computer moet wijzigen</translation>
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
            <translation>Gehoord</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Zwaardere letters</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Zwaar</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hoogte</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Hoogte als deel van het beeld</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Hoogtedeel van de verhouding, bijv. 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Verbergen</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>%1$@ verbergen</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Watermerken verbergen</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Gewoon typen verbergen; combinaties met Ctrl, Meta en Alt, pijltjes en Return tonen.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Teleprompter-venster verbergen</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>De teleprompter verbergen. Kijkers zien hem hoe dan ook nooit</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Deze overlay verbergen</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Een hogere bitrate ziet er scherper uit, maar vraagt een snellere uploadverbinding</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Markering</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Klikken markeren</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Markeerkleur</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Markeerkleur voor linkerklikken</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Markeerkleur voor rechterklikken</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Houd %1$@ ingedrukt en sleep om iets aan te wijzen — de lijn vervaagt vanzelf. Werkt ook in andere apps.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Houd Alt ingedrukt om in te zoomen waar de cursor is. Vereist toestemming om invoer te volgen.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Houd deze toetsen ingedrukt en sleep om in elke app met de laser te tekenen. Laat los om te stoppen</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Houd deze toetsen ingedrukt en druk op 1–9 om naar die scène te wisselen — vanuit elke app, tijdens opnemen, streamen of presenteren. Meta alleen botst met de werkruimtesneltoetsen van het bureaublad.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Zoom vasthouden</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Zoom op cursor vasthouden  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontaal</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Horizontale positie waarop de vaste zoom centreert</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Hoe groot de camerabubbel over het scherm is</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Hoe groot de ondertiteltekst is</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Hoeveel een tint van de sleutelkleur mag afwijken en toch verwijderd wordt. Verhoog bij ongelijke belichting.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Hoe ver automatisch zoomen het scherm vergroot</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Hoe ver deze zoom het scherm vergroot</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Hoe snel het script scrolt</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Hoe geleidelijk de rand vervaagt, voor haar en bewegingsonscherpte</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Hoe geleidelijk je omtrek overgaat in de achtergrond</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Hoe hoog de ondertitels staan, gemeten vanaf de onderkant van de video</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Hoe groot de klikmarkering verschijnt</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Hoe lang elke klikmarkering zichtbaar blijft</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Hoe lang elke laserlijn blijft voordat hij vervaagt</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Hoe lang scène- en zoomovergangen duren</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Hoe lang scènewissels en indelingswijzigingen animeren</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Hoe lang het resultaat moet zijn; sommige modellen kiezen zelf een lengte</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Hoe lang de timer loopt. Wijzigingen gelden de volgende keer dat je hem start of herstart</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Hoe luid de video speelt</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Hoe luid dit geluid is ten opzichte van je stem</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Hoeveel beelden per seconde de camera verzendt</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Hoeveel pixels de camera verzendt. Meer is scherper, en meer werk voor je computer</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Hoe muisklikken in de video worden gemarkeerd</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Hoe muisklikken op het canvas worden gemarkeerd</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Hoeveel van de beeldhoogte de camera vult</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Hoeveel van de beeldhoogte het scherm vult</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Hoeveel van de beeldbreedte de camera vult</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Hoeveel van de beeldbreedte het scherm vult</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Hoeveel van de hoogte de camera inneemt; het scherm krijgt de rest</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Hoeveel van de breedte de camera inneemt; het scherm krijgt de rest</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Hoe rond de hoeken van het scherm zijn</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Hoe rond de hoeken van het gedeelde scherm zijn</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Hoe doorzichtig de overlay is</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Hoe dekkend het vak is</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Hoe dekkend de omlijning is</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Hoe sterk de kamer achter je wordt vervaagd</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Hoe aanrakingen op een gesynchroniseerde iPhone worden gemarkeerd</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Hoe aanrakingen op de iPhone worden gemarkeerd</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Hoe de ondertitel je stem volgt</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Hoe het canvas in het camerabeeld past dat gespreksapps verwachten</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Hoe de tijd wordt geschreven</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Hoe dik de letters zijn</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Schermopname toestaan: zo werkt het</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Hoe breed een ondertitel mag worden voordat hij naar een nieuwe regel gaat</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Als het scherm niet gelezen kan worden, heeft Quorvane een X11-sessie nodig.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Afbeelding</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Afbeelding / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Afbeelding of GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Afbeeldingen, clips, voice-overs en geluiden van Pelmora komen hier.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importeren…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Kies in Live Producer Streaming software.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>Voeg in TikTok LIVE Producer een titel en categorie toe en kies dan Save &amp; Go LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>Kies in YouTube Studio Maken → Live gaan → Stream.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>In elke gespreksapp</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>Bezig</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>Open in de editor het tabblad AI: beschrijf wat je wilt, kies een model (of laat Pelmora kiezen) en begin eventueel bij het beeld bij de afspeelkop. Afbeeldingen en videoclips worden bij de afspeelkop op de scène geplaatst; voice-overs en geluiden beginnen bij de afspeelkop.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>Open in je Creator Dashboard Settings → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Geluid van deze computer meenemen</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Het contrast van de camera verhogen of verzachten</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Inspringing</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installeren</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Camera installeren</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Installeer OpenDeck, dat Stream Deck-plug-ins op Linux draait, open het één keer en probeer het dan opnieuw.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Stream Deck-plug-in installeren</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>De Quorvane-plug-in in de Stream Deck-app installeren</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Installeer de Stream Deck-app van Elgato en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Installeer de camera-extensie en stel in hoe belapps je canvas zien</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Installeer de camera-extensie. Quorvane vertelt je wat deze computer daarvoor nodig heeft</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Camera wordt geïnstalleerd…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">Het installeren van de plug-in is hier niet beschikbaar.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Installeren…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Het begint bij de afspeelkop en speelt samen met je stem.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Het wordt bij de afspeelkop op de scène geplaatst. Sleep het bij de Overlays van het voorbeeld om het te verplaatsen, of splits de scène om het korter te tonen.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Deze scène samenvoegen met de vorige</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Terug naar het begin van het script</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaoke</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Huidige behouden</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Bovenop elke scène houden, als een watermerk</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Alleen op de scène op het canvas houden</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Houd dat tabblad open en druk daar op Go live zodra Quorvane streamt.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Het gebied een vaste vorm geven. ‘Gelijk aan canvas’ vult het canvas zonder balken</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Het canvas ingezoomd houden op de cursor tot je het uitzet (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Dit verloop in je lijst bewaren en achter het canvas gebruiken</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Houdt je gecentreerd en op maat terwijl je beweegt.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Sleutelkleur</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Sneltoetsen</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Toetsen die je samen met een cijfer ingedrukt houdt om van scène te wisselen</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Toetsaanslagen</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Taal die in de take wordt gesproken, gebruikt voor spraakherkenning</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Webcam van laptop</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Groot</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Laseraanwijzer</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Laser vervaagt</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Lasertoets</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Laseraanwijzer: sleep om gloeiende lijnen te tekenen die vervagen. Esc om te stoppen</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Laseraanwijzer: sleep om gloeiende lijnen te tekenen die vervagen. Of houd op elk moment %@ ingedrukt en sleep</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>Laatste resultaat kostte </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Indeling</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Indeling, posities, achtergrond en beweging van de scène op het canvas</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>Indeling, scherm, camera en audio van elke scène staan in de tabbladen rechts.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Meer informatie</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Laat leeg om terug te gaan naar het nummer.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Linkerklik</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Links/rechts</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Lengte</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Lens en zoom</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Quorvane toetsaanslagen en de Alt-toets laten zien</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Links laten opnemen, live gaan en de camera aanzetten zonder te vragen</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Laat automatisch zoomen reageren op typen en op Alt ingedrukt houden om te zoomen.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Bibliotheek</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Het gedeelde scherm lichter of donkerder maken</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Het lichtst voor de computer; randen zijn ruwer</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Regelbreedte</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Lineair</translation>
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
            <translation>Huidig invoerniveau van je microfoon. Kies een andere microfoon in de audio-instellingen van de inspector</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>Livestreamen is nog niet ingeschakeld op dit YouTube-kanaal. Zet het aan in YouTube Studio (dit kan 24 uur duren).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Live met Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Laden</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Voorinstelling laden</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Laad een .qvPreset-bestand. Je huidige opzet wordt eerst automatisch bewaard.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>De virtuele camera laden en de service ervan starten; het bureaublad vraagt één keer om je wachtwoord</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Je accounts opnieuw laden uit Drovik</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Je gekoppelde sociale accounts opnieuw laden uit Drovik</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>‘%@’ laden?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Projecten worden geladen</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Projecten worden geladen…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Lokaal project: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Logo's en watermerken zijn nu overlays, dus je kunt ze overal naartoe slepen en SVG- of GIF-bestanden gebruiken.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Langste eerst</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Uiterlijk</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Opnieuw zoeken naar nieuw aangesloten camera's</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Opnieuw zoeken naar de virtuele camera</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Herhalen</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Animatie herhalen</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Luidheid van geluiden van je computer in de export</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Luidheid van je stem in de export</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · bewaard in %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Gemaakt voor deze take</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Een kopie van deze overlay maken</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Een kopie van deze scène maken</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Kleuren levendiger of gedempter maken</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Maak afbeeldingen, videoclips, voice-overs en geluiden met je Pelmora-account</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Vorm: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Maken met Pelmora; dit gebruikt je Pelmora-tegoed</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Camerabubbel: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Camerabubbel: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Maak de camerabubbel rond</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Maak de camerabubbel rond in deze scène</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Maak de camerabubbel een afgerond vierkant</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Maak de camerabubbel een afgerond vierkant in deze scène</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Maak de camerabubbel vierkant</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Maak de camerabubbel vierkant in deze scène</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Het camerabeeld lichter of donkerder maken</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Maken met Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Je eigen verloop maken</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Voorinstellingen beheren…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Marge</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Gelijk aan canvas</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Het lichte of donkere uiterlijk van het bureaublad volgen</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Ik en het publiek</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Medium</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom en Teams snijden je camera vaak bij om hun tegels te vullen. Houd het beeld in een 4:3-veilig midden of voeg marges toe (samen, of links/rechts en boven/onder apart) zodat er niets belangrijks wegvalt. Kijkers zien een zachte vervaging waar de bijsnijding zou vallen.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Vergadertimer</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Samenvoegen met vorige</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Mesh</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Bericht</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microfoon</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Microfoonniveau</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Microfoon gedempt</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Microfoon die in deze scène wordt gebruikt. Elke scène kan een andere gebruiken</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Min. zoom</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Alleen minuten</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Spiegelen</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Tekst spiegelen</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Synchronisatie</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Model</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Monospace</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Meer</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Meer acties voor deze take</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Meer opties in Instellingen</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Meer of minder verschil tussen licht en donker</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Beweging</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Bewegingsonscherpte</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Omlaag</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Overlay verplaatsen</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Scène verplaatsen</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Omhoog</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Beweeg eroverheen om de take te bekijken; klik om hem af te spelen</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Verplaatsen op canvas</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Het ingezoomde beeld naar links of rechts verschuiven</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Het ingezoomde beeld omhoog of omlaag verschuiven</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Deze scène hoger in de lijst zetten</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Deze scène lager in de lijst zetten</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Deze take naar de prullenbak verplaatsen?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Naar prullenbak</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Naar prullenbak…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Naar afspeelkop</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Muziek</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Dempen</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Microfoon dempen in deze scène</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Gedempt in deze scène</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Naamkaartje</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Naamkaartje, teleprompter en vergadertimer</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Naam voor een nieuwe voorinstelling van je huidige scènes en instellingen</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Namen en termen die de herkenner moet verwachten, zoals merken of personen. Geldt voor nieuwe transcripties: genereer de ondertitels opnieuw om bestaande bij te werken.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Vereist LIVE-toegang met een streamsleutel (meestal 1.000+ volgers; niet in elke regio).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nooit</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Nieuw project</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Nieuw project…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Nieuwe scène</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Nieuw verloop</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Nieuwe naam voor de scène</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Nieuwe scène</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Nieuwe scène, als kopie van de scène op het canvas</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Nieuwste eerst</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Nieuws</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Nieuws van het Quorvane-team</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Volgende vrije tijdslot</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Volgende scène (pijl-rechts)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Volgende stappen</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Volgende: take %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Nog geen Reelyard-projecten</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Geen accounts gevonden. Verbind sociale accounts in Drovik en vernieuw dan.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Nog geen gebied gekozen</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Geen camera gevonden</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Geen camera gevonden.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Geen camera's gevonden. Sluit er een aan en vernieuw dan.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Geen beeldschermen gevonden. Controleer de machtiging voor schermopname.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Geen bestand</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>Vanaf deze computer kan geen iPhone of iPad worden verzonden: hij heeft geen iPhone-synchronisatie en vindt geen telefoon via een kabel. Kies Beeldscherm, Venster of Gebied om een scherm te verzenden.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>Vanaf deze computer kan geen iPhone of iPad worden verzonden: hij heeft geen iPhone-synchronisatie en vindt geen telefoon via een kabel. Het scherm dat je eerder koos wordt nog steeds verzonden.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Geen microfoon</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Geen microfoon gevonden</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Geen microfoon gevonden.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Geen enkel beeld van het bestand kan worden gedecodeerd.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Nog geen voorinstellingen. Geef je huidige opzet hierboven een naam en bewaar hem.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Nog geen voorvertoning</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Geen programma op deze computer kan dit openen. Installeer xdg-utils (en een bestandsbeheerder of webbrowser) en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Geen projecten gevonden.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Nog geen bewaarde voorinstellingen — bewaar er eerst een vanuit de scènelijst.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Geen geluidsserver accepteert Quorvane. Start PulseAudio of PipeWire (systemctl --user start pipewire-pulse) en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Nog geen takes of exports in het gekoppelde project.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Nog geen takes of exports in het lokale project van dit project.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Nog geen takes</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Er is nog geen video gerenderd.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>Er is geen webbrowser geopend op deze computer. Kopieer dit adres naar een browser om in te loggen:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Geen vensters gevonden.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Geen vensters die overeenkomen met ‘%1$@’.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Geen</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Niets gevonden</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Nog niet verbonden</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Onvoldoende Drovik-tegoed om de nabewerking te starten.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Niet ingelogd</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Niets</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Geen resultaten</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>Nog niets in deze scène. Voeg hierboven tekst, een vorm, een afbeelding, een GIF of een video toe.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>IN DE LUCHT</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Uit</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Oudste eerst</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>Onder X11 mag elk programma het scherm opnemen; er is geen machtiging te geven. Als vastleggen niet start, controleer dan of Quorvane draait op het bureaublad dat je presenteert.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>In de lucht</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>Klik op instagram.com op Maken → Live (vereist een professioneel account).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Staat aan zodra je bij een link ‘Altijd toestaan’ kiest. Zet het uit om het weer gevraagd te krijgen.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Aan: blijft bovenop elke scène, als een watermerk. Uit: hoort alleen bij deze scène.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Eén canvas. Elke combinatie, tegelijk.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Alleen een zachte schaduw onder de tekst</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Alleen ik</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>Alleen ik houdt de timer buiten opnames en streams. Ik en het publiek tekent hem op het canvas</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Alleen op deze scène</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Alleen mensen met de link kunnen kijken</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Alleen naar rtmp://- en rtmps://-serveradressen kan worden gestreamd.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Alleen webadressen (http of https) kunnen worden geopend.</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Alleen jij kunt de stream bekijken</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Dekking</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Openen</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>%1$@ openen in de editor</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>%1$@ openen in je browser om de stream-URL en sleutel te kopiëren</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Drovik openen</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Drovik-instellingen openen</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Drovik openen om een API-sleutel te maken</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Instagram openen</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>LinkedIn Live openen</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Live Producer openen</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Pelmora openen om een token te maken</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Project openen</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Project openen…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Recent geopend</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Opnamemap openen</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Reelyard openen in browser</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Reelyard openen in browser</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Reelyard openen op de Drovik-website</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Instellingen openen (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Sociale instellingen openen…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>TikTok LIVE Producer openen</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Twitch-dashboard openen</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>YouTube Studio openen</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Een Quorvane-project openen voor dit Drovik-project, het script laden en naar de studio gaan</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>iPhone-synchronisatie openen</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Openen in browser</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Openen in standaardspeler</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Openen in Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Livepagina openen</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Opnamemap openen</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>De Drovik-website openen</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>De map met crash- en diagnoselogboeken openen</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>De opnamemap openen in bestandsbeheer</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Het videobestand openen in je webbrowser</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Dit project openen</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Dit project openen op de Drovik-website op %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Het lokale project van dit project openen, het script in de teleprompter zetten en naar de studio gaan</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Deze take openen in de editor</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Deze take openen in de editor om in te korten, te zoomen en te ondertitelen</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Je livestream openen in de browser</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>%1$@ wordt geopend…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Opent %@ in je browser</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Opent Pelmora in je browser om in te loggen en Quorvane toe te staan</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Opent de tokeninstellingen van Pelmora in je browser</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Opent het project</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Optioneel: klikken, toetsaanslagen, Alt-zoom, Esc tijdens het tekenen</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Of start alles met links zoals quorvane://record, /scene/2, /draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Volgorde van de takes</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Origineel</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Omlijning</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Rand rond het scherm; 0 = geen</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Omlijningskleur</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Omlijningsbreedte</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Uitvoerresolutie. 4K duurt langer en geeft grotere bestanden</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Uitvoer</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Overlaytekst</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Overlays</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>GEPAUZEERD</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Opvulling</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Een streamsleutel uit YouTube Studio plakken in plaats van in te loggen</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Plak een token dat je hebt gemaakt in Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Plakken uit %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Plakken van het klembord. URL's gaan naar Stream-URL, al het andere naar de sleutel</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Plak de API-sleutel uit Drovik → Account → API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Plak de server-URL en streamsleutel van je platform of mediaserver.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Plak het token uit Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pauzeren</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Opname pauzeren</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Afspelen pauzeren (Space)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Opname pauzeren zonder de take te beëindigen (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Het script pauzeren (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>De timer pauzeren</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Gepauzeerd</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora-token (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Pen</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Pen vervaagt</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Prestatie-overlay</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Prestatie-overlay</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Toestemmingen</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Telefoonrand</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Kies een logo of afbeelding (PNG, SVG…) die de hele opname of stream bovenop elke scène blijft.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Kies een logo dat bovenop elke scène blijft. Bewerk het in het tabblad Overlays.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Kies een platform</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Kies een platform en stel de streamkwaliteit in</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Kies eerst een project</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Kies eerst een take of een export</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Kies een take om te bewerken</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Uit camera kiezen</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Kies hem één keer. Wat er op je canvas staat — scherm, camera, zooms, scènewissels — is wat het gesprek ziet, zonder stap voor scherm delen.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Beeldvorm</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Opnieuw op de take plaatsen, bij de afspeelkop</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Dit resultaat plaatsen, wijzigen of verwijderen</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Effen #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Effen kleur</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Afspelen (Space)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Afspelen / pauzeren  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Een videobestand (MOV, MP4…) in deze scène afspelen. Het speelt zolang de scène op het canvas staat.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Vanaf begin afspelen</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Afspelen in gesprek</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Afspelen of pauzeren (Space)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>De GIF steeds opnieuw afspelen; uit stopt bij het laatste beeld</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>De bewerkte take afspelen (Space)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Deze take via de virtuele camera afspelen, alsof je live bent</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>%1$@ wordt afgespeeld in het gesprek</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Voor het afspelen van de montage is de speler van de editor nodig, die deze build nog niet heeft; verplaats de afspeelkop om een beeld te zien</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Speelt de oorspronkelijke take af via de virtuele camera</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Plug-in</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Aanwijzer</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Positie</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Plaatsen om</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Nu plaatsen</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Nu plaatsen…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Plaatsen op %1$@ op %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Nu op %lld account plaatsen?</numerusform>
                <numerusform>Nu op %lld accounts plaatsen?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Op sociale media plaatsen…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Op sociale media plaatsen</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Plaatsen</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Plaatsen…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Presentator</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Voorinstelling</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Naam van voorinstelling</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Voorinstellingen</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Voorinstellingen en diagnose</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Voorinstellingen (*.qvPreset);;Alle bestanden (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Voorinstellingen: bewaar al je scènes en instellingen, of laad een bewaarde set</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Voorbeelden zijn stilstaande beelden die worden gemaakt als je deze lijst opent.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Vorige</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Vorige scène (pijl-links)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Privé</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programma</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Programmavoorbeeld</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Project</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Projectnaam</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Project ‘</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Project ‘%1$@’: de scènes, instellingen en takes. Wijzigingen worden vanzelf bewaard.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Project: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projecten</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Prompter</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Openbaar</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Publiceren op een datum en tijd die je kiest</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Meteen publiceren op de gekozen accounts</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Puls</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Zet het in het volgende vrije tijdslot van elk account dat in Drovik is ingesteld</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>In het midden van het beeld zetten</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>De camera en het scherm terugzetten waar de indeling ze plaatst</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>De camera en het scherm terugzetten waar de indeling ze in deze scène plaatst</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>De voice-overtekst van elke scène in de teleprompter zetten</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>De tekst op een vak zetten</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>De timer op een donkere, afgeronde achtergrond zetten zodat hij leesbaar blijft</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Het script van dit project in de teleprompter zetten</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Zet jezelf op het canvas, met helder geluid.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Kwaliteit</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>In de wachtrij</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Snelle, krachtige zoombeweging</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Afsluiten</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quorvane afsluiten</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quorvane afsluiten. Het instellen gaat de volgende keer verder waar het was gebleven (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quorvane afsluiten?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Quorvane afsluiten en opnieuw openen in de nieuwe taal</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Sluit de Stream Deck-app af en open hem opnieuw. Je vindt de Quorvane-acties in de lijst.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ is beschikbaar</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane-camera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane kon niet opnieuw worden gestart. Sluit het af en open het zelf.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane maakt de uitzending aan en die gaat live zodra er video binnenkomt. Hij eindigt als je stopt.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>Quorvane is de vorige keer onverwacht gestopt. Er is een crashverslag bewaard in %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane volgt de taal van je systeem, tenzij je hier een taal kiest. De wijziging geldt wanneer de app opnieuw wordt geopend.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane is bijgewerkt</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane gebruikt deze alleen terwijl het open is. Er verlaat niets deze computer, tenzij je streamt.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane leest het scherm via X11. Log uit en kies een X11-sessie (Xorg) op het inlogscherm.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane is gestart met de standaardinstellingen: %@ is geen instellingenbestand. Het is gelaten zoals het is en wijzigingen die je nu maakt worden niet bewaard.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane stopte tijdens het opnemen van %@. De take is hersteld voor zover hij was geschreven en staat bij de takes van het project.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane gebruikt Drovik om te plaatsen op de sociale accounts die je daar hebt gekoppeld (YouTube, Instagram, TikTok, LinkedIn, X en meer). Maak een API-sleutel in Drovik onder Account → API Keys. De sleutel wordt in je sleutelbos bewaard.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane gebruikt de AI-modellen van je Pelmora-account om afbeeldingen, videoclips, voice-overs en geluiden voor je takes te maken. Genereren gebruikt je Pelmora-tegoed. Inloggen maakt een token voor Quorvane dat je kunt bekijken en intrekken in Pelmora → Settings → MCP; het wordt in je sleutelbos bewaard.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radiaal</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>Verhoog als delen van de kamer (een hoofdsteun, een lamp) met je in beeld blijven</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Verhoudingen tussen 1:4 en 4:1. De korte zijde houdt je instelling 1080p of 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>De achtergrondkleur aflezen uit de bovenhoeken van het camerabeeld</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Klaar</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Aanbevolen</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>Aanbevolen volgt de gepubliceerde limieten van elk platform.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Verbind dit account opnieuw in Drovik om erop te plaatsen</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Opnemen</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Opnemen / stoppen</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Neem eerst een take op in de Studio.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Opnemen voor dit project</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Neem op voor dit project om er een Quorvane-project aan te koppelen. De takes en exports daarvan verschijnen hier.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Neem op voor dit project om de takes hier te zien.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>Opnemen in 1080p: uitstekende kwaliteit, kleinere bestanden</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>Opnemen in 4K: het scherpst, maar grotere bestanden en meer werk voor je computer</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Systeemgeluid opnemen</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Opname</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>Opnemen werkt nu. De virtuele camera heeft stap 3 nodig.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Opnames worden bewaard in %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>De laatst ongedaan gemaakte bewerking opnieuw uitvoeren (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Vernieuwen</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Accounts vernieuwen</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Bronnen vernieuwen</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Ondertitels opnieuw genereren</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Genereer de ondertitels opnieuw om de animatie per woord te timen; tot die tijd lopen de woorden in gelijk tempo.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normaal</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Je Reelyard-projecten opnieuw laden uit Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Afstandsbediening</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Camera verwijderen</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Overlay verwijderen</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Alle marges verwijderen</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Stopwoorden verwijderen</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Stiltes verwijderen</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Stiltes en stopwoorden verwijderen en de audio in balans brengen</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Geluid verwijderen</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Virtuele camera verwijderen?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Deze ondertitelregel verwijderen (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Deze knip verwijderen zodat het stuk weer speelt</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Deze overlay verwijderen</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Deze vervanging verwijderen</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Deze term verwijderen</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Dit zoomblok verwijderen (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Hernoemen</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Project hernoemen</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Scène hernoemen</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Voorinstelling hernoemen</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Scène hernoemen</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Take hernoemen</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Het project en de map met takes hernoemen</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Deze voorinstelling hernoemen, bijwerken, tonen of verwijderen</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Hernoemen…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>De MP4 renderen naar de map Exports van het project (Return)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>Voor renderen is de exporter van de editor nodig, die deze build nog niet heeft</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Nu opnieuw openen</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Open Quorvane opnieuw om de taal te wijzigen.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Vervangen</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Het teleprompterscript vervangen?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">De teleprompter-tekst vervangen?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Je scènes en uiterlijk vervangen door deze voorinstelling (je huidige opzet wordt eerst automatisch bewaard)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Vervangingen</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Vervangen…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Herstellen</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Posities van camera en scherm herstellen</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Posities herstellen</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Formaat van overlay wijzigen</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolutie</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Resolutie, framesnelheid, audio en waar takes worden bewaard</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Herstarten</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>De video vanaf het begin herstarten</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Terugzetten</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Dit stuk terugzetten</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Hervatten</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Opname hervatten</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>De voorbeelden opnieuw maken en zoeken naar nieuwe beeldschermen, vensters en apparaten</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>De bewaarde take tonen in bestandsbeheer</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Het videobestand tonen in bestandsbeheer</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Rechterklik</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Ring</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Rimpeling</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotatie</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Afgerond</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Afronding van de vakhoeken</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Afronding van de hoeken van het camerapaneel</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Afronding van de hoeken van de camera</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Afronding van de hoeken</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Rommelfilter, presence-boost, noise gate en milde compressie.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Actief</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S splitst · Z voegt een zoom toe · Backspace verwijdert · Space speelt af</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>STREAMEN</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Veilig midden (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Zelfde als deze computer</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Zelfde microfoon, demping en computergeluid in alle scènes (elke scène houdt een eigen scherm en camera)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Gelijk aan alle randen</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Schreefloos</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Verzadiging</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Bewaren</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Project bewaren</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Project bewaren als</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Project bewaren als…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Scènes bewaren als voorinstelling…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Alle scènes en het uiterlijk bewaren in een .qvPreset-bestand dat je kunt delen of als reservekopie kunt bewaren</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Al je scènes en instellingen bewaren als voorinstelling met deze naam</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Bewaren en gebruiken</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Als concept bewaren</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Huidige bewaren</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Concept bewaren</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Voorinstelling bewaren</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Het huidige project bewaren en ‘%1’ openen</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Deze scènes en instellingen bewaren als nieuw project en ernaar overschakelen</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Voorinstellingen van je scènes bewaren, laden en delen; merkkleur en diagnose</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Bewaard %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Als concept bewaard in Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Bewaard in je sleutelbos, dus de volgende keer is het één klik.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Bewaarde voorinstellingen</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Bewaard in</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Bewaart elke scène met indeling, overlays, scherm en camera, plus de instellingen voor uiterlijk.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Bezig met bewaren</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Take wordt bewaard…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Laatste take wordt bewaard…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Take wordt bewaard…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Scène %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Scène %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Scènetoetsen</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Scène-indeling</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>Scènewissels en indelingswijzigingen animeren gedurende deze tijd.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Scènewissels, verplaatsingen, zooms en klikken worden met elke take bewaard</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Scènewissels, zooms en klikken uit de live-take worden bewerkbare blokken.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Scènes</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Scènes 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Scènes: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Inplannen</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>Inplannen voor %1$@?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Inplannen in het volgende vrije tijdslot van elk account?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Ingepland voor %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Ingepland in het volgende vrije tijdslot.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Inplannen…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Scherm</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Scherm + camera</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Schermopname</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>Schermopname vereist een X11-sessie. Wayland-sessies worden nog niet ondersteund: log in met een X11-sessie en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Schermopname gestopt: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Schermhoogte</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Scherm verplaatst</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Alleen scherm</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Schermopname</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Schermbreedte</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Scrollen</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Projecten zoeken</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Takes doorzoeken en wat er gezegd werd</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Vensters zoeken</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Tweede regel</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Geheime sleutel van %1$@. Bewaard in je sleutelbos. Deel hem nooit</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Kijken of er een nieuwere Quorvane beschikbaar is</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Het bericht bekijken in Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Gebied selecteren…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Het hele beeldscherm selecteren</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Geselecteerd: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Halfvet</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Naar achteren</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Script naar teleprompter sturen</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Een heel beeldscherm verzenden</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Heel %1$@ verzenden</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Een iPhone- of iPad-scherm verzenden</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Eén appvenster verzenden, waar het ook naartoe gaat</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Alleen een deel van een beeldscherm verzenden dat je tekent</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Alleen dit gebied verzenden (Return)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Alleen dit venster verzenden: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Het canvas als webcam naar Zoom, Meet, Teams en andere gespreksapps sturen (Ctrl+Shift+V). Rechtsklik voor kadrering</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Het canvas als webcam naar gespreksapps sturen (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Hetzelfde scherm in alle scènes verzenden (elke scène houdt een eigen camera)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Sturen naar</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Naar Drovik sturen</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Naar Drovik sturen…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Verzenden naar Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Verzenden…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>Verzonden naar %lld account.</numerusform>
                <numerusform>Verzonden naar %lld accounts.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Verzonden naar Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Scheiden met komma's of spaties; # is optioneel</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Schreef</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Serveradres van %1$@, meestal beginnend met rtmp:// of rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Instellen</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Een platform instellen en live gaan (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Eén keer instellen. Opnemen en presenteren vanaf hetzelfde canvas.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Scènes instellen, opnemen en live gaan</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Instellen · %1$@ van 3 gereed</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Instellen…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Instellingen zijn nog niet beschikbaar.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Instellingen → AI (Pelmora), waar je ook een token kunt plakken</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Instellingen…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Schaduw</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Vorm</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Delen</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>De camerakadrering naar links of rechts verschuiven</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>De camerakadrering omhoog of omlaag verschuiven</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Het beeld naar warm oranje of koel blauw verschuiven</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Sneltoetsen en automatisering</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Alleen sneltoetsen</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Tonen</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>%1$@ tonen</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Diagnosemap tonen</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Map met voorinstellingen tonen</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Watermerken tonen</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Een zwevende afstandsbediening tonen voor scènes en opname. Kijkers zien hem nooit</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Een zichtbare puls tonen waar je klikte</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Alle %1$@ tonen</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Ondertitels in video tonen</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>Cursor tonen</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Minder %1$@ tonen</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Map tonen</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Beeldsnelheid en timing over het voorbeeld tonen. Wordt nooit opgenomen</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Tonen in scène Alleen camera</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Tonen in bestandsbeheer</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Tonen in map</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Toetsaanslagen tonen</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Minder tonen</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Meer tonen</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Op elke scène tonen</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Op elke scène tonen</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Overlay tonen of verbergen</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>De watermerken en overlays tonen of verbergen die op elke scène blijven</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Omlijning op scherm tonen</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Alleen projecten met één status tonen</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>De indeling %1$@ tonen voor dit deel van de take</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">De camerabubbel tonen als %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Toon de camerabubbel als cirkel</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Toon de camerabubbel als afgerond vierkant</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Toon de camerabubbel als vierkant</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>De camera precies tonen zoals hij is</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>De ondertitels in hoofdletters tonen</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>De geëxporteerde film in bestandsbeheer tonen</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>De volledige afstandsbediening met scènevoorbeelden tonen</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>De naam en functie uit het tabblad Presentator tonen</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Het naamkaartje tonen als de indeling Alleen camera op het canvas staat</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>De afstandsbediening tonen tijdens de uitzending</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Toon het script in een zwevend venster onder je camera. Kijkers zien het nooit</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>De takes van één project tonen</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Deze overlay tonen</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Je naam en functie (ingesteld in het tabblad Presentator) onderaan tonen</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Verschijnt als camera in elke gespreksapp</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>De camera binnen het beeld verkleinen zodat de achtergrond eromheen zichtbaar is</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>De camera binnen het beeld verkleinen zodat de achtergrond eromheen zichtbaar is; daarna kun je hem slepen</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>De afstandsbediening verkleinen tot een compacte pil</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Naast elkaar</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Opvulling opzij</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Log één keer in en Quorvane zet elke uitzending voor je klaar: geen sleutels om te kopiëren.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Log één keer in en sla het kopiëren van sleutels voor elke stream over</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Log in via je browser zodat Quorvane uitzendingen voor je kan aanmaken</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Log eerst in bij YouTube.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Inloggen met Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Inloggen met YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>In plaats daarvan inloggen met YouTube</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Uitloggen</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>Inloggen niet voltooid</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Inloggen is verlopen.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>Inloggen is geannuleerd.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>Inloggen is onderbroken. Probeer het opnieuw.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Ingelogd</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Ingelogd als %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Stilte</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Het geluid van de video dempen</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Je stem dempen zolang deze scène actief is — handig voor een pauzekaart. Opnames houden een stil spoor</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Grootte</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Grootte van de letters. Je kunt ook de hoekgreep in het voorbeeld slepen.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Grootte van de timer op het canvas</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Nu overslaan</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Langzaam inzoomen op het product op een bureau, zacht licht</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Langzame, ontspannen zoombeweging</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Klein</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Vloeiend</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Vloeiende beweging</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>De camerabubbel in een hoek vastzetten (wist een gesleepte positie)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>De camerabubbel vastzetten in de hoek %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Vlot</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Sociale media</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>De achtergrond verzachten zodat het canvas opvalt. Werkt op bureaubladachtergronden, afbeeldingen en verlopen</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Sorteren</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Geluid</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Bron</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Ruimte boven en onder het scherm</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Ruimte boven en onder het gedeelde scherm</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Ruimte rond het scherm</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Ruimte tussen het scherm en de camera</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Ruimte links en rechts van het scherm</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Ruimte links en rechts van het gedeelde scherm</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>Spraakherkenning draait op deze computer. Ze vangt ‘eh’, ‘uhm’, ‘é’, ‘ãh’ op wanneer de herkenner ze hoort.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Snelheid</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Kleurzweem verwijderen</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Splitsen</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Hier splitsen</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Scène splitsen</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>De scène splitsen bij de afspeelkop (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Deze scène splitsen bij de afspeelkop (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Spotlight</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Vierkant</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Vierkant — feeds</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Canvas</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Canvasvorm: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Nabewerking starten</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Opname starten</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Streamen starten</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Timer starten</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Opnieuw beginnen vanaf de lengte die hierboven is ingesteld</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Beginnen vanaf</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Het scrollen van het script starten of pauzeren (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>De timer starten of stoppen</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Opnieuw beginnen als de video afloopt</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Nabewerking starten?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Opname starten</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Het canvas opnemen (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Het canvas opnemen in een nieuwe take (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Het script laten scrollen (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Streamen starten</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Het canvas nu naar %1$@ streamen (Return)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>De timer starten en in een zwevend paneel tonen</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Dit geluid laten beginnen waar de afspeelkop staat</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Beginnen met</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Begint op %1$@</translation>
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
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Tekenen stoppen</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Laseraanwijzer stoppen</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Opname stoppen</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Streamen stoppen</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Timer stoppen</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>De take stoppen en bewaren (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Afspelen in gesprek stoppen</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Stoppen met tekenen en de lijnen wissen (Esc of Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Stoppen met de take in het gesprek afspelen</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Stoppen met de take in het gesprek afspelen en terug naar het live canvas</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Opname stoppen</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>De opname stoppen en de take bewaren (Ctrl+Shift+R). Rechtsklik om te pauzeren (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Stop de opname om het formaat te wijzigen.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Stop de opname om de canvasvorm te wijzigen</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Stop eerst de opname, de stream en de virtuele camera</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Stop eerst de opname, de stream en de virtuele camera.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Stop de opname, de stream en de virtuele camera om van project te wisselen.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Stop eerst de opname, de stream of de virtuele camera</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Stoppen met het canvas naar gespreksapps sturen (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Streamen stoppen</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>De export stoppen; de onafgemaakte film wordt verwijderd</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Laseraanwijzer stoppen (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>De take stoppen en terug naar het live canvas</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>De timer stoppen en het paneel sluiten</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>De timer stoppen en dit paneel sluiten</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>De dienst van de virtuele camera stoppen zodat belapps hem niet meer zien</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Dit werk stoppen; de opname blijft zoals hij was</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Niet langer wachten op de browser</translation>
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
            <translation>Stream Deck is niet geïnstalleerd</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream Deck-plug-in geïnstalleerd</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>Stream-URL</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Streamsleutel</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Streaminstellingen…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>Streamen naar %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>Streamen naar %1$@. Al verbonden</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Streamen</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Sterkte</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Lijnen vervagen vanzelf · Esc om te stoppen</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Studio</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stijl</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>De volgorde van de kleuren omdraaien</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Scène wisselen</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Wissel van scène vanuit elke app, zelfs tijdens opnemen of live: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Canvas wijzigen naar %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Deze scène omzetten naar de indeling Scherm + camera</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Wisselen naar %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Wisselen naar %@ (%@%lld). Dubbelklik om te hernoemen, rechtsklik voor meer</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Wisselen naar %@. Dubbelklik om te hernoemen, rechtsklik voor meer</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Scènes wisselen</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Systeem</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Systeemgeluid</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>Systeem volgt de lichte of donkere instelling van je bureaublad. De wijziging geldt direct, in elk venster.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Take</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Take %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Take %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Take 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Nieuwe voorbeelden van elke camera maken</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Eén minuut eraf</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Dit geluid van de video halen (het bestand blijft in Gegenereerd)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Takes</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Takes worden bewaard in een map met deze naam in %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Takes worden bewaard in een map met deze naam in Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Verwijdert de kleur van de achtergrond die weerkaatst op je huid, haar en kleding</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Hoog — feedberichten op Instagram en LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Leer ondertitels je namen en verbeter woorden die ze verkeerd hebben</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Teleprompter</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Teleprompter (Ctrl+Shift+T speelt af en pauzeert)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Teleprompter afspelen/pauzeren</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Teleprompterscript</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Term</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Tekstkleur</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Tekst op de pauzescène terwijl je even weg bent</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Tekstgrootte</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Tekst, vormen, afbeeldingen, GIF's, video's en watermerken bovenop je scènes</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>De AAC-encoder is niet beschikbaar.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>De Drovik-werkruimte waarin Quorvane plaatst en video's bouwt</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>De gekozen Drovik-werkruimte is niet meer beschikbaar. De standaardwerkruimte van Drovik wordt gebruikt.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>De H.264-encoder is niet beschikbaar.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>De Quorvane-cameradienst draait niet. Kies ‘Camera installeren’ onder ‘Virtuele camera’ op het tabblad ‘Camera en audio’ van de inspector om hem te starten en probeer het daarna opnieuw.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>De YouTube-aanmelding kon niet in de sleutelbos worden bewaard.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>De pauzekaart heeft geen camera of scherm om te plaatsen.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>De grote regel op de pauzekaart</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>De titel van de uitzending die kijkers op YouTube zien</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>De camera volgt je met de breedste lens. Zet dit uit om zelf lens en zoom te kiezen</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>De camerafilm ‘%1$@’ eindigt te vroeg, op %2$@ van de opname: de export toont daarna geen camerabeeld. Het bestand is misschien afgekapt of beschadigd.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>Het vastgelegde venster is gesloten.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>De opgeschoonde stem van deze opname was beschadigd en kon niet opnieuw worden gemaakt. Zet “Stem opschonen” uit om de stem af te spelen zoals hij is opgenomen.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>De kleur van de achtergrond die moet worden verwijderd</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>De verbinding met de server is verbroken: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>De bewerkingen van %1$@ konden niet worden gelezen of opzijgezet (%2$@), dus wijzigingen worden niet bewaard. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>De bewerkingen van %1$@ konden niet worden gelezen, dus is hij geopend zoals opgenomen; ze zijn bewaard als ‘%2$@’. %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>Het gebeurtenislogboek van %1$@ is beschadigd, dus wat het vastlegde (scènes, zooms, de aanwijzer) blijft weg; er wordt niets bewaard tot je iets bewerkt. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>Het bestand kan niet als film worden geopend.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>De eerste kleur gloeit vanuit het midden naar de laatste</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>De map %@ kan niet worden aangemaakt.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>De map kon niet worden aangemaakt.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>Het beeld bij de afspeelkop</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>Het gemarkeerde deel is wat deze scène verzendt</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>De taal van de menu's en bedieningselementen van Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>Hoe weinig automatisch kadreren minimaal op je gezicht inzoomt</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>De meest gedetailleerde randen; kunnen iets naslepen bij snelle bewegingen</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>De voorinstelling waarmee het nieuwe project begint</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>Het project kan dat in zijn huidige staat niet doen.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>Het project heeft geen takenummer meer over.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>De verhoudingen van het beeld dat de camera verzendt. Op een iPhone toont 4:3 meer boven en onder dan 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>De opname, de bewerkingen en ondertitels gaan naar de prullenbak. Je kunt ze daar terugzetten. Video's die je hebt geëxporteerd blijven waar ze zijn.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>Het verzoek aan YouTube kon niet worden geschreven.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>De schermfilm ‘%1$@’ eindigt te vroeg, op %2$@ van de opname: de export toont daarna geen schermbeeld. Het bestand is misschien afgekapt of beschadigd.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>De server antwoordde niet op tijd.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>De server accepteert de stream niet meer.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>De instellingen konden niet worden gecodeerd.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>Het instellingenvenster is hier niet beschikbaar.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>De kleinere regel onder het bericht. Laat zoals het is om je naam en functie te tonen.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>De stream kon niet worden voorbereid.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>De stream stopt.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>De streamsleutel kon niet in je sleutelbos worden bewaard. Plak hem in Streamsleutel.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>De take die wordt opgenomen, wordt eerst gestopt en bewaard.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>De take wordt nog opgenomen.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>De take is niet onvoltooid.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>De take was na 60 seconden niet voltooid; er wordt afgesloten zonder.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>Het gebeurtenislogboek van de take zegt niet wat de take is.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>De map van de opname kan niet worden gelezen.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>De kopie van het microfoongeluid van deze opname was beschadigd, en er kon geen nieuwe worden gemaakt uit “program.mov”. Controleer of de video’s van de opname er zijn en leesbaar zijn, en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>De teleprompter heeft al een ander script. Vervangen overschrijft die tekst met het script uit Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">De teleprompter bevat andere tekst. Vervangen door het script van dit project?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>De teleprompter is niet beschikbaar in dit venster</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">De teleprompter is nog niet beschikbaar.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>De tekst die met de video wordt geplaatst</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>De tekst om voor te lezen</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>De updatefeed kon niet worden gelezen: %1$@ Probeer het later opnieuw.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>De versie die je gebruikt</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>De versie die je gebruikt. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>De virtuele camera is nog niet geïnstalleerd. Kies ‘Camera installeren’ onder ‘Virtuele camera’ op het tabblad ‘Camera en audio’ van de inspector.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>De virtuele camera gaat uit.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>De woorden die op het canvas staan. Druk op Return voor een nieuwe regel.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>De zoom schuift mee om de cursor in beeld te houden</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>De zoom blijft vast op één gebied dat je kiest</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thema</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Er is al een project met de naam ‘%@’.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Deze gelden voor elke scène. Selecteer een scène in de tijdlijn om alleen dat deel te wijzigen.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Dit zijn ook je laseraanwijzertoetsen, dus ze ingedrukt houden toont de laser. Kies hier of in het tabblad Aanwijzer andere toetsen.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Deze scènes en instellingen</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Deze instellingen horen bij ‘%1$@’. Andere scènes houden hun eigen.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Deze werken vanuit elke app.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Dikte van de omlijning; 0 = geen</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Dit Drovik-account kan dat project niet wijzigen.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Dit YouTube-account kan niet livestreamen.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Dit account moet opnieuw worden verbonden in Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Deze build is niet verbonden met de updateserver.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Deze kopie van Quorvane heeft geen Stream Deck-plug-in, dus er is niets te installeren.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Dit bureaublad heeft geen cameramenu om te openen</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Dit bestand is %@. Drovik accepteert uploads tot 2 GB. Exporteer een kleinere versie in de editor.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Deze film kan niet worden afgespeeld: hij ontbreekt of is beschadigd.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Deze pagina is nog niet beschikbaar.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Dit deel wordt overgeslagen bij afspelen en exporteren. Sleep de randen in de tijdlijn om het aan te passen.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Dit deel wordt overgeslagen. Klik om te selecteren, sleep de randen om aan te passen, Backspace om het terug te zetten</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Dit project is gewijzigd in Drovik en kan nu niet worden gestart.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Dit project is intussen gewijzigd in Drovik. Vernieuw en probeer het opnieuw.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Dit project heeft nog geen scènes.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Dit project heeft nog geen script</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Dit project is geopend</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Dit project zit boven zijn Drovik-tegoedbudget.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Dit project is niet meer geopend. Open het en verzend het beeldmateriaal opnieuw.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Deze scène</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Deze scène heeft nog geen video.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Camera en microfoon van deze scène: apparaat, geluid, achtergrond, kadrering en beeld</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Deze opname heeft geen ruwe scherm- of cameratrack om te bewerken.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Deze werkruimte heeft nog geen videoprojecten.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Via Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Strakheid</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Tijdlijn</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Tijdlijnliniaal</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Tijdlijnzoom</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Timerkleur</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Om je beeldscherm of een venster vast te leggen</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Om op deze computer bij te blijven, heeft de schermopname van ‘%@’ vanaf %@ maar één op de twee beelden bewaard, en de camera-opname vanaf %@.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Om op deze computer bij te blijven, heeft de schermopname van ‘%@’ vanaf %@ maar één op de twee beelden bewaard.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>Aan: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Tolerantie</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Boven</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Opvulling boven en onder</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>Midden boven</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>Linksboven</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>Rechtsboven</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Boven/onder</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Aanraking</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Aanrakingen op de telefoon zelf bereiken de computer niet. Gebruik Synchronisatie om aanrakingen te tonen.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Opnieuw transcriberen en de huidige ondertitels vervangen</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>De take transcriberen en stopwoorden als ‘eh’ en ‘uhm’ wegknippen</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>De take op deze computer transcriberen om ondertitels te maken</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Transcriberen op deze computer…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Transcriptie</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Overgangsduur</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Overgangen</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Vertalingen zijn door AI gegenereerd en kunnen fouten bevatten.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Je takes inkorten, zoomen en ondertitelen</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Opnieuw proberen</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Probeer andere woorden of wis de zoekopdracht.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Probeer andere woorden of toon elke status.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Willekeurige kleuren proberen die bij elkaar passen</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Virtuele camera uitzetten</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Virtuele camera aanzetten</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Zet Ondertitels in video tonen aan om de stijl in het voorbeeld te zien.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>De overlay rond het middelpunt draaien</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>De virtuele camera automatisch aanzetten wanneer Zoom, Meet of Teams hem gaat gebruiken</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Virtuele camera uitzetten</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Virtuele camera aanzetten</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Als je het computergeluid halverwege de opname aanzet, bereikt het streams meteen; de opname heeft het alleen als de take ermee aan begon.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Typ of plak het script dat je tijdens het presenteren voorleest</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Lettertype van de ondertitels</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB-camera</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>De laatste bewerking ongedaan maken (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Verborgen</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Naamloos</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Omhoog/omlaag</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Bijwerken met huidige opzet</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Bijgewerkt</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Uploaden en koppelen</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Uploaden en als concept in Drovik bewaren om later na te kijken</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Uploaden naar Drovik en toevoegen op de gekozen plek</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>De video uploaden en nu plaatsen op de gekozen accounts</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>De video uploaden en het bericht als concept in Drovik bewaren</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>De video uploaden en inplannen op de gekozen accounts</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>De video naar Drovik uploaden en aan het gekozen doel koppelen</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>De zojuist geëxporteerde video via Drovik naar je sociale accounts uploaden</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Deze take via Drovik naar je sociale accounts uploaden</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Deze take via Drovik naar je sociale accounts uploaden: nu plaatsen, inplannen of als concept bewaren</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Deze video naar Drovik uploaden en aan een scène of het project koppelen</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Uploaden %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Uploaden…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>%1$@ gebruiken in deze scène</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">%1$@ beweging gebruiken bij in- en uitzoomen</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>%1$@:%2$@ gebruiken</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Scherm + camera gebruiken</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Dit gebied gebruiken</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Een ander bestand gebruiken</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Een lichte of donkere interface gebruiken, of je bureaublad volgen</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>In plaats daarvan een streamsleutel gebruiken</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>In plaats daarvan een token gebruiken</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Een eigen afbeelding gebruiken (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Huidige bureaubladachtergrond gebruiken</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>In alle scènes gebruiken</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>In elke scène gebruiken</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Mijn naam en functie gebruiken</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Eén kleur minder gebruiken</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Eén marge voor elke rand gebruiken, of links/rechts en boven/onder apart instellen</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Vloeiend bewegen bij in- en uitzoomen</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Vlot bewegen bij in- en uitzoomen</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>De indeling %1$@ gebruiken voor deze scène</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Gebruik de knop Laser boven het voorbeeld om dingen aan te wijzen; lijnen vervagen vanzelf.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>De huidige bureaubladachtergrond gebruiken</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Deze scherminstellingen in elke scène gebruiken</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Deze audio in elke scène gebruiken</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Deze camera in alle scènes gebruiken (elke scène houdt een eigen scherm en audio)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Deze afbeelding gebruiken als startpunt voor een nieuwe</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Deze verhouding voor het canvas gebruiken</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Dit scherm in elke scène gebruiken</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Gebruikt de aanbevolen instellingen van %1$@. Verlaag de bitrate als je upload traag is.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Gebruik</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versie</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Versie %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>Versie %1$@ is de nieuwste.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Verticaal</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Verticale positie waarop de vaste zoom centreert</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Verticaal — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Videoprojecten</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Video's spelen via je luidsprekers zolang de scène op het canvas staat. Hun geluid wordt nog niet in opnames of streams gemengd.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Virtuele camera</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Kadrering virtuele camera</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Virtuele camera</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Virtuele camera gereed</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Zichtbaarheid</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>%@ bezoeken</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Woordenlijst</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Stem</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Golfvorm van de stem</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>Wachten op schermopname</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>Wachten op de browser…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>Wacht op jou</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Bureaubladachtergronden</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Warmte</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>De opname bekijken in je standaard videospeler</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Deze take bekijken</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Watermerk</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Watermerk op elke scène…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Watermerken</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Watermerken en logo's die je hier plaatst, blijven bovenop, welke scène of indeling er ook op het canvas staat.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Gewicht</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Waarmee het nieuwe project begint</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Wat is er nieuw</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>Als je klaar bent</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Bij live gaan</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Wanneer het bericht verschijnt (jouw tijdzone)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Telkens als de herkenner de eerste tekst hoort, gebruiken de ondertitels de tweede. Alleen hele woorden, hoofdletters worden genegeerd; meerdere woorden zijn toegestaan. Geldt voor nieuwe transcripties.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Waar het beeldmateriaal heen gaat: het hele project of één scène</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Waar de timer op het canvas staat</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Welk Pelmora-model het maakt; met Automatisch kiest Pelmora een goed model</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Welke aangesloten iPhone of iPad wordt vastgelegd</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>In welke hoek de camerabubbel staat</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>Op welk beeldscherm het gebied staat</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>Aan welke kant de camera staat</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Wie het ziet</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Hele project</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Hele scherm</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Breedbeeld — YouTube, de meeste streams en gesprekken</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breedte</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Breedte als deel van het beeld. Je kunt ook de hoekgreep in het voorbeeld slepen.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Breedtedeel van de verhouding, bijv. 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Venster</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Vensters worden onthouden zolang ze open blijven. Als een app stopt, kies je het venster opnieuw.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Woord voor woord</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Werkruimte</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Een apart ondertitelbestand schrijven dat spelers en YouTube kunnen laden</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Je kunt dit tabblad sluiten en teruggaan naar Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>Je hebt versie %1$@. Werk die bij met je pakketbeheerder, of haal hem op via %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>Je hebt versie %1$@. Werk die bij met je pakketbeheerder.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Je hebt minstens één scène nodig</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Je bent ingelogd bij YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube-account</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube gaf geen streamgegevens terug.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube gaf fout %1$@ terug.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>De YouTube-aanmelding is verlopen. Log opnieuw in.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>Inloggen bij YouTube is in deze build niet ingesteld.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Je naam</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Je naam · functie</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Je naam, getoond op het naamkaartje</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Je rol of bedrijf, getoond onder je naam</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Je scènes en uiterlijk worden vervangen. Wat je nu hebt, wordt bewaard als ‘%1$@’.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Je instellingen konden niet worden gelezen, dus Quorvane is gestart met de standaardinstellingen. %@ is gelaten zoals het is en wijzigingen die je nu maakt worden niet bewaard.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Je instellingen konden niet worden gelezen, dus Quorvane is gestart met de standaardinstellingen. Het oude instellingenbestand staat in %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Je canvas is %1$@. Zet het op %2$@ zodat er niets wordt bijgesneden.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Je tekst hier</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Je functie</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Je gebruiker kan geen camera openen. Word lid van de groep video (sudo usermod -aG video $USER) en log daarna uit en weer in.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Eigen</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Inzoomen bij klikken</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Zoom in om te kiezen welk deel van het scherm je toont.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Inzoomen op het gedeelde scherm en daar blijven. Automatisch zoomen bij klikken werkt er nog bovenop</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Bewegingsonscherpte bij zoomen</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>De tijdlijn in- of uitzoomen om nauwkeuriger te bewerken</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>camera</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>samengevouwen</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>computergeluid</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>verloren: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>uitgevouwen</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Afgerond</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>iPhone-synchronisatie is niet beschikbaar op deze computer</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone of iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone-aanrakingen</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Opname loopt</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Geopend</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>late beelden %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>microfoon</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>verplaatst</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>geen bewaarde scènes — opent met de huidige</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Fase</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>render %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>scherm</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>schermopname, tutorial</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Bijschrift</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>de server antwoordde met status %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>het antwoord van de server is geen updatefeed.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>deze scène</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>“%1$@” kan niet worden gebruikt: met %2$@ × %3$@ pixels is deze te groot. Kies een afbeelding van hoogstens %4$@ × %5$@ pixels.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>“%1$@” kan niet worden gebruikt: het bestand is groter dan %2$@ MB.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>‘%1$@’ kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>‘%1$@’ bevat bij ‘%2$@’ een getal dat geen opname kan hebben.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>‘%1$@’ bevat een waarde van het verkeerde soort.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>‘%1$@’ is afgekapt of geen JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>‘%1$@’ ontbreekt.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>‘%1$@’ is te groot voor een opname.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>‘%1$@’ is geen gewoon bestand.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">“%1$@” van deze opname eindigt op %2$@ s, vóór de rest van de opname (%3$@ s): de geëxporteerde video mist het vanaf daar. Het bestand is afgekapt, misschien bij het opnemen of kopiëren.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>‘%1$@’ gebruikt de indeling %2$@, die het scherm niet toont. De bron hierboven wordt gebruikt als je overschakelt naar een indeling met het scherm.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>“%@” kan niet worden gebruikt: het is geen afbeelding die Quorvane kan lezen, of het bestand is beschadigd.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>“%@” kan niet worden gebruikt: het bestand kan niet worden gelezen. Controleer of het er nog is en of je het mag openen.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>‘%@’ in ‘%@’</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>‘%@’ is geen Quorvane-voorinstelling.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>“screen.mov” en “camera.mov” ontbreken in de map van de opname. Zet ze daar terug om deze opname te bewerken.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">’: de scènes, instellingen en takes. Wijzigingen worden vanzelf bewaard.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 min</translation>
        </message>
    </context>
</TS>
