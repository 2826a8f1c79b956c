<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
            <translation> Fai clic per Nuovo, Apri, Salva con nome e altro</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> I disegni svaniscono dopo %1$@ s.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · invio di quest'area </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Salvato alle %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> in crediti Pelmora.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> in questa scena</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · personalizzato</translation>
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
            <translation>%1$@ (in conflitto con il cambio di spazio di lavoro del desktop)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + modifiche non salvate nel repository</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ copia</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ fornisce un nuovo URL e una nuova chiave per ogni diretta. Le chiavi restano nel tuo portachiavi.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Sfumatura %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ è verticale</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Layout %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ righe. Fai clic su una nella timeline per correggerne il testo. L'esportazione può anche scrivere un file .srt.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ di %2$@ è danneggiata e non può essere elencata: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ di questi sono già usati da un'altra app. Prova altri tasti.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ su %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ mostra solo video orizzontali</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Carattere %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · tracce separate</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · connessione persa</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · impossibile connettersi</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · pronto</translation>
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
            <translation>%1$@ — fai clic per usarlo, clic destro per modificarlo</translation>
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
                <numerusform>%1$lld di %2$lld progetto</numerusform>
                <numerusform>%1$lld di %2$lld progetti</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ byte</translation>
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
                <numerusform>%lld riga. Fai clic su una nella timeline per correggerne il testo. L’esportazione può anche scrivere un file .srt.</numerusform>
                <numerusform>%lld righe. Fai clic su una nella timeline per correggerne il testo. L’esportazione può anche scrivere un file .srt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld di queste scorciatoie è usata da un'altra app. Scegli altri tasti in Impostazioni → Scorciatoie e automazione.</numerusform>
                <numerusform>%lld di queste scorciatoie sono usate da un'altra app. Scegli altri tasti in Impostazioni → Scorciatoie e automazione.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld di queste scorciatoie è usata da un'altra app. Chiudi l'app che la usa, poi riapri Quorvane.</numerusform>
                <numerusform>%lld di queste scorciatoie sono usate da un'altra app. Chiudi l'app che le usa, poi riapri Quorvane.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld percento</numerusform>
                <numerusform>%lld percento</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld progetto</numerusform>
                <numerusform>%lld progetti</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld scena</numerusform>
                <numerusform>%lld scene</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld ripresa</numerusform>
                <numerusform>%lld riprese</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 min</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>Con 0% resta solo il contorno: utile per incorniciare qualcosa sullo schermo</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 byte</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 scena</translation>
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
            <translation>30 fotogrammi al secondo: lo standard per presentazioni e chiamate</translation>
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
            <translation>60 fotogrammi al secondo: movimento più fluido, file più grandi</translation>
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
            <translation>Un cartello titolo pulito con scritto “Parte 2”, blu scuro</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Una configurazione nuova</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Una musica da suonare sotto il video</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Un nome per ritrovare questa sfumatura</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Un nome per ritrovare questo overlay nell'elenco</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>L'immagine di un telefono può essere ritagliata prima di arrivare qui. Per una visuale più ampia, ruota il telefono in orizzontale.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Un'immagine da cui parte il modello: il fotogramma del video all'indicatore di riproduzione o un'immagine creata prima (per modificarla)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Un'immagine da mettere sul video</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Un preset contiene tutte le scene (layout, posizioni, overlay, impostazioni dello schermo, schermo e videocamera) più le impostazioni di aspetto e di presentazione. Caricarne uno sostituisce le tue scene; quello che avevi viene prima salvato automaticamente.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Un preset salvato</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Un breve clip video da mettere sul video</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Una fusione morbida con i colori aggiuntivi che si irradiano dagli angoli</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Una transizione morbida tipo “whoosh”</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Un effetto sonoro o un suono di sottofondo</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Una voce fuori campo letta dal tuo testo</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>IA</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>IA (Pelmora)</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Informazioni su Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Colore di evidenziazione</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Accessibilità</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Accessibilità · facoltativo</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Account</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Aggiungi overlay</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Aggiungi scena</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Aggiungi un PNG, JPEG, SVG o GIF animato a questa scena.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Aggiungi un colore (fino a 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Aggiungi un rettangolo, un riquadro arrotondato o un'ellisse: utile per evidenziare e incorniciare.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Aggiungi una leggera sfocatura durante lo zoom per un movimento più fluido</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Aggiungi un termine, ad es. Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Aggiungi una casella di testo a questa scena. Trascinala nell'anteprima per posizionarla.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Aggiungi un titolo e il pubblico, poi copia qui sotto l'URL stream e la chiave stream.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Aggiungi una filigrana…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Aggiungi un blocco di zoom all'indicatore di riproduzione (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Aggiungi all'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Aggiungi sopra loghi, testo o un video in loop dalla scheda Overlay.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Aggiungi un minuto</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Aggiungi o ricollega gli account in Drovik; compaiono qui dopo Aggiorna.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Aggiungi sostituzione</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Aggiungi la tua chiave API di Drovik</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Aggiungi la tua chiave API di Drovik in Impostazioni</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Aggiungi la tua chiave API di Drovik in Impostazioni → Social per vedere i tuoi progetti video.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Aggiungi la tua chiave API di Drovik per vedere qui i tuoi progetti Reelyard.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Aggiungi il tuo copione nell'inspector (Presentazione → Teleprompter). Scorre qui mentre parli, proprio sotto la videocamera.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Aggiungi zoom</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Suoni aggiunti</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Dopo una ripresa, fai clic su Pubblica… accanto (o nella Libreria) per caricarla, scrivere una didascalia, scegliere gli account e pubblicare subito, pianificare o salvare una bozza.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Tutto maiuscolo</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Tutte le immagini</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Tutte le immagini (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Tutti i progetti</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Tutti gli stati</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Tutti i video</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Consenti</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Consenti una volta</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Consenti il monitoraggio dell'input…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Consentire ai link di avviare la registrazione, andare in diretta o accendere la videocamera?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Consenti l'estensione videocamera perché le app di videochiamata possano scegliere il tuo palco come webcam.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>Consentito</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>Consenti…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Registra anche i suoni riprodotti sul computer, come video e avvisi delle app</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Salva anche i sottotitoli come .srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>Invia anche in questa scena i suoni riprodotti sul computer, come video e avvisi delle app</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Consenti sempre</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Usa sempre l'interfaccia scura</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Usa sempre l'interfaccia chiara</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angolo</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animazione</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Un altro programma sta inviando alla videocamera virtuale.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>Il colore che preferisci dietro il palco</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Qualsiasi forma</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Qualsiasi forma tu digiti</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Chiunque può trovare e guardare la diretta</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aspetto</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Aspetto, lingua e aggiornamenti</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Area</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Chiedi a Drovik di produrre il video finale. Prima ti verrà chiesta una conferma</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Proporzioni del video esportato</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>A un orario</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Inquadra automaticamente il mio volto</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Zoom automatico</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>Lo zoom automatico e il cursore continuano a funzionare dentro l'area ritagliata.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatico</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Esegui lo zoom automatico dove fai clic, poi torna indietro con dolcezza</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Cartello di pausa</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Messaggio di pausa</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Torno tra qualche minuto</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Torna ai progetti</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Torna a tutti i progetti (Esc)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Ripristina predefiniti</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Torna alle proporzioni proprie del layout</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Torna allo stile originale dei sottotitoli</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Torna all'inizio</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Sfondo</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Sfondo: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Riquadro di sfondo</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Pillola di sfondo</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Bilanciato</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Movimento di zoom bilanciato</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Comportamento</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Migliore</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>Migliore segue i bordi con più precisione ma usa di più la GPU</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Bitrate</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Sfocatura</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Sfoca la stanza alle tue spalle</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Sfoca durante zoom e panoramiche rapide, come una vera videocamera.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Grassetto</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Bordo</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Colore del bordo</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>In basso</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>In basso al centro</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>In basso a sinistra</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>In basso a destra</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Riquadro</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Colore del riquadro</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Opacità del riquadro</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Brand</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Colore del brand usato per i cartellini nome e gli altri overlay</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminosità</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Porta avanti</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Ripristina gli intercalari che erano stati tagliati</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Ripristina le parti silenziose che erano state tagliate</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Sfoglia tutte le riprese che hai registrato</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Compilato</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Imprimi i sottotitoli nel video</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Cavo</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Le app di chiamata non vedranno più Quorvane Camera e il suo servizio non partirà all'accesso. Puoi installarla di nuovo in qualsiasi momento.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Beat lo-fi tranquillo per un tutorial, senza voce</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Videocamera e audio</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Videocamera</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Videocamera e schermo spostati</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Videocamera e microfono</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Dimensione della bolla della videocamera, come frazione del lato corto dell'inquadratura</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Controlli della videocamera…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Altezza della videocamera</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Aspetto della videocamera</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Videocamera spostata</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Videocamera non installata</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Videocamera: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Solo videocamera</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Posizione della videocamera</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>Il servizio della videocamera non è in esecuzione</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Quota della videocamera</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Lato della videocamera</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Dimensione della videocamera</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Videocamera non disponibile</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Larghezza della videocamera</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Impossibile raggiungere Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Impossibile raggiungere Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>Impossibile raggiungere YouTube: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Sottotitolo</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Stile dei sottotitoli</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Sottotitoli</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Cattura un iPhone o iPad collegato con cavo USB</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Cattura schermi, finestre e audio di sistema.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>La cattura non è ancora attiva. Controlla l'autorizzazione alla registrazione dello schermo e la sorgente.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Cattura la finestra di Duplicazione iPhone. I clic appaiono come tocchi</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Cattura la finestra di Duplicazione iPhone. Controlli il telefono con il mouse, quindi ogni clic appare come un tocco.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Inquadratura centrata</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Cambia sfondo</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Cambia layout</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Cambia colore dell'overlay</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Cambia scena</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Modifica impostazioni</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Cambia palco</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Modifica configurazione della diretta</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Cambia area…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Modifica con l'IA…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Cambia piattaforma, chiave stream o account</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Cambia scena</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Cambia il layout della scena sotto l'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Adatta la forma del palco a %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Modifica colori, stile e angolo di questa sfumatura</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Cambia…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Controlla di nuovo</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Verifica aggiornamenti…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Verifica la chiave e carica i tuoi account social</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Verifica il token e connetti</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Controlla questa autorizzazione. Quorvane ti dice cosa cambiare se questo computer la nega</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Controlla quali autorizzazioni ha Quorvane sul computer</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Controllo della videocamera…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">La verifica degli aggiornamenti non è ancora disponibile.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Scegli una videocamera</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Scegli uno schermo</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Scegli un'immagine da mettere dietro il palco</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Scegli un video da riprodurre nella scena</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Scegli una finestra</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Scegli un'immagine, un SVG o una GIF animata</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Scegli immagine di sfondo</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Scegli formato e risoluzione, poi esegui il rendering del video montato in MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Scegli la piattaforma, la chiave stream e la qualità</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Scegli la regione più vicina a te e fai clic su Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Scegli dove trasmettere e collega il tuo account o la tua chiave</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Chroma key</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cerchio</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Classico: slide e schermi meno recenti</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Pulizia</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Pulisci la voce</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Pulizia della voce…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Cancella filtri</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Cancella ricerca</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Cancella la ricerca</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Fai clic su un blocco nella timeline per modificarlo. Trascina i bordi per cambiarne la durata. Trascina nella corsia Tagli per rimuovere una parte.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Colore del clic</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Fai clic o trascina per spostare l'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Dimensione del clic</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Stile del clic</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Fai clic per modificare questo overlay; trascinalo per spostarlo.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Fai clic per modificare questa scena. Trascina i bordi per accorciarla, oppure tieni premuto Alt e trascina il bordo sinistro per spostarne l'inizio. Clic destro per cambiare il layout</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Fai clic per modificare questo zoom. Trascinalo per spostarlo o trascina i bordi per cambiarne la durata</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Fai clic per modificare. Trascina nell'anteprima per spostare.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Fai clic per correggere il testo di questo sottotitolo. Trascinalo per spostarlo o trascina i bordi per cambiarne la durata</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Fai clic per scegliere un'altra videocamera per “%1$@”. Ogni scena può usarne una diversa</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Fai clic per scegliere un altro schermo</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Fai clic per scegliere un'altra finestra</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Fai clic per riprodurre</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Clic</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Clic e movimento</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Clic e tasti vengono osservati tramite XInput 2. Usa una sessione X11 il cui server lo offra.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Clic, zoom automatico, cursore e tasti premuti</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Chiudi la configurazione e vai allo studio (Invio)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Chiudi la configurazione ora. Puoi concedere le autorizzazioni più tardi (Invio)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Chiudi teleprompter</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Chiudi il player</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Chiudi senza modifiche</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Chiudi senza cambiare l'area (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Chiudi senza esportare (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Chiudi senza andare in diretta (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Chiudi senza pubblicare (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Chiudi senza salvare</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Comprimi telecomando</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Comprimi questa sezione</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Colore</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Colore %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Intensità del colore; 0% è bianco e nero</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Colore dei disegni fatti con Disegna (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Colore del riquadro dietro il testo</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Colore del testo dei sottotitoli</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Colore dell'evidenziazione dei clic</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Colore del puntatore laser</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Colore del contorno attorno alle lettere</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Colore del bordo attorno allo schermo</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Colore del testo del timer</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Colore delle parole mentre vengono pronunciate</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Colori</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>I colori sfumano in linea, con l'angolo che scegli</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Comando da eseguire alla fine</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Comando da eseguire quando avvii la registrazione o vai in onda</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Comando, ad es. notify-send "Fuori onda"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Comando, ad es. notify-send "In onda"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Completato</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connetti</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>Connetti %1$@</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>Connetti prima %1$@: accedi o incolla una chiave stream</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Collega Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Collega Drovik per pubblicare o programmare le riprese sui tuoi social</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Connetti prima una piattaforma: fai clic su Trasmetti per configurarla.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Collegalo con un cavo, sbloccalo e tocca Autorizza.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Connetti prima il tuo account Drovik. Quorvane pubblica tramite gli account social che hai collegato in Drovik.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Connetti il tuo account Pelmora per creare immagini, clip video, voci fuori campo e suoni con i suoi modelli di IA.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Collega il tuo account Pelmora per usarne i modelli di IA nell'editor</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Connesso</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>Connesso come %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Connesso · %lld account</numerusform>
                <numerusform>Connesso · %lld account</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Connessione</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Connessione a %1$@… Fai clic per annullare (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Connessione…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continua</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Riprendi la registrazione (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Riprendi il timer</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrasto</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Copia qui sotto la chiave stream principale.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Copia qui sotto l'URL del server e la chiave stream. Ogni chiave vale per una sola diretta.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Copia qui sotto l'URL stream e la chiave stream. Compaiono fino a 1 ora prima di un evento programmato.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Copia l’indirizzo</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Copia la chiave stream e incollala qui sotto.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Copia qui sotto la chiave stream. Attiva “Use a persistent stream key” per riutilizzarla.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Copia angoli, bordo, ritaglio e colore di questa scena in tutte le scene</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Angolo</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Raggio degli angoli</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Angoli</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Angoli, bordo, ritaglio e colore dello schermo condiviso in questa scena</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correzione</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Impossibile catturare l'audio di sistema: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Impossibile catturare: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Impossibile cercare aggiornamenti</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Impossibile connettersi al server grafico.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>Impossibile creare la cartella %@.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Impossibile esportare il preset: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Impossibile completare la ripresa: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Impossibile andare in diretta: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Impossibile installare il plugin</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Impossibile caricare questo progetto</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Impossibile caricare i tuoi progetti</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>Impossibile aprire %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>Impossibile aprire il preset “%@”.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>Impossibile aprire “%1$@”</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Impossibile riprodurre il file: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>Impossibile pubblicare %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Impossibile leggere la risposta di Drovik: l'elenco dei progetti non è un oggetto.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Impossibile leggere la risposta di Drovik: il testo non è JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Impossibile rinominare il preset: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Impossibile rinominare il progetto: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Impossibile salvare il preset: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Impossibile salvare il progetto: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Impossibile avviare la registrazione: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Conto alla rovescia</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Conta alla rovescia dalla durata fino a zero, poi mostra il tempo extra</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Cronometro</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Conta da zero in avanti</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Segnalazioni di arresto anomalo</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crea</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Crea un evento live (o “Vai in diretta ora”) e scegli “Strumento di streaming esterno”.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Crea un video in Drovik e comparirà qui, pronto per registrare e guardare.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Crea il progetto e passa a esso. Il progetto attuale viene prima salvato</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Creazione del post…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Ritaglia</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Ritaglia l'immagine della videocamera</translation>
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
            <translation>Cursore</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>Dimensione del cursore</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizzato</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Personalizzato (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>RTMP personalizzato</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Colore personalizzato</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Forma personalizzata</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Personalizzato…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Taglio</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>Scontorna uno sfondo in tinta unita, come un green screen, per bordi più puliti</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Taglio netto entrando e uscendo dallo zoom</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Taglia questa parte in basso: utile per nascondere il pannello</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Taglia questa parte a sinistra dello schermo catturato</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Taglia questa parte a destra dello schermo catturato</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Taglia questa parte in alto: utile per nascondere una barra superiore</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Scontornati e mostra lo sfondo dietro di te</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Tagli</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Scuro</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Predefinito</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Proporzioni predefinite</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Stile predefinito</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Elimina scena</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Elimina sottotitolo</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Elimina overlay</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Elimina questo overlay</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Elimina questa scena</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Elimina questa ripresa; finisce nel Cestino</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Elimina zoom</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Descrivi cosa vuoi</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destinazione</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Rileva le pause lunghe e tagliale</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnostica</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Scurisci tutto tranne l'area attorno al cursore (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Direzione della sfumatura: 0° da sinistra a destra, 90° dall'alto in basso</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Disconnetti</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Disconnetti il tuo account YouTube da Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Chiudi questo messaggio</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Schermo</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Mostra i sottotitoli sopra il video durante l'anteprima</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Mostra sullo schermo le scorciatoie da tastiera che premi</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Mostra sul palco i tasti che premi</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>Non consentire</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Fine</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Termina modifica</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Bozza</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Bozza del video</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Trascina un rettangolo sullo schermo per scegliere cosa inviare</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Trascina lungo questa corsia per tagliare una parte della ripresa</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Trascina la videocamera o lo schermo nell'anteprima per spostarli in questa scena. Fai doppio clic su uno dei due per rimetterlo al suo posto.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Trascina la videocamera, lo schermo o gli overlay nell'anteprima per posizionarli. Fai doppio clic su uno di essi per rimetterlo al suo posto.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Trascina per scegliere l'area da inviare</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Trascina per spostare la videocamera in questa scena. Doppio clic per rimetterla al suo posto.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Trascina per spostare la videocamera. Doppio clic per rimetterla al suo posto.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Trascina per spostare lo schermo in questa scena. Doppio clic per rimetterlo al suo posto.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Trascina per spostare lo schermo. Doppio clic per rimetterlo al suo posto.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Trascina per ridimensionare.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Disegna</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Disegno e laser</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Disegna una cornice tratteggiata attorno all'area sul tuo schermo per sapere cosa vedono gli spettatori. Gli spettatori non la vedono mai</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Disegna un riquadro arrotondato dietro il testo perché si legga su qualsiasi sfondo</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Disegna una cornice da iPhone attorno allo schermo del telefono</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Disegna un contorno attorno alle lettere</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Imprimi i sottotitoli in modo permanente nei fotogrammi del video</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Disegnalo sopra gli altri overlay</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Disegnalo sopra l'overlay che ha davanti</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Disegnalo sotto gli altri overlay</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Disegnalo sotto l'overlay che ha dietro</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Disegna sullo schermo</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Disegna sullo schermo</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Disegna sullo schermo (Ctrl+Shift+D). Esc per fermarti, C per cancellare.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Mostra il puntatore del mouse nel video</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Mostra il puntatore del mouse sul palco</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Disegno</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Il disegno sullo schermo non è ancora disponibile.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Disegnare sullo schermo richiede una sessione X11, e questa sessione del desktop non lo è.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>I disegni scompaiono dopo questo tempo. Mai = restano finché non li cancelli o smetti di disegnare</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Aggiungi un'ombra morbida sotto lo schermo per staccarlo dallo sfondo</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Chiave API di Drovik (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik non ha trovato quel progetto o quella scena.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Predefinito di Drovik</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik non ha accettato il materiale di questa scena.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik non ha accettato il link al materiale.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik non ha accettato la tua chiave API</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik ha assegnato a questo progetto o a questa scena un ID che questa app non può usare.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik non ha ancora finito il video finale. Questa è la bozza più recente.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik sta ancora producendo questo video.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik attende altre informazioni da te</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik attende la tua registrazione</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik ha restituito un progetto che questa app non sa leggere.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik ha restituito un elenco di progetti inatteso.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik elaborerà ora questo progetto. Potrebbe usare i tuoi crediti Drovik.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Duplica scena</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Durata</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Ogni ripresa conserva schermo, videocamera e audio su tracce separate, così puoi rimontarla più tardi.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Morbidezza dei bordi</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Modifica overlay</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Modifica il blocco selezionato nella timeline</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>Modifica “%1$@”…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Modifica…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellisse</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Spazio vuoto attorno all'immagine perché le app di videochiamata non la ritaglino</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Spazio vuoto sui bordi sinistro e destro</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Spazio vuoto sui bordi superiore e inferiore</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Termina la diretta (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>Ingrandisci il cursore perché gli spettatori possano seguirlo</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Cancella tutto ciò che hai disegnato (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Ctrl+Shift+D o clic destro per fermarti</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, clic destro o Fine per fermare il laser</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Tutte le scene</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Espandi telecomando</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Espandi questa sezione</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Spiega come Quorvane ottiene l'autorizzazione a registrare lo schermo su questo desktop</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Esporta configurazione attuale…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>I preset esportati escludono tutti i dispositivi, quindi funzionano su qualsiasi computer. Le immagini e i video negli overlay sono collegati tramite la posizione del file.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Esportato: «%1$@»</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@” è stato esportato, ma è incompleto.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Non riuscito</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Veloce</translation>
        </message>
        <message>
            <source>File</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Riempimento</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Colore di riempimento</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Opacità del riempimento</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Intercalari</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Filtra i progetti per nome</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Filtra le finestre per app o titolo</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Video finale</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Trova</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Trova progetti per nome o stato</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Trova riprese per nome, progetto o parole nei sottotitoli</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Completa l'accesso a Pelmora nel browser…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Adatta alle app di videochiamata</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Adatta il palco alle app di videochiamata: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Correggi le parole mostrate per questa riga di sottotitoli</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Area fissa</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Capovolgi la videocamera in orizzontale, come allo specchio</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Fuoco X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Fuoco Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Concentrazione durante la diretta</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Segui il cursore</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Carattere</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Dimensione del carattere del copione nel teleprompter</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Materiale</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Destinazione del materiale</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Per un teleprompter con specchio semiriflettente.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Per il tuo volto sul palco</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Per la tua voce</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Dimentica la chiave API di Drovik su questo computer</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Dimentica il token Pelmora su questo computer (revocalo in Pelmora → Settings → MCP per disattivarlo ovunque)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Cornice</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frequenza fotogrammi</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Inquadratura</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Inquadratura per le app di videochiamata</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Inquadratura, sfondo, cursore e aspetto della videocamera per l'intera ripresa</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Davanti</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Inquadratura intera</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Spaziatura</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Generali</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Genera</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Genera e modifica i sottotitoli dal tuo parlato</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Genera sottotitoli</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Delicato</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Indica un comando con i suoi argomenti, ad esempio uno che attiva Non disturbare. Quorvane lo avvia direttamente, senza shell; metti tra virgolette doppie una parola che contiene spazi.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Dai a tutte le scene di questa ripresa la stessa videocamera, lo stesso schermo, gli stessi margini e le stesse posizioni di questa</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Dai un nuovo nome a questa scena</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Dai un nome a questa ripresa</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>Fai scorrere il cursore tra le posizioni invece di farlo saltellare</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Scorciatoie da tastiera globali, Full immersion e Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Vai in diretta</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Vai in diretta su %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Vai in diretta su %1$@ (Ctrl+Shift+L). Clic destro per le impostazioni della diretta</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Vai in onda quando un'app di videochiamata apre la videocamera</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Bordi buoni, al passo con ogni fotogramma</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google non ha concesso l'accesso a YouTube.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google non ha restituito un codice di accesso.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Il servizio di accesso di Google non ha risposto come previsto. Riprova.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Sfumatura</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Sfumatura %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Sfumature</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Concedi l'accesso a %1$@. Mostra cosa cambiare su questo computer</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>Alone</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>Hashtag</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>Sentito</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Lettere più spesse</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Spesso</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Altezza come frazione dell'inquadratura</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Parte dell'altezza nel rapporto, ad es. 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Nascondi</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>Nascondi %1$@</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Nascondi filigrane</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Nascondi la digitazione normale; mostra le combinazioni con Ctrl, Meta e Alt, le frecce e Invio.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Nascondi la finestra del teleprompter</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Nascondi il teleprompter. Gli spettatori non lo vedono comunque</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Nascondi questo overlay</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Un bitrate più alto è più nitido ma richiede una connessione in upload più veloce</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Evidenziazione</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Evidenzia i clic</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Colore di evidenziazione</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Colore di evidenziazione per i clic sinistri</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Colore di evidenziazione per i clic destri</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Tieni premuto %1$@ e trascina per indicare qualcosa: la linea svanisce da sola. Funziona anche nelle altre app.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Tieni premuto Alt per fare zoom dove si trova il cursore. Serve l'autorizzazione a monitorare l'input.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Tieni premuti questi tasti e trascina per disegnare con il laser, in qualsiasi app. Rilascia per fermarti</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Tieni premuti questi tasti e premi 1–9 per passare a quella scena, da qualsiasi app, mentre registri, trasmetti o presenti. Meta da solo va in conflitto con le scorciatoie degli spazi di lavoro del desktop.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Mantieni zoom</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Mantieni zoom sul cursore  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Orizzontale</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Posizione orizzontale su cui si centra lo zoom fisso</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Quanto è grande la bolla della videocamera sopra lo schermo</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Quanto è grande il testo dei sottotitoli</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Quanto una tonalità può differire dal colore chiave ed essere comunque rimossa. Aumentalo se l'illuminazione è irregolare.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Quanto lo zoom automatico ingrandisce lo schermo</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Quanto questo zoom ingrandisce lo schermo</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Quanto velocemente scorre il copione</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Quanto gradualmente sfuma il bordo, per capelli e sfocatura di movimento</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Quanto gradualmente la tua sagoma sfuma nello sfondo</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Altezza dei sottotitoli, misurata dal fondo del video</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Quanto appare grande l'evidenziazione dei clic</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Per quanto tempo resta visibile ogni evidenziazione dei clic</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Per quanto tempo resta ogni linea laser prima di svanire</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Durata delle transizioni di scena e di zoom</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Durata dell'animazione dei cambi di scena e di layout</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Durata desiderata del risultato; alcuni modelli scelgono la propria durata</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Durata del timer. Le modifiche si applicano al prossimo avvio o riavvio</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Volume di riproduzione del video</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Volume di questo suono rispetto alla tua voce</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Quante immagini al secondo invia la videocamera</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Quanti pixel invia la videocamera. Di più significa più nitidezza e più lavoro per il computer</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Come vengono evidenziati i clic del mouse nel video</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Come vengono evidenziati i clic del mouse sul palco</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Quanta parte dell'altezza dell'inquadratura occupa la videocamera</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Quanta parte dell'altezza dell'inquadratura occupa lo schermo</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Quanta parte della larghezza dell'inquadratura occupa la videocamera</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Quanta parte della larghezza dell'inquadratura occupa lo schermo</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Quanta altezza occupa la videocamera; lo schermo prende il resto</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Quanta larghezza occupa la videocamera; lo schermo prende il resto</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Quanto sono arrotondati gli angoli dello schermo</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Quanto sono arrotondati gli angoli dello schermo condiviso</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Quanto è trasparente l'overlay</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Quanto è coprente il riquadro</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Quanto è coprente il contorno</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Quanto viene sfocata la stanza alle tue spalle</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Come vengono evidenziati i tocchi su un iPhone duplicato</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Come vengono evidenziati i tocchi sull'iPhone</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Come il sottotitolo segue la tua voce</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Come il palco viene adattato all'inquadratura che le app di videochiamata si aspettano</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Come viene scritto il tempo</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Quanto sono spesse le lettere</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Come consentire la registrazione dello schermo</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Quanto può allargarsi un sottotitolo prima di andare a capo</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Se lo schermo non può essere letto, Quorvane ha bisogno di una sessione X11.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Immagine</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Immagine / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Immagine o GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Qui arrivano immagini, clip, voci fuori campo e suoni da Pelmora.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importa…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>In Live Producer scegli Software di streaming.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>In TikTok LIVE Producer aggiungi un titolo e una categoria, poi Salva e vai LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>In YouTube Studio scegli Crea → Trasmetti dal vivo → Streaming.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>In qualsiasi app di videochiamata</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>In corso</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>Nell'editor apri la scheda IA: descrivi cosa vuoi, scegli un modello (o lascia scegliere a Pelmora) e, se vuoi, parti dal fotogramma all'indicatore di riproduzione. Immagini e clip video vengono posizionati nella scena all'indicatore di riproduzione; voci fuori campo e suoni partono dall'indicatore di riproduzione.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>Nel tuo Creator Dashboard apri Impostazioni → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Includi l'audio di questo computer</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Aumenta o attenua il contrasto della videocamera</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Rientro</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installa</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Installa videocamera</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Installa OpenDeck, che esegue i plugin di Stream Deck su Linux, aprilo una volta, poi riprova.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Installa plugin per Stream Deck</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Installa il plugin di Quorvane nell'app Stream Deck</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Installa l'app Stream Deck di Elgato, poi riprova.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Installa l'estensione della videocamera e regola come le app di chiamata vedono il palco</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Installa l'estensione videocamera. Quorvane ti dirà di cosa ha bisogno questo computer</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Installazione della videocamera…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">L'installazione del plugin non è disponibile qui.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Installa…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Parte dall'indicatore di riproduzione e suona insieme alla tua voce.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Viene posizionato nella scena all'indicatore di riproduzione. Trascinalo tra gli overlay dell'anteprima per spostarlo, oppure dividi la scena per mostrarlo più brevemente.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Unisci questa scena a quella precedente</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Torna all'inizio del copione</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaoke</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Mantieni attuale</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Tienilo sopra ogni scena, come una filigrana</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Tienilo solo sulla scena sul palco</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Lascia aperta quella scheda e premi lì Vai in diretta quando Quorvane sta trasmettendo.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Mantieni l'area con una forma fissa. “Come il palco” riempie il palco senza bande</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Mantieni il palco ingrandito sul cursore finché non lo disattivi (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Tieni questa sfumatura nel tuo elenco e usala dietro il palco</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Ti mantiene centrato e della giusta dimensione mentre ti muovi.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Colore chiave</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Scorciatoie da tastiera</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Tasti tenuti premuti con un numero per cambiare scena</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Tasti premuti</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Lingua parlata nella ripresa, usata per il riconoscimento vocale</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Webcam del portatile</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Puntatore laser</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Dissolvenza del laser</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Tasto laser</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Puntatore laser: trascina per disegnare linee luminose che svaniscono. Esc per fermarti</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Puntatore laser: trascina per disegnare linee luminose che svaniscono. Oppure tieni premuto %@ e trascina, in qualsiasi momento</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>L'ultimo risultato è costato </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Layout, posizioni, sfondo e movimento della scena sul palco</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>Layout, schermo, videocamera e audio di ogni scena si trovano nelle schede a destra.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Ulteriori informazioni</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Lascia vuoto per tornare al suo numero.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Sinistra</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Clic sinistro</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Sinistra/destra</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Durata</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Obiettivo e zoom</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Consenti a Quorvane di vedere i tasti premuti e il tasto Alt</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Consenti ai link di registrare, andare in diretta e accendere la fotocamera senza chiedere</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Permette allo zoom automatico di reagire alla digitazione e allo zoom tenendo premuto Alt.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Livello</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Libreria</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Chiaro</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Schiarisci o scurisci lo schermo condiviso</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Il più leggero per il computer; bordi più grossolani</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Spessore della linea</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Lineare</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>In diretta</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Livello di ingresso attuale del microfono. Scegli un altro microfono nelle impostazioni Audio dell'inspector</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>Le dirette non sono ancora attive su questo canale YouTube. Attivale in YouTube Studio (può richiedere 24 ore).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>In diretta con Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Carica preset</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Carica un file .qvPreset. La configurazione attuale viene prima salvata automaticamente.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Carica la videocamera virtuale e avvia il suo servizio; il desktop ti chiede la password una volta</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Ricarica i tuoi account da Drovik</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Ricarica da Drovik i tuoi account social collegati</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>Caricare “%@”?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Caricamento dei progetti</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Caricamento dei progetti…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Progetto locale: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Loghi e filigrane ora sono overlay, quindi puoi trascinarli ovunque e usare file SVG o GIF.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Più lunghi prima</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Aspetto</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Cerca di nuovo le videocamere appena collegate</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Cerca di nuovo la videocamera virtuale</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Loop</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Animazione in loop</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Volume dei suoni del computer nell'esportazione</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Volume della tua voce nell'esportazione</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · salvato in %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Creato per questa ripresa</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Crea una copia di questo overlay</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Crea una copia di questa scena</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Rendi i colori più vivaci o più tenui</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Crea immagini, clip video, voci fuori campo e suoni con il tuo account Pelmora</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Forma: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Crealo con Pelmora; usa i tuoi crediti Pelmora</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Bolla della videocamera: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Forma della bolla della videocamera: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Rendi circolare la bolla della videocamera</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Rendi circolare la bolla della videocamera in questa scena</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Rendi la bolla della videocamera un quadrato arrotondato</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Rendi la bolla della videocamera un quadrato arrotondato in questa scena</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Rendi quadrata la bolla della videocamera</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Rendi quadrata la bolla della videocamera in questa scena</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Rendi l'immagine della videocamera più chiara o più scura</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Crea con Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Crea una sfumatura tutta tua</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Gestisci preset…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Margine</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Come il palco</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Segui l'aspetto chiaro o scuro del desktop</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Io e il pubblico</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Medio</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom e Teams spesso ritagliano la tua videocamera per riempire i loro riquadri. Tieni l'immagine in un centro sicuro 4:3 o aggiungi margini (insieme, oppure sinistra/destra e alto/basso separatamente) perché non venga tagliato nulla di importante. Gli spettatori vedono una sfocatura morbida dove cadrebbe il ritaglio.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Timer della riunione</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Unisci alla precedente</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Mesh</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Messaggio</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microfono</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Livello del microfono</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Microfono disattivato</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Microfono usato in questa scena. Ogni scena può usarne uno diverso</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Zoom min.</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Solo minuti</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Specchia</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Testo speculare</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Duplicazione</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modello</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Mono</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Altre azioni per questa ripresa</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Altre opzioni nelle Impostazioni</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Più o meno differenza tra chiari e scuri</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Movimento</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Sfocatura di movimento</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Sposta giù</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Sposta overlay</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Sposta scena</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Sposta su</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Passa sopra per vedere un'anteprima della ripresa; fai clic per riprodurla</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Sposta sul palco</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Sposta la vista ingrandita a sinistra o a destra</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Sposta la vista ingrandita in alto o in basso</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Sposta questa scena più in alto nell'elenco</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Sposta questa scena più in basso nell'elenco</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Spostare questa ripresa nel Cestino?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Sposta nel Cestino</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Sposta nel Cestino…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Sposta all'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Musica</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Silenzia</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Disattiva il microfono in questa scena</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Silenziato in questa scena</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Cartellino nome</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Cartellino nome, teleprompter e timer della riunione</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Nome di un nuovo preset con le tue scene e impostazioni attuali</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Nomi e termini che il riconoscimento deve aspettarsi, come marchi o persone. Vale per le nuove trascrizioni: genera di nuovo i sottotitoli per aggiornare quelli esistenti.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Richiede l'accesso LIVE con chiave stream (di solito oltre 1000 follower; non in tutte le regioni).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Mai</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Nuovo progetto</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Nuovo progetto…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Nuova scena</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Nuova sfumatura</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Nuovo nome per la scena</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Nuova scena</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Nuova scena, che parte come copia di quella sul palco</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Più recenti prima</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Novità</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Novità dal team di Quorvane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Successiva</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Prossimo spazio libero</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Scena successiva (freccia destra)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Prossimi passi</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Prossima: ripresa %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Ancora nessun progetto Reelyard</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Nessun account trovato. Collega gli account social in Drovik, poi aggiorna.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Nessuna area ancora scelta</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Nessuna videocamera trovata</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Nessuna videocamera trovata.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Nessuna videocamera trovata. Collegane una, poi aggiorna.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Nessuno schermo trovato. Controlla l'autorizzazione alla registrazione dello schermo.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Nessun file</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>Da questo computer non si può inviare nessun iPhone o iPad: non ha la Duplicazione iPhone e non trova alcun telefono via cavo. Scegli Schermo, Finestra o Area per inviare uno schermo.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>Da questo computer non si può inviare nessun iPhone o iPad: non ha la Duplicazione iPhone e non trova alcun telefono via cavo. Lo schermo scelto prima viene ancora inviato.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Nessun microfono</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Nessun microfono trovato</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Nessun microfono trovato.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Nessuna immagine del file può essere decodificata.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Ancora nessun preset. Dai un nome qui sopra alla configurazione attuale e salvala.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Nessuna anteprima per ora</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Nessun programma su questo computer può aprirlo. Installa xdg-utils (e un file manager o un browser web), poi riprova.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Nessun progetto trovato.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Ancora nessun preset salvato: salvane prima uno dall'elenco delle scene.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Nessun server audio accetta Quorvane. Avvia PulseAudio o PipeWire (systemctl --user start pipewire-pulse), poi riprova.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Ancora nessuna ripresa o esportazione nel progetto collegato.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Ancora nessuna ripresa o esportazione nel progetto locale di questo progetto.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Ancora nessuna ripresa</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Non è ancora stato generato nessun video.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>Su questo computer non si è aperto nessun browser. Copia questo indirizzo in un browser per accedere:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Nessuna finestra trovata.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Nessuna finestra corrisponde a “%1$@”.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nessuno</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Nessun risultato</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Non ancora connesso</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Crediti Drovik insufficienti per avviare la post-produzione.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Accesso non effettuato</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Niente</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Nessuna corrispondenza</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>Ancora niente in questa scena. Aggiungi qui sopra testo, una forma, un'immagine, una GIF o un video.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>IN ONDA</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Disattivato</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Meno recenti prima</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>Con X11 qualsiasi programma può registrare lo schermo; non c'è alcuna autorizzazione da concedere. Se la cattura non parte, verifica che Quorvane sia in esecuzione sul desktop che presenti.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>In onda</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>Su instagram.com fai clic su Crea → Diretta (richiede un account professionale).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Si attiva quando scegli «Consenti sempre» per un link. Disattivalo perché ti venga chiesto di nuovo.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Attivo: resta sopra ogni scena, come una filigrana. Disattivo: appartiene solo a questa scena.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Un solo palco. Qualsiasi combinazione, nello stesso momento.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Solo un'ombra morbida sotto il testo</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Solo io</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>Solo io tiene il timer fuori da registrazioni e dirette. Io e il pubblico lo disegna sul palco</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Solo in questa scena</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Solo chi ha il link può guardare</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Si può trasmettere solo a indirizzi di server rtmp:// e rtmps://.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Si possono aprire solo indirizzi web (http o https).</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Solo tu puoi guardare la diretta</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacità</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>Apri %1$@ nell'editor</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>Apri %1$@ nel browser per copiare l'URL e la chiave stream</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Apri Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Apri le impostazioni di Drovik</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Apri Drovik per creare una chiave API</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Apri Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>Apri LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Apri Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Apri Pelmora per creare un token</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Apri progetto</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Apri progetto…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Apri recenti</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Apri cartella registrazioni</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Apri Reelyard nel browser</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Apri Reelyard nel browser</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Apri Reelyard sul sito web di Drovik</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Apri Impostazioni (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Apri impostazioni Social…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>Apri TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Apri la dashboard di Twitch</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>Apri YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Apri un progetto Quorvane per questo progetto Drovik, carica il copione e vai allo Studio</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>Apri Duplicazione iPhone</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Apri nel browser</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Apri nel player predefinito</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Apri in Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Apri la pagina della diretta</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Apri cartella registrazioni</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Apri il sito web di Drovik</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Apri la cartella con i log di arresto anomalo e di diagnostica</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Apri la cartella delle registrazioni nel file manager</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Apri il file video nel tuo browser web</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Apri questo progetto</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Apri questo progetto sul sito web di Drovik all'indirizzo %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Apri il progetto locale di questo progetto, metti il suo copione nel teleprompter e vai allo studio</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Apri questa ripresa nell'editor</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Apri questa ripresa nell'editor per accorciarla, aggiungere zoom e sottotitoli</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Apri la tua diretta nel browser</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>Apertura di %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Apre %@ nel browser</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Apre Pelmora nel browser per accedere e autorizzare Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Apre le impostazioni dei token di Pelmora nel browser</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Apre il progetto</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Facoltativo: clic, tasti premuti, zoom con Alt, Esc mentre disegni</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Oppure attiva qualsiasi cosa con link come quorvane://record, /scene/2, /draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Ordine delle riprese</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Originale</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Contorno attorno allo schermo; 0 = nessuno</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Colore del contorno</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Spessore del contorno</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Risoluzione di uscita. Il 4K richiede più tempo e produce file più grandi</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Uscite</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Testo dell'overlay</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Overlay</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>IN PAUSA</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Margini</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Incolla una chiave stream da YouTube Studio invece di accedere</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Incolla un token creato in Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Incolla da %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Incolla dagli appunti. Gli URL vanno in URL stream, tutto il resto nella chiave</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Incolla la chiave API da Drovik → Account → API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Incolla l'URL del server e la chiave stream della tua piattaforma o del tuo media server.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Incolla il token da Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Metti in pausa la registrazione</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Metti in pausa la riproduzione (Spazio)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Metti in pausa la registrazione senza terminare la ripresa (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Metti in pausa il copione (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Metti in pausa il timer</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>In pausa</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Token Pelmora (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Penna</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Dissolvenza della penna</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Indicatore prestazioni</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Indicatore prestazioni</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Autorizzazioni</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Cornice del telefono</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Scegli un logo o un'immagine (PNG, SVG…) che resti sopra ogni scena per tutta la registrazione o la diretta.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Scegli un logo che resti sopra ogni scena. Modificalo nella scheda Overlay.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Scegli una piattaforma</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Scegli una piattaforma e imposta la qualità della trasmissione</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Scegli prima un progetto</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Scegli prima una ripresa o un'esportazione</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Scegli una ripresa da modificare</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Preleva dalla videocamera</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Sceglila una volta. Tutto ciò che è sul tuo palco (schermo, videocamera, zoom, cambi di scena) è ciò che vede la chiamata, senza passare dalla condivisione dello schermo.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Forma dell'immagine</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Rimettilo nella ripresa, all'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Posiziona, modifica o elimina questo risultato</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Tinta unita #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Tinta unita</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Riproduci</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Riproduci (Spazio)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Riproduci / pausa  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Riproduci un file video (MOV, MP4…) dentro questa scena. Viene riprodotto finché la scena è sul palco.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Riproduci dall'inizio</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Riproduci nella chiamata</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Riproduci o metti in pausa (Spazio)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>Riproduci la GIF all'infinito; se disattivato si ferma sull'ultimo fotogramma</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Riproduci la ripresa montata (Spazio)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Riproduci questa ripresa tramite la videocamera virtuale, come se fossi in diretta</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>Riproduzione di %1$@ nella chiamata</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Per riprodurre il montaggio serve il player dell'editor, che questa versione non ha ancora; sposta l'indicatore di riproduzione per vedere un fotogramma</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Riproduce la ripresa originale tramite la videocamera virtuale</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Plugin</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Puntatore</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posizione</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Pubblica alle</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Pubblica ora</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Pubblica ora…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Pubblica su %1$@ su %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Pubblicare ora su %lld account?</numerusform>
                <numerusform>Pubblicare ora su %lld account?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Pubblica sui social…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Pubblica sui social</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Pubblicazione</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Pubblica…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Presentazione</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Preset</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nome del preset</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Preset</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Preimpostazioni e diagnostica</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Preset (*.qvPreset);;Tutti i file (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Preset: salva tutte le scene e le impostazioni, o carica un insieme salvato</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Le anteprime sono immagini fisse scattate quando apri questo elenco.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Precedente</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Scena precedente (freccia sinistra)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Privato</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programma</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Anteprima del programma</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Progetto</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Nome del progetto</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Progetto “</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Progetto “%1$@”: le sue scene, impostazioni e riprese. Le modifiche si salvano da sole.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Progetto: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Progetti</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Prompter</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Pubblico</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Pubblica nella data e all'ora che scegli</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Pubblica subito sugli account scelti</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Impulso</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Mettilo nel prossimo spazio libero di ogni account impostato in Drovik</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>Mettilo al centro dell'inquadratura</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Rimetti videocamera e schermo dove li colloca il layout</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Rimetti videocamera e schermo dove li colloca il layout in questa scena</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Metti la narrazione di ogni scena nel teleprompter</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Metti il testo su un riquadro</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Metti il timer su uno sfondo scuro arrotondato perché resti leggibile</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Metti il copione di questo progetto nel teleprompter</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Mettiti sul palco, con un audio pulito.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualità</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>In coda</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Movimento di zoom rapido e deciso</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Esci da Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Esci da Quorvane. La configurazione riprenderà da dove l'hai lasciata (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Uscire da Quorvane?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Esci e riapri Quorvane nella nuova lingua</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Chiudi e riapri l'app Stream Deck. Troverai le azioni di Quorvane nel suo elenco.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ è disponibile</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Videocamera Quorvane</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Impossibile riavviare Quorvane. Chiudilo e aprilo tu.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane crea la trasmissione, che va in diretta appena arriva il video. Termina quando ti fermi.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>L’ultima volta Quorvane si è chiuso inaspettatamente. Un registro dell’arresto anomalo è stato salvato in %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane segue la lingua del sistema, a meno che tu non ne scelga una qui. La modifica si applica alla riapertura dell'app.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane è aggiornato</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane li usa solo mentre è aperto. Nulla lascia questo computer, a meno che tu non trasmetta.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane legge lo schermo tramite X11. Esci e scegli una sessione X11 (Xorg) nella schermata di accesso.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane si è avviato con le impostazioni predefinite: %@ non è un file di impostazioni. È stato lasciato com'è e le modifiche fatte ora non verranno conservate.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane si è interrotto durante la registrazione di %@. La ripresa è stata recuperata fin dove era stata scritta ed è elencata tra le riprese del progetto.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane usa Drovik per pubblicare sugli account social che vi hai collegato (YouTube, Instagram, TikTok, LinkedIn, X e altri). Crea una chiave API in Drovik in Account → API Keys. La chiave è conservata nel tuo portachiavi.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane usa i modelli di IA del tuo account Pelmora per creare immagini, clip video, voci fuori campo e suoni per le tue riprese. Le generazioni consumano i tuoi crediti Pelmora. L'accesso crea per Quorvane un token che puoi vedere e revocare in Pelmora → Settings → MCP; è conservato nel tuo portachiavi.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>REC</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>Radiale</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>Aumentalo se parti della stanza (il poggiatesta di una sedia, una lampada) restano nell'immagine con te</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Rapporti tra 1:4 e 4:1. Il lato corto mantiene l'impostazione 1080p o 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Preleva il colore dello sfondo dagli angoli superiori dell'immagine della videocamera</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Consigliato</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>Consigliato segue i limiti pubblicati da ogni piattaforma.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Ricollega questo account in Drovik per pubblicarci</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Registra</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Registra / ferma</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Registra prima una ripresa nello Studio.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Registra per questo progetto</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Registra per questo progetto per collegarvi un progetto Quorvane. Le sue riprese ed esportazioni compariranno qui.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Registra per questo progetto per vederne qui le riprese.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>Registra in 1080p: ottima qualità, file più piccoli</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>Registra in 4K: massima nitidezza, ma file più grandi e più lavoro per il computer</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Registra audio di sistema</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Registrazione</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>La registrazione ora funziona. La videocamera virtuale richiede il passaggio 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Le registrazioni vengono salvate in %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Ripeti l'ultima modifica annullata (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Aggiorna account</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Aggiorna sorgenti</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Rigenera sottotitoli</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Rigenera i sottotitoli per sincronizzare l'animazione con ogni parola; fino ad allora le parole scorrono a ritmo uniforme.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normale</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Ricarica i tuoi progetti Reelyard da Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Telecomando</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Rimuovi fotocamera</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Rimuovi overlay</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Rimuovi tutti i margini</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Rimuovi intercalari</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Rimuovi silenzi</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Rimuovi silenzi e intercalari e bilancia l'audio</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Rimuovi suono</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Rimuovere la fotocamera virtuale?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Rimuovi questa riga di sottotitoli (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Rimuovi questo taglio perché la parte venga di nuovo riprodotta</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Rimuovi questo overlay</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Rimuovi questa sostituzione</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Rimuovi questo termine</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Rimuovi questo blocco di zoom (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Rinomina progetto</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Rinomina scena</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Rinomina preset</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Rinomina scena</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Rinomina ripresa</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Rinomina il progetto e la sua cartella di riprese</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Rinomina, aggiorna, mostra o elimina questo preset</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Rinomina…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>Esegui il rendering dell'MP4 nella cartella Exports del progetto (Invio)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>Il rendering richiede l'esportatore dell'editor, che questa versione non ha ancora</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Riapri ora</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Riapri Quorvane per cambiare lingua.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Sostituire il copione del teleprompter?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">Sostituire il testo del teleprompter?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Sostituisci le tue scene e il tuo aspetto con questo preset (la configurazione attuale viene prima salvata automaticamente)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Sostituzioni</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Sostituisci…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Ripristina posizioni di videocamera e schermo</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Ripristina posizioni</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Ridimensiona overlay</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Risoluzione, frequenza fotogrammi, audio e dove si salvano le riprese</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Ricomincia</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Riavvia il video dall'inizio</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Ripristina</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Ripristina questa parte</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Riprendi</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Riprendi registrazione</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Aggiorna le anteprime e cerca nuovi schermi, finestre e dispositivi</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Mostra la ripresa salvata nel file manager</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Mostra il file video nel file manager</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Destra</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Clic destro</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Anello</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotazione</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Arrotondato</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Arrotondamento degli angoli del riquadro</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Arrotondamento degli angoli del pannello della videocamera</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Arrotondamento degli angoli della videocamera</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Arrotondamento degli angoli</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Filtro antirombo, enfasi della presenza, noise gate e compressione leggera.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>In esecuzione</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S divide · Z aggiunge uno zoom · Backspace elimina · Spazio riproduce</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>IN DIRETTA</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Centro sicuro (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Come questo computer</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Stesso microfono, silenziamento e audio del computer in tutte le scene (ognuna mantiene il proprio schermo e la propria videocamera)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Uguale su tutti i bordi</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Sans serif</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturazione</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Salva progetto</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Salva progetto come</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Salva progetto come…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Salva scene come preset…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Salva tutte le scene e l'aspetto in un file .qvPreset da condividere o da tenere come backup</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Salva tutte le scene e le impostazioni come preset con questo nome</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Salva e usa</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Salva come bozza</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Salva attuale</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Salva bozza</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Salva preset</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Salva il progetto attuale e apri “%1”</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Salva queste scene e impostazioni come nuovo progetto e passa a esso</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Salva, carica e condividi preimpostazioni delle scene; colore del brand e diagnostica</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Salvata: %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Salvato come bozza in Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Salvato nel tuo portachiavi: la prossima volta basta un clic.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Preset salvati</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Salvate in</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Salva ogni scena con layout, overlay, schermo e videocamera, più le impostazioni di aspetto.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Salvataggio</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Salvataggio della ripresa…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Salvataggio dell'ultima ripresa…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Salvataggio della ripresa…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Scena</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Scena %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Scena %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Tasti scena</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Layout della scena</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>I cambi di scena e di layout si animano in questo tempo.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Cambi di scena, spostamenti, zoom e clic vengono salvati con ogni ripresa</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Cambi di scena, zoom e clic della ripresa dal vivo diventano blocchi modificabili.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Scene</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Scene 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Scene: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Pianifica</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>Pianificare per %1$@?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Pianificare nel prossimo spazio libero di ogni account?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Pianificato per %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Pianificato nel prossimo spazio libero.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Programma…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Schermo</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Schermo + videocamera</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Registrazione dello schermo</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>La cattura dello schermo richiede una sessione X11. Le sessioni Wayland non sono ancora supportate: accedi con una sessione X11, poi riprova.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Cattura dello schermo interrotta: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Altezza dello schermo</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Schermo spostato</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Solo schermo</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Registrazione dello schermo</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Larghezza dello schermo</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Scorri</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Cerca progetti</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Cerca nelle riprese e in ciò che è stato detto</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Cerca finestre</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Seconda riga</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Chiave segreta da %1$@. Conservata nel portachiavi. Non condividerla mai</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Verifica se è disponibile una versione più recente di Quorvane</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Vedi il post in Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Seleziona area…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Seleziona l'intero schermo</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Selezionato: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Semigrassetto</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Porta indietro</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Invia copione al teleprompter</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Invia un intero schermo</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Invia tutto lo schermo %1$@</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Invia lo schermo di un iPhone o iPad</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Invia una finestra di app, ovunque si sposti</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Invia solo una parte di uno schermo, che disegni tu</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Invia solo quest'area (Invio)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Invia solo questa finestra: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Invia il palco a Zoom, Meet, Teams e altre app di videochiamata come webcam (Ctrl+Shift+V). Clic destro per l'inquadratura</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Invia il palco alle app di videochiamata come webcam (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Invia questo stesso schermo in tutte le scene (ognuna mantiene la propria videocamera)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Invia a</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Invia a Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Invia a Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Invio a Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Invio…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>Inviato a %lld account.</numerusform>
                <numerusform>Inviato a %lld account.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Inviato a Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Separa con virgole o spazi; il # è facoltativo</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Serif</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Indirizzo del server fornito da %1$@, di solito inizia con rtmp:// o rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Imposta</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Configura una piattaforma e vai in diretta (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Configura una volta. Registra e presenta dallo stesso palco.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Configura le scene, registra e vai in diretta</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Configurazione · %1$@ di 3 completati</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Configura…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Le impostazioni non sono ancora disponibili.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Impostazioni → IA (Pelmora), dove puoi anche incollare un token</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Impostazioni…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Ombra</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Condivisione</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Sposta l'inquadratura della videocamera a sinistra o a destra</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Sposta l'inquadratura della videocamera in alto o in basso</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Sposta l'immagine verso un arancione caldo o un blu freddo</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Scorciatoie e automazione</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Solo scorciatoie</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostra</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>Mostra %1$@</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Mostra cartella di diagnostica</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Mostra cartella dei preset</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Mostra filigrane</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Mostra un telecomando flottante per scene e registrazione. Gli spettatori non lo vedono mai</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Mostra un impulso visibile dove hai fatto clic</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Mostra tutto: %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Mostra sottotitoli nel video</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>Mostra cursore</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Mostra meno: %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Mostra cartella</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Mostra frequenza fotogrammi e tempi sopra l'anteprima. Mai registrato</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Mostra nella scena Solo videocamera</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Mostra nel file manager</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Mostra nella cartella</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Mostra tasti premuti</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Mostra meno</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Mostra altro</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Mostra su ogni scena</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Mostra su ogni scena</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Mostra o nascondi overlay</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Mostra o nascondi le filigrane e gli overlay che restano su ogni scena</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Mostra contorno sullo schermo</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Mostra i progetti con un determinato stato</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Mostra il layout %1$@ per questa parte della ripresa</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Forma della bolla della videocamera: %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Mostra la bolla della videocamera come cerchio</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Mostra la bolla della videocamera come quadrato arrotondato</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Mostra la bolla della videocamera come quadrato</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Mostra la videocamera esattamente com'è</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Mostra i sottotitoli in maiuscolo</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Mostra il filmato esportato nel file manager</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Mostra il telecomando completo con le anteprime delle scene</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Mostra nome e qualifica dalla scheda Presentazione</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Mostra il cartellino nome quando il layout Solo videocamera è sul palco</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Mostra il telecomando mentre sei in onda</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Mostra il copione in una finestra mobile sotto la videocamera. Gli spettatori non la vedono mai</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Mostra le riprese di un progetto</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Mostra questo overlay</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Mostra in basso il tuo nome e la tua qualifica (impostati nella scheda Presentazione)</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Appare come videocamera in qualsiasi app di videochiamata</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Rimpicciolisci la videocamera nell'inquadratura perché lo sfondo si veda attorno</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Rimpicciolisci la videocamera nell'inquadratura perché lo sfondo si veda attorno; poi puoi trascinarla</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Riduci il telecomando a una pillola compatta</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Affiancati</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Margine laterale</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Accedi una volta e Quorvane prepara ogni trasmissione per te: nessuna chiave da copiare.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Accedi una volta e non copiare più le chiavi per ogni diretta</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Accedi dal browser perché Quorvane possa creare le trasmissioni per te</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Accedi prima a YouTube.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Accedi con Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Accedi con YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Accedi invece con YouTube</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>L'accesso non è stato completato</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Tempo scaduto per l'accesso.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>L'accesso è stato annullato.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>L'accesso è stato interrotto. Riprova.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Accesso effettuato</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Accesso effettuato come %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Silenzio</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Silenzia l'audio del video</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Silenzia la tua voce mentre questa scena è attiva: utile per un cartello di pausa. Le registrazioni mantengono una traccia muta</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Dimensione</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Dimensione delle lettere. Puoi anche trascinare la maniglia d'angolo nell'anteprima.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Dimensione del timer sul palco</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Salta per ora</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Zoom lento sul prodotto su una scrivania, luce morbida</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Movimento di zoom lento e rilassato</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Piccolo</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Fluido</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Movimento fluido</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Aggancia la bolla della videocamera a un angolo (annulla ogni posizione trascinata)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Aggancia la bolla della videocamera all'angolo %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Scattante</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Pubblicazione sui social</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Ammorbidisci lo sfondo perché il palco risalti. Funziona con sfondi, immagini e sfumature</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Ordina</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Sorgente</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Spazio sopra e sotto lo schermo</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Spazio sopra e sotto lo schermo condiviso</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Spazio attorno allo schermo</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Spazio tra lo schermo e la videocamera</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Spazio a sinistra e a destra dello schermo</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Spazio a sinistra e a destra dello schermo condiviso</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>Il riconoscimento vocale viene eseguito su questo computer. Rileva “ehm”, “eh”, “é”, “ãh” quando li sente.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocità</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Rimozione dei riflessi di colore</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Dividi</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Dividi qui</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Dividi scena</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Dividi la scena all'indicatore di riproduzione (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Dividi questa scena all'indicatore di riproduzione (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Riflettore</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Quadrato</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Quadrato: feed</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Forma del palco: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Avvia</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Avvia post-produzione</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Avvia registrazione</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Avvia diretta</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Avvia timer</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Ricomincia dalla durata impostata sopra</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Parti da</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Avvia o metti in pausa lo scorrimento del copione (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Avvia o ferma il timer</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Ricomincia quando il video finisce</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Avviare la post-produzione?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Avvia registrazione</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Avvia la registrazione del palco (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Registra il palco in una nuova ripresa (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Avvia lo scorrimento del copione (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Avvia diretta</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Trasmetti ora il palco su %1$@ (Invio)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Avvia il timer e mostralo in un pannello flottante</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Fai partire questo suono dall'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Inizia con</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Inizia a %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stato</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">Stato: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Ferma</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Smetti di disegnare</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Ferma puntatore laser</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Ferma registrazione</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Ferma diretta</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Ferma timer</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Ferma e salva la ripresa (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Ferma riproduzione nella chiamata</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Smetti di disegnare e rimuovi i tratti (Esc o Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Smetti di riprodurre la ripresa nella chiamata</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Smetti di riprodurre la ripresa nella chiamata e torna al palco dal vivo</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Ferma la registrazione</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Ferma la registrazione e salva la ripresa (Ctrl+Shift+R). Clic destro per mettere in pausa (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Ferma la registrazione per cambiare formato.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Ferma la registrazione per cambiare la forma del palco</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Ferma prima registrazione, diretta e videocamera virtuale</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Ferma prima registrazione, diretta e videocamera virtuale.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Ferma registrazione, diretta e videocamera virtuale per cambiare progetto.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Ferma prima registrazione, diretta o videocamera virtuale</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Smetti di inviare il palco alle app di videochiamata (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Ferma la diretta</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Ferma l’esportazione; il filmato incompleto viene rimosso</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Ferma il puntatore laser (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Ferma la ripresa e torna al palco dal vivo</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Ferma il timer e chiudi il suo pannello</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Ferma il timer e chiudi questo pannello</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Ferma il servizio della fotocamera virtuale perché le app di chiamata non la vedano più</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Interrompi questo lavoro; la ripresa resta com’era</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Smetti di attendere il browser</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Trasmetti</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck non è installato</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Plugin per Stream Deck installato</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>URL stream</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Chiave stream</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Impostazioni diretta…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>Trasmetti su %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>Trasmetti su %1$@. Già connesso</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Trasmissione</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Intensità</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>I tratti svaniscono da soli · Esc per fermarti</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Studio</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Stile</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Inverti l'ordine dei colori</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Cambia scena</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Cambia scena da qualsiasi app, anche mentre registri o sei in diretta: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Porta il palco a %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Porta questa scena al layout Schermo + videocamera</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Passa a %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Passa a %@ (%@%lld). Doppio clic per rinominare, clic destro per altro</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Passa a %@. Doppio clic per rinominare, clic destro per altro</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Cambio scena</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Audio di sistema</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>Sistema segue l'impostazione chiara o scura del desktop. La modifica si applica subito, in tutte le finestre.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Ripresa</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Ripresa %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Ripresa %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Ripresa 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Scatta nuove anteprime di tutte le videocamere</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Togli un minuto</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Togli questo suono dal video (il file resta in Generated)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Riprese</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Le riprese vengono salvate in una cartella con questo nome in %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Le riprese vengono salvate in una cartella con questo nome in Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Elimina il colore dello sfondo riflesso su pelle, capelli e vestiti</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Verticale: post nel feed di Instagram e LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Insegna ai sottotitoli i tuoi nomi e correggi le parole sbagliate</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Teleprompter</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Teleprompter (Ctrl+Shift+T avvia e mette in pausa)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Teleprompter riproduci/pausa</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Copione del teleprompter</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Termine</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Colore del testo</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Testo mostrato nella scena di pausa mentre sei via</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Dimensione del testo</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Testo, forme, immagini, GIF, video e filigrane sopra le tue scene</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>L'encoder AAC non è disponibile.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Lo spazio di lavoro Drovik in cui Quorvane pubblica e crea video</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>Lo spazio di lavoro Drovik che hai scelto non è più disponibile. Viene usato quello predefinito di Drovik.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>L'encoder H.264 non è disponibile.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Il servizio videocamera di Quorvane non è in esecuzione. Scegli «Installa videocamera» in «Videocamera virtuale» nella scheda «Videocamera e audio» dell’inspector per avviarlo, poi riprova.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>Impossibile salvare l'accesso a YouTube nel portachiavi.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>Il cartello di pausa non ha videocamera né schermo da posizionare.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>La riga grande del cartello di pausa</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>Il titolo della trasmissione che gli spettatori vedono su YouTube</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>La videocamera ti segue con il suo obiettivo più grandangolare. Disattiva per scegliere tu obiettivo e zoom</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>Il filmato della videocamera «%1$@» finisce prima, a %2$@ della ripresa: dopo, l’esportazione non mostra l’immagine della videocamera. Il file potrebbe essere tagliato o danneggiato.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>La finestra catturata è stata chiusa.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>La voce pulita di questa ripresa era danneggiata e non è stato possibile rifarla. Disattiva “Pulisci la voce” per riprodurre la voce come è stata registrata.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>Il colore dello sfondo da rimuovere</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>La connessione al server è stata persa: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>Le modifiche di %1$@ non sono state né lette né messe da parte (%2$@), quindi le sue modifiche non verranno salvate. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>Le modifiche di %1$@ non sono state lette, quindi è stata aperta come registrata; sono state conservate come «%2$@». %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>Il registro eventi di %1$@ è danneggiato, quindi ciò che ha registrato (scene, zoom, puntatore) viene tralasciato; non si salva nulla finché non modifichi. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>Il file non può essere aperto come filmato.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>Il primo colore si irradia dal centro verso l'ultimo</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>La cartella %@ non può essere creata.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>Impossibile creare la cartella.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>Il fotogramma all'indicatore di riproduzione</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>La parte evidenziata è ciò che questa scena invia</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>La lingua dei menu e dei controlli di Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>Il minimo di ritaglio che l'inquadratura automatica applicherà sul tuo volto</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>I bordi più dettagliati; possono restare leggermente indietro quando ti muovi in fretta</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>Il preset da cui parte il nuovo progetto</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>Il progetto non può farlo nel suo stato attuale.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>Il progetto non ha più numeri di ripresa disponibili.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>Le proporzioni dell'immagine che la videocamera invia. Su un iPhone, il 4:3 mostra di più sopra e sotto rispetto al 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>La registrazione, le sue modifiche e i sottotitoli finiscono nel Cestino. Puoi ripristinarli da lì. I video che hai esportato restano dove sono.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>Impossibile scrivere la richiesta a YouTube.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>Il filmato dello schermo «%1$@» finisce prima, a %2$@ della ripresa: dopo, l’esportazione non mostra l’immagine dello schermo. Il file potrebbe essere tagliato o danneggiato.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>Il server non ha risposto in tempo.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>Il server ha smesso di accettare la diretta.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>Impossibile codificare le impostazioni.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>La finestra delle impostazioni non è disponibile qui.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>La riga più piccola sotto il messaggio. Lasciala com'è per mostrare nome e qualifica.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>Impossibile preparare la diretta.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>La diretta termina.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>Impossibile salvare la chiave stream nel portachiavi. Incollala in Chiave stream.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>La ripresa in registrazione viene prima fermata e salvata.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>La ripresa è ancora in registrazione.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>La ripresa non è incompleta.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>La ripresa non era completata dopo 60 secondi; uscita senza di essa.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>Il registro eventi della ripresa non indica di che ripresa si tratta.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>La cartella della ripresa non può essere letta.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>La copia del suono del microfono di questa ripresa era danneggiata e non è stato possibile crearne una nuova da “program.mov”. Controlla che i video della ripresa siano presenti e leggibili, poi riprova.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>Il teleprompter contiene già un altro copione. Sostituendolo, quel testo verrà sovrascritto con il copione di Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">Il teleprompter contiene un altro testo. Sostituirlo con il copione di questo progetto?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>Il teleprompter non è disponibile in questa finestra</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">Il teleprompter non è ancora disponibile.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>Il testo pubblicato con il video</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>Il testo da leggere</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>Impossibile leggere il feed degli aggiornamenti: %1$@ Riprova più tardi.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>La versione che stai usando</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>La versione che stai usando. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>La videocamera virtuale non è ancora installata. Scegli «Installa videocamera» in «Videocamera virtuale» nella scheda «Videocamera e audio» dell’inspector.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>La videocamera virtuale si spegne.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>Le parole mostrate sul palco. Premi Invio per andare a capo.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>Lo zoom si sposta per tenere il cursore in vista</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>Lo zoom resta bloccato su un'area che scegli tu</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Esiste già un progetto chiamato “%@”.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Questo vale per tutte le scene. Seleziona una scena nella timeline per cambiare solo quella parte.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Sono anche i tasti del puntatore laser, quindi tenerli premuti mostra il laser. Scegline altri qui o nella scheda Puntatore.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Queste scene e impostazioni</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Queste impostazioni appartengono a “%1$@”. Le altre scene mantengono le proprie.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Funzionano da qualsiasi app.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Spessore del contorno; 0 = nessuno</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Questo account Drovik non può modificare quel progetto.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Questo account YouTube non può trasmettere in diretta.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Questo account va ricollegato in Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Questa versione non è collegata al server degli aggiornamenti.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Questa copia di Quorvane è priva del plugin per Stream Deck, quindi non c’è nulla da installare.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Questo desktop non ha un menu della videocamera da aprire</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Questo file è di %@. Drovik accetta caricamenti fino a 2 GB. Esporta una versione più piccola nell'editor.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Questo filmato non può essere riprodotto: manca o è danneggiato.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Questa pagina non è ancora disponibile.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Questa parte viene saltata in riproduzione e in esportazione. Trascina i suoi bordi nella timeline per regolarla.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Questa parte viene saltata. Fai clic per selezionarla, trascina i bordi per regolarla, Backspace per ripristinarla</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Questo progetto è cambiato su Drovik e al momento non può essere avviato.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Nel frattempo questo progetto è cambiato su Drovik. Aggiorna e riprova.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Questo progetto non ha ancora scene.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Questo progetto non ha ancora un copione</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Questo progetto è aperto</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Questo progetto ha superato il budget di crediti Drovik.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Questo progetto non è più aperto. Aprilo e invia di nuovo il materiale.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Questa scena</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Questa scena non ha ancora un video.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Videocamera e microfono di questa scena: dispositivo, audio, sfondo, inquadratura e immagine</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Questa ripresa non ha una traccia originale di schermo o videocamera da modificare.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Questo spazio di lavoro non ha ancora progetti video.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Tramite Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Aderenza</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Timeline</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Righello della timeline</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Zoom della timeline</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Colore del timer</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titolo</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Per catturare lo schermo o una finestra</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Per tenere il passo su questo computer, la registrazione dello schermo di “%@” ha conservato un fotogramma ogni due da %@ in poi, e quella della videocamera da %@ in poi.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Per tenere il passo su questo computer, la registrazione dello schermo di “%@” ha conservato un fotogramma ogni due da %@ in poi.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>A: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Tolleranza</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>In alto</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Margine superiore e inferiore</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>In alto al centro</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>In alto a sinistra</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>In alto a destra</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Alto/basso</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Tocco</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>I tocchi fatti sul telefono stesso non raggiungono il computer. Per mostrare i tocchi, usa Duplicazione.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Trascrivi di nuovo, sostituendo i sottotitoli attuali</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Trascrivi la ripresa e taglia gli intercalari come “ehm” ed “eh”</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Trascrivi la ripresa su questo computer per creare i sottotitoli</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Trascrizione su questo computer…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Trascrizione</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Durata della transizione</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Transizioni</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Le traduzioni sono state generate con l'IA e possono contenere errori.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Accorcia, aggiungi zoom e sottotitoli alle tue riprese</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Prova altre parole o cancella la ricerca.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Prova con altre parole o mostra tutti gli stati.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Prova colori casuali che stanno bene insieme</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Spegni videocamera virtuale</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Accendi videocamera virtuale</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Attiva Mostra sottotitoli nel video per vedere lo stile nell'anteprima.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Ruota l'overlay attorno al suo centro</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Accendi automaticamente la videocamera virtuale quando Zoom, Meet o Teams iniziano a usarla</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Spegni la videocamera virtuale</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Accendi la videocamera virtuale</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Attivare l'audio del computer a registrazione in corso lo porta subito nelle dirette; la registrazione lo contiene solo se la ripresa è iniziata con l'audio attivo.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Digita o incolla il copione da leggere mentre presenti</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Carattere</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Carattere dei sottotitoli</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>Videocamera USB</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Annulla l'ultima modifica (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Non in elenco</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Su/giù</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Aggiorna con la configurazione attuale</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Aggiornato</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Aggiornamenti</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Carica e allega</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Carica e tienilo come bozza in Drovik per rivederlo più tardi</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Caricalo su Drovik e aggiungilo dove scelto</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Carica il video e pubblicalo ora sugli account scelti</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Carica il video e salva il post come bozza in Drovik</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Carica il video e programmalo sugli account scelti</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Carica il video su Drovik e allegalo alla destinazione scelta</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Carica il video appena esportato sui tuoi account social tramite Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Carica questa ripresa sui tuoi account social tramite Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Carica questa ripresa sui tuoi account social tramite Drovik: pubblica ora, pianifica o salva una bozza</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Carica questo video su Drovik e allegalo a una scena o al progetto</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Caricamento %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Caricamento…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>Usa %1$@ in questa scena</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Usa il movimento %1$@ per lo zoom avanti e indietro</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>Usa %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Usa Schermo + videocamera</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Usa quest'area</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Usa un altro file</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Usa un'interfaccia chiara o scura, o segui il desktop</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Usa invece una chiave stream</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Usa invece un token</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Usa un'immagine tua (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Usa lo sfondo della scrivania attuale</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>Usa in tutte le scene</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>Usa in ogni scena</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Usa il mio nome e la mia qualifica</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Usa un colore in meno</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Usa un solo margine per tutti i bordi, o imposta sinistra/destra e alto/basso separatamente</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Usa un movimento morbido per lo zoom avanti e indietro</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Usa un movimento scattante per lo zoom avanti e indietro</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Usa il layout %1$@ per questa scena</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Usa il pulsante Laser sopra l'anteprima per indicare le cose; le linee svaniscono da sole.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Usa lo sfondo della scrivania attuale</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Usa queste impostazioni dello schermo in ogni scena</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Usa questo audio in ogni scena</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Usa questa videocamera in tutte le scene (ognuna mantiene il proprio schermo e il proprio audio)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Usa questa immagine come punto di partenza per una nuova</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Usa questo rapporto per il palco</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Usa questo schermo in ogni scena</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Usa le impostazioni consigliate da %1$@. Riduci il bitrate se il tuo upload è lento.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Come si usa</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versione</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Versione %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>La versione %1$@ è la più recente.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Verticale</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Posizione verticale su cui si centra lo zoom fisso</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Verticale: Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Progetti video</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>I video vengono riprodotti dagli altoparlanti finché la scena è sul palco. Il loro audio non viene ancora mixato in registrazioni o dirette.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Videocamera virtuale</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Inquadratura della videocamera virtuale</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Videocamera virtuale</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Videocamera virtuale pronta</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Visibilità</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>Visita %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Vocabolario</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Voce</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Forma d’onda della voce</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>In attesa della cattura dello schermo</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>In attesa del browser…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>In attesa di te</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Sfondi</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Calore</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Guarda la registrazione nel player video predefinito</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Guarda questa ripresa</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Filigrana</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Filigrana su ogni scena…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Filigrane</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Le filigrane e i loghi posizionati qui restano in primo piano, qualunque scena o layout sia sul palco.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Spessore</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Con cosa parte il nuovo progetto</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Novità</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>Alla fine</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Quando vai in diretta</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Quando esce il post (il tuo fuso orario)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Ogni volta che il riconoscimento sente il primo testo, i sottotitoli usano invece il secondo. Solo parole intere, senza distinguere le maiuscole; sono ammesse più parole. Vale per le nuove trascrizioni.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Dove va il materiale: l'intero progetto o una scena</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Dove si trova il timer sul palco</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Quale modello Pelmora lo crea; Automatico lascia a Pelmora la scelta di uno adatto</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Quale iPhone o iPad collegato catturare</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>In quale angolo si trova la bolla della videocamera</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>Su quale schermo si trova l'area</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>Su quale lato si trova la videocamera</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Chi può vederla</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Intero progetto</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Schermo intero</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Widescreen: YouTube, la maggior parte delle dirette e delle chiamate</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Larghezza</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Larghezza come frazione dell'inquadratura. Puoi anche trascinare la maniglia d'angolo nell'anteprima.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Parte della larghezza nel rapporto, ad es. 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Finestra</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Le finestre vengono ricordate finché restano aperte. Se un'app si chiude, scegli di nuovo la sua finestra.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Parola per parola</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Spazio di lavoro</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Scrivi un file di sottotitoli separato che i player e YouTube possono caricare</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Puoi chiudere questa scheda e tornare a Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>Hai la versione %1$@. Aggiornala con il tuo gestore di pacchetti o scaricala da %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>Hai la versione %1$@. Aggiornala con il tuo gestore di pacchetti.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Serve almeno una scena</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Hai effettuato l'accesso a YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>Account YouTube</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube non ha restituito i dettagli della diretta.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube ha restituito l'errore %1$@.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>L'accesso a YouTube è scaduto. Accedi di nuovo.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>L'accesso a YouTube non è configurato in questa versione.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Il tuo nome</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Il tuo nome · qualifica</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Il tuo nome, mostrato sul cartellino nome</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Il tuo ruolo o la tua azienda, mostrati sotto il nome</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Le tue scene e il tuo aspetto verranno sostituiti. Quello che hai ora viene salvato come “%1$@”.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Impossibile leggere le impostazioni, quindi Quorvane si è avviato con le impostazioni predefinite. %@ è stato lasciato com'è e le modifiche fatte ora non verranno conservate.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Impossibile leggere le impostazioni, quindi Quorvane si è avviato con le impostazioni predefinite. Il vecchio file delle impostazioni è conservato in %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Il tuo palco è %1$@. Portalo a %2$@ perché nulla venga ritagliato.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Il tuo testo qui</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>La tua qualifica</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Il tuo utente non può aprire una videocamera. Entra nel gruppo video (sudo usermod -aG video $USER), poi esci e accedi di nuovo.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Tuoi</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Zoom sui clic</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Fai zoom per scegliere quale parte dello schermo mostrare.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Fai zoom nello schermo condiviso e restaci. Lo zoom automatico sui clic continua a funzionare sopra</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Sfocatura di movimento dello zoom</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Ingrandisci o riduci la timeline per modificare con più precisione</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>fotocamera</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>compressa</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>audio del computer</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>scartati: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>espansa</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Arrotondato</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>Duplicazione iPhone non è disponibile su questo computer</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone o iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>Tocchi su iPhone</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Registrazione in corso</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Aperto</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>fotogrammi in ritardo %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>microfono</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>spostato</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>nessuna scena salvata: si apre con quelle attuali</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Fase</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>rendering %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>schermo</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>registrazioneschermo, tutorial</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Didascalia</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>il server ha risposto con lo stato %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>la risposta del server non è un feed di aggiornamenti.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>questa scena</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>Impossibile usare «%1$@»: con %2$@ × %3$@ pixel è troppo grande. Scegli un'immagine di al massimo %4$@ × %5$@ pixel.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>Impossibile usare «%1$@»: il file supera %2$@ MB.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>Impossibile leggere «%1$@».</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>«%1$@» contiene in «%2$@» un numero che nessuna ripresa può avere.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>«%1$@» contiene un valore del tipo sbagliato.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>«%1$@» è troncato o non è JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>Manca «%1$@».</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>«%1$@» è troppo grande per essere di una ripresa.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>«%1$@» non è un file normale.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">“%1$@” di questa ripresa finisce a %2$@ s, prima del resto della ripresa (%3$@ s): da lì in poi manca nel video esportato. Il file è stato troncato, forse durante la registrazione o la copia.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@” usa il layout %2$@, che non mostra lo schermo. La sorgente qui sopra viene usata quando passi a un layout con lo schermo.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>Impossibile usare «%@»: non è un'immagine che Quorvane sa leggere, oppure il file è danneggiato.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>Impossibile usare «%@»: il file non può essere letto. Controlla che esista ancora e di avere il permesso di aprirlo.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@” in “%@”</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@” non è un preset di Quorvane.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>Nella cartella della ripresa mancano “screen.mov” e “camera.mov”. Rimettili lì per modificare questa ripresa.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”: le sue scene, impostazioni e riprese. Le modifiche si salvano da sole.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 min</translation>
        </message>
    </context>
</TS>
