<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
            <translation> Cliquez pour Nouveau, Ouvrir, Enregistrer sous et plus</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Les dessins s'effacent après %1$@ s.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · envoi de cette zone </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Enregistré à %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> en crédits Pelmora.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> dans cette scène</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · personnalisé</translation>
        </message>
        <message>
            <source>%1 fps</source>
            <translation>%1 i/s</translation>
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
            <translation>%1$@ (entre en conflit avec le changement d'espace de travail du bureau)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + modifications non validées</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ copie</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ i/s</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ fournit une nouvelle URL et une nouvelle clé pour chaque direct. Les clés restent dans votre trousseau.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Dégradé %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ est vertical</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Disposition %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ lignes. Cliquez sur l'une d'elles dans la timeline pour corriger son texte. L'exportation peut aussi écrire un fichier .srt.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ de %2$@ est endommagée et ne peut pas être listée : %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ d'entre eux sont pris par une autre app. Essayez d'autres touches.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ sur %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ n'affiche que la vidéo au format paysage</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Police %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ i/s · pistes séparées</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · connexion perdue</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · connexion impossible</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · prêt</translation>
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
            <translation>%1$@ — cliquez pour utiliser, clic droit pour modifier</translation>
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
                <numerusform>%1$lld projet sur %2$lld</numerusform>
                <numerusform>%1$lld projets sur %2$lld</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ octets</translation>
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
                <numerusform>%lld ligne. Cliquez-en une sur la timeline pour corriger son texte. L’export peut aussi écrire un fichier .srt.</numerusform>
                <numerusform>%lld lignes. Cliquez-en une sur la timeline pour corriger son texte. L’export peut aussi écrire un fichier .srt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld de ces raccourcis est pris par une autre app. Choisissez d'autres touches dans Paramètres → Raccourcis et automatisation.</numerusform>
                <numerusform>%lld de ces raccourcis sont pris par une autre app. Choisissez d'autres touches dans Paramètres → Raccourcis et automatisation.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld de ces raccourcis est pris par une autre app. Quittez l'app qui l'utilise, puis rouvrez Quorvane.</numerusform>
                <numerusform>%lld de ces raccourcis sont pris par une autre app. Quittez l'app qui les utilise, puis rouvrez Quorvane.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld pour cent</numerusform>
                <numerusform>%lld pour cent</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld projet</numerusform>
                <numerusform>%lld projets</numerusform>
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
                <numerusform>%lld prise</numerusform>
                <numerusform>%lld prises</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 min</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>À 0 %, seul le contour reste — pratique pour encadrer un élément à l'écran</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 octet</translation>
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
            <translation>2,5 Mb/s</translation>
        </message>
        <message>
            <source>21:9</source>
            <translation>21:9</translation>
        </message>
        <message>
            <source>3.5 Mbps</source>
            <translation>3,5 Mb/s</translation>
        </message>
        <message>
            <source>30 frames per second: standard for talks and calls</source>
            <translation>30 images par seconde : la norme pour les présentations et les appels</translation>
        </message>
        <message>
            <source>3:4</source>
            <translation>3:4</translation>
        </message>
        <message>
            <source>4.5 Mbps</source>
            <translation>4,5 Mb/s</translation>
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
            <translation>6 Mb/s</translation>
        </message>
        <message>
            <source>60 frames per second: smoother motion, bigger files</source>
            <translation>60 images par seconde : mouvement plus fluide, fichiers plus lourds</translation>
        </message>
        <message>
            <source>9 Mbps</source>
            <translation>9 Mb/s</translation>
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
            <translation>Un carton de titre épuré qui dit « Partie 2 », bleu foncé</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Une configuration vierge</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Une musique à jouer sous la vidéo</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Un nom pour retrouver ce dégradé</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Un nom pour retrouver cette incrustation dans la liste</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>L'image d'un téléphone peut être recadrée avant d'arriver ici. Pour un champ plus large, tournez le téléphone à l'horizontale.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Une image sur laquelle le modèle s'appuie : l'image de la vidéo à la tête de lecture, ou une image créée auparavant (pour la modifier)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Une image à placer sur la vidéo</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Un préréglage contient toutes les scènes — dispositions, positions, incrustations, réglages d'écran, écran et caméra — ainsi que les réglages d'apparence et de présentation. En charger un remplace vos scènes ; ce que vous aviez est d'abord enregistré automatiquement.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Un préréglage enregistré</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Un court clip vidéo à placer sur la vidéo</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Un fondu doux où les couleurs supplémentaires rayonnent depuis les coins</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Une transition douce en « whoosh »</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Un effet sonore ou un son d'ambiance</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Une voix off lue à partir de votre texte</translation>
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
            <translation>À propos</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>À propos de Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Couleur d'accentuation</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Accessibilité</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Accessibilité · facultatif</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Comptes</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Ajouter une incrustation</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Ajouter une scène</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Ajoutez un PNG, un JPEG, un SVG ou un GIF animé à cette scène.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Ajouter une couleur (jusqu'à 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Ajoutez un rectangle, un rectangle arrondi ou une ellipse — pratique pour les mises en évidence et les cadres.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Ajouter un léger flou pendant le zoom pour un mouvement plus fluide</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Ajouter un terme, p. ex. Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Ajoutez une zone de texte à cette scène. Faites-la glisser dans l'aperçu pour la placer.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Ajoutez un titre et un public, puis copiez ci-dessous l'URL du stream et la clé de stream.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Ajouter un filigrane…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Ajouter un bloc de zoom à la tête de lecture (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Ajouter à la tête de lecture</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Ajoutez des logos, du texte ou une vidéo en boucle par-dessus depuis l'onglet Incrustations.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Ajouter une minute</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Ajoutez ou reconnectez des comptes dans Drovik ; ils apparaissent ici après Actualiser.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Ajouter un remplacement</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Ajouter votre clé API Drovik</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Ajoutez votre clé API Drovik dans les Paramètres</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Ajoutez votre clé API Drovik dans Paramètres → Réseaux sociaux pour voir vos projets vidéo.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Ajoutez votre clé API Drovik pour voir ici vos projets Reelyard.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Ajoutez votre script dans l'inspecteur (Présentation → Prompteur). Il défile ici pendant que vous parlez, juste sous la caméra.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Ajouter un zoom</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Sons ajoutés</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Après une prise, cliquez sur Publier… à côté (ou dans la Bibliothèque) pour l'envoyer, rédiger une légende, choisir des comptes et publier tout de suite, programmer ou enregistrer un brouillon.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Tout en majuscules</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Toutes les images</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Toutes les images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Tous les projets</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Tous les états</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Toutes les vidéos</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Autoriser</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Autoriser une fois</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Autoriser la surveillance des entrées…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Autoriser les liens à lancer l'enregistrement, passer en direct ou allumer la caméra ?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Autorisez l'extension de caméra pour que les apps d'appel vidéo puissent choisir votre plateau comme webcam.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>Autorisé</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>Autoriser…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Enregistrer aussi les sons de votre ordinateur, comme les vidéos et les alertes des apps</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Enregistrer aussi les sous-titres en .srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>Envoyer aussi les sons de votre ordinateur, comme les vidéos et les alertes des apps, dans cette scène</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Toujours autoriser</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Toujours utiliser l'interface sombre</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Toujours utiliser l'interface claire</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Angle</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Un autre programme envoie vers la caméra virtuelle.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>La couleur de votre choix derrière le plateau</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Toute forme</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Toute forme que vous saisissez</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Tout le monde peut trouver et regarder le direct</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Apparence, langue et mises à jour</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Zone</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Demander à Drovik de produire la vidéo finale. Une confirmation vous sera d'abord demandée</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Format d'image de la vidéo exportée</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>À une heure précise</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Cadrer automatiquement mon visage</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Zoom auto</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>Le zoom auto et le curseur continuent de fonctionner dans la zone recadrée.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatique</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Zoomer automatiquement là où vous cliquez, puis revenir en douceur</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Carton de pause</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Message de pause</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>De retour dans quelques minutes</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Retour aux projets</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Revenir à tous les projets (Échap)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Rétablir les valeurs par défaut</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Revenir aux proportions propres à la disposition</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Revenir au style de sous-titres d'origine</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Retour en haut</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Arrière-plan</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Arrière-plan : %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Encadré de fond</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Pastille de fond</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Équilibré</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Mouvement de zoom équilibré</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Comportement</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Optimal</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>Optimal suit les contours au plus près mais sollicite davantage le GPU</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Débit</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Flou</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Flouter la pièce derrière vous</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Floute pendant les zooms et panoramiques rapides, comme une vraie caméra.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Gras</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Bordure</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Couleur de la bordure</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bas</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>En bas au centre</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>En bas à gauche</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>En bas à droite</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Encadré</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Couleur de l'encadré</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Opacité de l'encadré</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Marque</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Couleur de marque utilisée pour les cartons de nom et autres incrustations</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminosité</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Avancer</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Rétablir les mots de remplissage coupés</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Rétablir les passages silencieux coupés</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Parcourir toutes les prises que vous avez enregistrées</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Compilé</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Incruster les sous-titres dans la vidéo</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Câble</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Les apps d'appel ne verront plus Quorvane Camera, et son service ne démarrera plus à l'ouverture de session. Vous pourrez la réinstaller à tout moment.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Rythme lo-fi calme pour un tutoriel, sans voix</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Caméra et audio</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Caméra</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Caméra et écran déplacés</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Caméra et micro</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Taille de la bulle caméra, en proportion du petit côté de l'image</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Réglages de la caméra…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Hauteur de la caméra</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Aspect de la caméra</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Caméra déplacée</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Caméra non installée</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Caméra : </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Caméra seule</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Position de la caméra</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>Le service de caméra ne tourne pas</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Part de la caméra</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Côté de la caméra</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Taille de la caméra</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Caméra indisponible</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Largeur de la caméra</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Impossible de joindre Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Impossible de joindre Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>Impossible de joindre YouTube : %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Sous-titre</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Style des sous-titres</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Sous-titres</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Capturer un iPhone ou un iPad connecté par câble USB</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Capturer des écrans, des fenêtres et le son du système.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>La capture n'a pas encore démarré. Vérifiez l'autorisation d'enregistrement de l'écran et votre source.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Capturer la fenêtre Recopie de l'iPhone. Les clics apparaissent comme des touchers</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Capture la fenêtre Recopie de l'iPhone. Vous contrôlez le téléphone à la souris, donc chaque clic apparaît comme un toucher.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centre</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Cadre centré</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Changer l'arrière-plan</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Changer la disposition</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Changer la couleur de l'incrustation</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Changer la scène</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Modifier les paramètres</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Changer le plateau</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Modifier la configuration de diffusion</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Changer de zone…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Modifier avec l'IA…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Changer de plateforme, de clé de stream ou de compte</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Changer de scène</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Changer la disposition de la scène sous la tête de lecture</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Adapter la forme du plateau à %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Modifier les couleurs, le style et l'angle de ce dégradé</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Vérifier à nouveau</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Rechercher des mises à jour…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Vérifier la clé et charger vos comptes de réseaux sociaux</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Vérifier le jeton et se connecter</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Vérifier cette autorisation. Quorvane vous indique quoi changer si cet ordinateur la refuse</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Vérifiez les autorisations de Quorvane sur votre ordinateur</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Vérification de la caméra…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">La recherche de mises à jour n'est pas encore disponible.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Choisir une caméra</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Choisir un écran</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Choisir une image pour l'arrière du plateau</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Choisir une vidéo à lire dans la scène</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Choisir une fenêtre</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Choisir une image, un SVG ou un GIF animé</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Choisir l'image d'arrière-plan</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Choisissez le format et la résolution, puis générez la vidéo montée en MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Choisir la plateforme, la clé de stream et la qualité</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Choisissez la région la plus proche de vous et cliquez sur Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Choisissez où diffuser et connectez votre compte ou votre clé</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Incrustation chromatique</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Cercle</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Classique — diapositives et écrans plus anciens</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Nettoyer</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Nettoyer la voix</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Nettoyage de la voix…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Effacer les filtres</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Effacer la recherche</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Effacer la recherche</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Cliquez sur un bloc de la timeline pour le modifier. Faites glisser ses bords pour changer sa durée. Faites glisser dans la piste Coupes pour retirer un passage.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Couleur des clics</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Cliquez ou faites glisser pour déplacer la tête de lecture</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Taille des clics</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Style des clics</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Cliquez pour modifier cette incrustation ; faites-la glisser pour la déplacer.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Cliquez pour modifier cette scène. Faites glisser ses bords pour la raccourcir, ou maintenez Alt et faites glisser son bord gauche pour déplacer son début. Clic droit pour changer la disposition</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Cliquez pour modifier ce zoom. Faites-le glisser pour le déplacer, ou faites glisser ses bords pour changer sa durée</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Cliquez pour modifier. Faites glisser dans l'aperçu pour déplacer.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Cliquez pour corriger le texte de ce sous-titre. Faites-le glisser pour le déplacer, ou faites glisser ses bords pour changer sa durée</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Cliquez pour choisir une autre caméra pour « %1$@ ». Chaque scène peut en utiliser une différente</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Cliquez pour choisir un autre écran</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Cliquez pour choisir une autre fenêtre</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Cliquer pour lire</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Clics</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Clics et mouvement</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Les clics et les touches sont observés via XInput 2. Utilisez une session X11 dont le serveur le propose.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Clics, zoom auto, curseur et frappes</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Fermer la configuration et aller au studio (Entrée)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Fermer la configuration maintenant. Vous pourrez accorder les autorisations plus tard (Entrée)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Fermer le prompteur</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Fermer le lecteur</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Fermer sans modifier</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Fermer sans changer la zone (Échap)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Fermer sans exporter (Échap)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Fermer sans passer en direct (Échap)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Fermer sans publier (Échap)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Fermer sans enregistrer</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Réduire la télécommande</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Réduire cette section</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Couleur</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Couleur %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Intensité des couleurs ; 0 % donne du noir et blanc</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Couleur des dessins faits avec Dessiner (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Couleur de l'encadré derrière le texte</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Couleur du texte des sous-titres</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Couleur de la mise en évidence des clics</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Couleur du pointeur laser</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Couleur du contour autour des lettres</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Couleur de la bordure autour de l'écran</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Couleur du texte du minuteur</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Couleur des mots au moment où ils sont prononcés</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>Les couleurs se fondent en ligne, selon l'angle choisi</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Commande à exécuter à la fin</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Commande à exécuter quand vous lancez l'enregistrement ou passez à l'antenne</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Commande, p. ex. notify-send "Fin d'antenne"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Commande, p. ex. notify-send "À l'antenne"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connecter</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>Connecter %1$@</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>Connectez d'abord %1$@ : identifiez-vous ou collez une clé de stream</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Connecter Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Connectez Drovik pour publier ou programmer vos prises sur vos réseaux sociaux</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Connectez d'abord une plateforme : cliquez sur Diffuser pour la configurer.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Branchez-le avec un câble, déverrouillez-le et touchez Se fier.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Connectez d'abord votre compte Drovik. Quorvane publie via les comptes de réseaux sociaux que vous avez liés dans Drovik.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Connectez votre compte Pelmora pour créer des images, des clips vidéo, des voix off et des sons avec ses modèles d'IA.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Connectez votre compte Pelmora pour utiliser ses modèles d'IA dans l'éditeur</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>Connecté en tant que %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Connecté · %lld compte</numerusform>
                <numerusform>Connecté · %lld comptes</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Connexion</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Connexion à %1$@… Cliquez pour annuler (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Connexion…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuer</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Reprendre l'enregistrement (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Reprendre le minuteur</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Copiez ci-dessous la clé de stream principale.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Copiez ci-dessous l'URL du serveur et la clé de stream. Chaque clé ne sert qu'à un direct.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Copiez ci-dessous l'URL du stream et la clé de stream. Elles apparaissent jusqu'à 1 heure avant un événement programmé.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Copier l’adresse</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Copiez la clé de stream et collez-la ci-dessous.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Copiez la clé de stream ci-dessous. Activez « Use a persistent stream key » pour la réutiliser.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Copier les coins, la bordure, le recadrage et la couleur de cette scène dans toutes les scènes</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Coin</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Rayon des coins</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Coins</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Coins, bordure, recadrage et couleur de l'écran partagé dans cette scène</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correction</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Impossible de capturer le son du système : </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Capture impossible : </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Impossible de rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Impossible de se connecter au serveur d'affichage.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>Impossible de créer le dossier %@.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Impossible d'exporter le préréglage : </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Impossible de terminer la prise : </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Impossible de passer en direct : </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Impossible d'installer le plug-in</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Impossible de charger ce projet</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Impossible de charger vos projets</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>Impossible d’ouvrir %1$@ : %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>Impossible d'ouvrir le préréglage « %@ ».</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>Impossible d'ouvrir « %1$@ »</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Impossible de lire le fichier : </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>Impossible de publier %1$@ : %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Impossible de lire la réponse de Drovik : la liste des projets n'est pas un objet.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Impossible de lire la réponse de Drovik : le texte n'est pas du JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Impossible de renommer le préréglage : </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Impossible de renommer le projet : </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Impossible d'enregistrer le préréglage : </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Impossible d'enregistrer le projet : </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Impossible de lancer l'enregistrement : </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Compte à rebours</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Décompter de la durée jusqu'à zéro, puis afficher le dépassement</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Chronomètre</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Compter à partir de zéro</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Rapports de plantage</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Créer</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Créez un événement en direct (ou « Passer en direct maintenant ») et choisissez « Outil de streaming externe ».</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Créez une vidéo dans Drovik : elle apparaît ici, prête pour l'enregistrement et le visionnage.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Créer le projet et y basculer. Le projet actuel est d'abord enregistré</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Création de la publication…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Recadrer</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Recadrer l'image de la caméra</translation>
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
            <translation>Curseur</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>Taille du curseur</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personnalisé</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Personnalisé (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>RTMP personnalisé</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Couleur personnalisée</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Forme personnalisée</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Personnalisé…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Coupe</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>Détourer un fond uni, comme un fond vert, pour des contours plus nets</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Couper net en entrant et en sortant du zoom</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Rogner d'autant le bas — pratique pour masquer le tableau de bord</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Rogner d'autant la gauche de l'écran capturé</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Rogner d'autant la droite de l'écran capturé</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Rogner d'autant le haut — pratique pour masquer une barre supérieure</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Vous détourer et afficher l'arrière-plan derrière vous</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Coupes</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Proportions par défaut</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Style par défaut</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Supprimer la scène</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Supprimer le sous-titre</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Supprimer l'incrustation</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Supprimer cette incrustation</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Supprimer cette scène</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Supprimer cette prise ; elle va dans la Corbeille</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Supprimer le zoom</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Décrivez ce que vous voulez</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destination</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Détecter les longues pauses et les couper</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnostic</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Assombrir tout sauf autour du curseur (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Direction du fondu : 0° de gauche à droite, 90° de haut en bas</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Déconnecter</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Déconnecter votre compte YouTube de Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Fermer ce message</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Afficher les sous-titres sur la vidéo pendant l'aperçu</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Afficher à l'écran les raccourcis clavier que vous tapez</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Afficher sur le plateau les touches que vous tapez</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>Ne pas autoriser</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Terminer la modification</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Brouillon</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Vidéo provisoire</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Tracez un rectangle sur l'écran pour choisir ce qui est envoyé</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Faites glisser sur cette piste pour couper un passage de la prise</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Faites glisser la caméra ou l'écran dans l'aperçu pour les déplacer dans cette scène. Double-cliquez sur l'un d'eux pour le remettre en place.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Faites glisser la caméra, l'écran ou les incrustations dans l'aperçu pour les placer. Double-cliquez sur l'un d'eux pour le remettre en place.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Faites glisser pour choisir la zone à envoyer</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Faites glisser pour déplacer la caméra dans cette scène. Double-cliquez pour la remettre en place.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Faites glisser pour déplacer la caméra. Double-cliquez pour la remettre en place.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Faites glisser pour déplacer l'écran dans cette scène. Double-cliquez pour le remettre en place.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Faites glisser pour déplacer l'écran. Double-cliquez pour le remettre en place.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Faites glisser pour redimensionner.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Dessiner</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Dessin et laser</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Tracer un cadre en pointillés autour de la zone sur votre écran pour savoir ce que voient les spectateurs. Les spectateurs ne le voient jamais</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Placer un encadré arrondi derrière le texte pour qu'il reste lisible sur tout fond</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Dessiner un contour d'iPhone autour de l'écran du téléphone</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Dessiner un contour autour des lettres</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Inscrire définitivement les sous-titres dans les images de la vidéo</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Placer au-dessus des autres incrustations</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Placer au-dessus de l'incrustation qui la précède</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Placer sous les autres incrustations</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Placer sous l'incrustation qui la suit</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Dessiner à l'écran</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Dessiner à l'écran</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Dessiner à l'écran (Ctrl+Shift+D). Échap pour arrêter, C pour effacer.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Afficher le pointeur de la souris dans la vidéo</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Afficher le pointeur de la souris sur le plateau</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Dessin</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Le dessin à l'écran n'est pas encore disponible.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Le dessin à l’écran nécessite une session X11, et cette session de bureau n’en est pas une.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>Les dessins disparaissent ce délai après leur tracé. Jamais = ils restent jusqu'à ce que vous les effaciez ou arrêtiez de dessiner</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Ajouter une ombre douce sous l'écran pour le détacher de l'arrière-plan</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Clé API Drovik (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik n'a pas trouvé ce projet ou cette scène.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Par défaut de Drovik</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik n'a pas accepté les rushes de cette scène.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik n'a pas accepté le lien vers les rushes.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik n'a pas accepté votre clé API</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik a attribué à ce projet ou à cette scène un identifiant que cette app ne peut pas utiliser.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik n'a pas encore terminé la vidéo finale. Voici la version provisoire la plus récente.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik est encore en train de produire cette vidéo.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik attend d'autres informations de votre part</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik attend votre enregistrement</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik a renvoyé un projet que cette app ne sait pas lire.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik a renvoyé une liste de projets inattendue.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik va maintenant traiter ce projet. Cela peut consommer vos crédits Drovik.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Dupliquer la scène</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Chaque prise conserve l'écran, la caméra et l'audio sur des pistes séparées, pour pouvoir remonter plus tard.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Adoucissement des bords</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Modifier l'incrustation</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Modifier le bloc sélectionné dans la timeline</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>Modifier « %1$@ »…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Éditeur</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Ellipse</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Espace vide autour de l'image pour que les apps d'appel vidéo ne la recadrent pas</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Espace vide sur les bords gauche et droit</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Espace vide sur les bords haut et bas</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Terminer le direct (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>Agrandir le curseur pour que les spectateurs puissent le suivre</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Effacer tout ce que vous avez dessiné (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Échap, Ctrl+Shift+D ou clic droit pour arrêter</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Échap, clic droit ou Terminé pour arrêter le laser</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Toutes les scènes</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Développer la télécommande</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Développer cette section</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Expliquer comment Quorvane obtient l'autorisation d'enregistrer l'écran sur ce bureau</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Exporter la configuration actuelle…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>Les préréglages exportés omettent tous les appareils, ils fonctionnent donc sur n'importe quel ordinateur. Les images et vidéos des incrustations sont liées par leur emplacement de fichier.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Exporté : « %1$@ »</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>« %1$@ » a été exporté, mais il est incomplet.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Échec</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Rapide</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Fichiers</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Remplissage</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Couleur de remplissage</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Opacité du remplissage</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Remplissage</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Filtrer les projets par nom</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Filtrer les fenêtres par app ou par titre</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Vidéo finale</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Rechercher des projets par nom ou par état</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Rechercher des prises par nom, projet ou mots de leurs sous-titres</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Terminez la connexion à Pelmora dans votre navigateur…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Adapter aux apps d'appel vidéo</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Adapter le plateau aux apps d'appel vidéo : %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Corriger les mots affichés pour cette ligne de sous-titres</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Zone fixe</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Retourner la caméra horizontalement, comme dans un miroir</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Point focal X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Point focal Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Concentration pendant le direct</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Suivre le curseur</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Taille de police du script dans le prompteur</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Rushes</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Destination des rushes</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Pour un prompteur à miroir semi-réfléchissant.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Pour votre visage sur le plateau</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Pour votre voix</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Oublier la clé API Drovik sur cet ordinateur</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Oublier le jeton Pelmora sur cet ordinateur (révoquez-le dans Pelmora → Settings → MCP pour le désactiver partout)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Cadre</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Fréquence d'images</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Cadrage</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Cadrage pour les apps d'appel vidéo</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Cadrage, arrière-plan, curseur et aspect de la caméra pour toute la prise</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Devant</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Image entière</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Écart</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Générer</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Générer et modifier les sous-titres à partir de votre voix</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Générer les sous-titres</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Doux</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Indiquez une commande avec ses arguments, par exemple une qui active Ne pas déranger. Quorvane la lance directement, sans shell ; mettez entre guillemets droits un mot qui contient des espaces.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Donner à toutes les scènes de cette prise la même caméra, le même écran, les mêmes marges et positions que celle-ci</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Donner un nouveau nom à cette scène</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Donner un nom à cette prise</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>Faire glisser le curseur entre les positions au lieu de le faire sautiller</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Raccourcis clavier globaux, Concentration et Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Passer en direct</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Passer en direct sur %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Passer en direct sur %1$@ (Ctrl+Shift+L). Clic droit pour les réglages de diffusion</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Passer à l'antenne quand une app d'appel vidéo ouvre la caméra</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Bons contours, synchronisés sur chaque image</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google n'a pas accordé l'accès à YouTube.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google n'a pas renvoyé de code de connexion.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Le service de connexion de Google n'a pas répondu comme prévu. Réessayez.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Dégradé</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Dégradé %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Dégradés</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Accorder l'accès à %1$@. Indique quoi changer sur cet ordinateur</translation>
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
            <translation>Entendu</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Lettres plus épaisses</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Épais</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Hauteur en proportion de l'image</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Partie hauteur du rapport, p. ex. 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Masquer</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>Masquer %1$@</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Masquer les filigranes</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Masquer la frappe ordinaire ; afficher les combinaisons avec Ctrl, Meta et Alt, les flèches et Entrée.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Masquer la fenêtre du prompteur</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Masquer le prompteur. Les spectateurs ne le voient jamais de toute façon</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Masquer cette incrustation</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Un débit plus élevé donne une image plus nette mais exige une connexion montante plus rapide</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Mise en évidence</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Mettre en évidence les clics</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Couleur de mise en évidence</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Couleur de mise en évidence des clics gauches</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Couleur de mise en évidence des clics droits</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Maintenez %1$@ et faites glisser pour pointer quelque chose — le trait s'efface tout seul. Cela fonctionne aussi dans les autres apps.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Maintenez Alt pour zoomer là où se trouve le curseur. Nécessite l'autorisation de surveiller les entrées.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Maintenez ces touches et faites glisser pour dessiner au laser, dans n'importe quelle app. Relâchez pour arrêter</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Maintenez ces touches et appuyez sur 1 à 9 pour passer à la scène correspondante — depuis n'importe quelle app, pendant l'enregistrement, la diffusion ou une présentation. Meta seule entre en conflit avec les raccourcis d'espaces de travail du bureau.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Maintenir le zoom</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Maintenir le zoom sur le curseur  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Position horizontale sur laquelle le zoom fixe se centre</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Taille de la bulle caméra par-dessus l'écran</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Taille du texte des sous-titres</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Écart maximal entre une teinte et la couleur de détourage pour qu'elle soit encore retirée. Augmentez-le si l'éclairage est inégal.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Niveau de grossissement de l'écran par le zoom auto</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Niveau de grossissement de l'écran par ce zoom</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Vitesse de défilement du script</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Progressivité du fondu des bords, pour les cheveux et le flou de mouvement</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Progressivité avec laquelle votre silhouette se fond dans l'arrière-plan</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Hauteur des sous-titres, mesurée depuis le bas de la vidéo</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Taille de la mise en évidence des clics</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Durée d'affichage de chaque mise en évidence de clic</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Durée de chaque trait laser avant qu'il s'efface</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Durée des transitions de scène et de zoom</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Durée d'animation des changements de scène et de disposition</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Durée souhaitée du résultat ; certains modèles choisissent leur propre durée</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Durée du minuteur. Les modifications s'appliquent au prochain démarrage ou redémarrage</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Volume de lecture de la vidéo</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Volume de ce son par rapport à votre voix</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Nombre d'images par seconde envoyées par la caméra</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Nombre de pixels envoyés par la caméra. Plus il y en a, plus c'est net, et plus votre ordinateur travaille</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Mise en évidence des clics de souris dans la vidéo</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Mise en évidence des clics de souris sur le plateau</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Part de la hauteur de l'image occupée par la caméra</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Part de la hauteur de l'image occupée par l'écran</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Part de la largeur de l'image occupée par la caméra</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Part de la largeur de l'image occupée par l'écran</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Part de la hauteur prise par la caméra ; l'écran occupe le reste</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Part de la largeur prise par la caméra ; l'écran occupe le reste</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Arrondi des coins de l'écran</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Arrondi des coins de l'écran partagé</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Transparence de l'incrustation</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Opacité de l'encadré</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Opacité du contour</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Intensité du flou de la pièce derrière vous</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Mise en évidence des touchers sur un iPhone recopié</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Mise en évidence des touchers sur l'iPhone</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Manière dont les sous-titres suivent votre voix</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Manière dont le plateau s'inscrit dans l'image de caméra attendue par les apps d'appel vidéo</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Manière dont l'heure est écrite</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Épaisseur des lettres</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Comment autoriser l'enregistrement de l'écran</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Largeur maximale d'un sous-titre avant le passage à la ligne</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Si l'écran ne peut pas être lu, Quorvane a besoin d'une session X11.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Image / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Image ou GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Les images, clips, voix off et sons de Pelmora arrivent ici.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importer…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Dans Live Producer, choisissez Logiciel de streaming.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>Dans TikTok LIVE Producer, ajoutez un titre et une catégorie, puis Enregistrer et passer en LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>Dans YouTube Studio, choisissez Créer → Passer au direct → Streaming.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>Dans n'importe quelle app d'appel vidéo</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>En cours</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>Dans l'éditeur, ouvrez l'onglet IA : décrivez ce que vous voulez, choisissez un modèle (ou laissez Pelmora choisir) et, si vous le souhaitez, partez de l'image à la tête de lecture. Les images et clips vidéo sont placés dans la scène à la tête de lecture ; les voix off et les sons commencent à la tête de lecture.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>Dans votre Creator Dashboard, ouvrez Paramètres → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Inclure le son de cet ordinateur</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Accentuer ou adoucir le contraste de la caméra</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Retrait</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installer</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Installer la caméra</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Installez OpenDeck, qui exécute les plugins Stream Deck sous Linux, ouvrez-le une fois, puis réessayez.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Installer le plug-in Stream Deck</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Installer le plug-in Quorvane dans l'app Stream Deck</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Installez l'app Stream Deck d'Elgato, puis réessayez.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Installez l'extension caméra et réglez la façon dont les applis d'appel voient votre plateau</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Installer l'extension de caméra. Quorvane vous dira ce dont cet ordinateur a besoin pour cela</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Installation de la caméra…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">L'installation du plug-in n'est pas possible ici.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Installer…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Il commence à la tête de lecture et joue avec votre voix.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Il est placé dans la scène à la tête de lecture. Faites-le glisser parmi les incrustations de l'aperçu pour le déplacer, ou scindez la scène pour l'afficher moins longtemps.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Joindre cette scène à la précédente</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Revenir au début du script</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaoké</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Garder l'actuel</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Le garder au-dessus de toutes les scènes, comme un filigrane</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Le garder uniquement sur la scène à l'antenne</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Laissez cet onglet ouvert et cliquez sur Passer en direct une fois que Quorvane diffuse.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Garder une forme fixe pour la zone. « Comme le plateau » remplit le plateau sans bandes</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Garder le plateau zoomé sur le curseur jusqu'à ce que vous le désactiviez (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Garder ce dégradé dans votre liste et l'utiliser derrière le plateau</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Vous garde centré et à la bonne taille quand vous bougez.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Couleur de détourage</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Raccourcis clavier</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Touches maintenues avec un chiffre pour changer de scène</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Frappes</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Langue parlée dans la prise, utilisée pour la reconnaissance vocale</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Webcam de l'ordinateur portable</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grand</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Laser</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Pointeur laser</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Effacement du laser</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Touche laser</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Pointeur laser : faites glisser pour tracer des traits lumineux qui s'effacent. Échap pour arrêter</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Pointeur laser : faites glisser pour tracer des traits lumineux qui s'effacent. Ou maintenez simplement %@ et faites glisser, à tout moment</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>Le dernier résultat a coûté </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Disposition</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Disposition, positions, arrière-plan et mouvement de la scène à l'antenne</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>La disposition, l'écran, la caméra et l'audio de chaque scène se trouvent dans les onglets à droite.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>En savoir plus</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Laissez vide pour revenir à son numéro.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Clic gauche</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Gauche/droite</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Objectif et zoom</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Laisser Quorvane voir les frappes et la touche Alt</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Laisser les liens enregistrer, passer en direct et allumer la caméra sans demander</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Permet au zoom auto de réagir à la frappe et au zoom en maintenant Alt.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Niveau</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Bibliothèque</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Éclaircir ou assombrir l'écran partagé</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Le plus léger pour l'ordinateur ; contours plus grossiers</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Épaisseur du trait</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Linéaire</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>En direct</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Niveau d'entrée actuel de votre micro. Choisissez un autre micro dans les réglages Audio de l'inspecteur</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>Le direct n'est pas encore activé sur cette chaîne YouTube. Activez-le dans YouTube Studio (cela peut prendre 24 heures).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>En direct avec Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Charger</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Charger un préréglage</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Charger un fichier .qvPreset. Votre configuration actuelle est d'abord enregistrée automatiquement.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Charger la caméra virtuelle et démarrer son service ; le bureau vous demande votre mot de passe une fois</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Recharger vos comptes depuis Drovik</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Recharger depuis Drovik vos comptes de réseaux sociaux connectés</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>Charger « %@ » ?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Chargement des projets</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Chargement des projets…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Projet local : </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Les logos et filigranes sont désormais des incrustations : vous pouvez les placer n'importe où et utiliser des fichiers SVG ou GIF.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Plus longs d’abord</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Aspect</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Rechercher à nouveau les caméras nouvellement connectées</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Rechercher à nouveau la caméra virtuelle</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Boucle</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Animation en boucle</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Volume des sons de votre ordinateur dans l'exportation</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Volume de votre voix dans l'exportation</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · enregistré dans %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Créé pour cette prise</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Faire une copie de cette incrustation</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Faire une copie de cette scène</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Rendre les couleurs plus vives ou plus sourdes</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Créer des images, des clips vidéo, des voix off et des sons avec votre compte Pelmora</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Forme : %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Créer avec Pelmora ; utilise vos crédits Pelmora</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Bulle caméra : </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Forme de la bulle caméra : %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Rendre la bulle caméra ronde</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Rendre la bulle caméra ronde dans cette scène</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Rendre la bulle caméra carrée aux coins arrondis</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Rendre la bulle caméra carrée aux coins arrondis dans cette scène</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Rendre la bulle caméra carrée</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Rendre la bulle caméra carrée dans cette scène</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Rendre l'image de la caméra plus claire ou plus sombre</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Créer avec Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Créer votre propre dégradé</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Gérer les préréglages…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Marge</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Comme le plateau</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Suivre l'apparence claire ou sombre du bureau</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Moi et le public</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Moyen</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom et Teams recadrent souvent votre caméra pour remplir leurs vignettes. Gardez l'image dans un centre sûr en 4:3 ou ajoutez des marges (ensemble, ou gauche/droite et haut/bas séparément) pour que rien d'important ne soit coupé. Les spectateurs voient un flou doux là où tomberait le recadrage.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Minuteur de réunion</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Fusionner avec la précédente</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Maillage</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Micro</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Niveau du micro</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Micro coupé</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Micro utilisé dans cette scène. Chaque scène peut en utiliser un différent</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Zoom min.</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Minutes seulement</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Miroir</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Texte en miroir</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Recopie</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modèle</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Mono</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Plus d'actions pour cette prise</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Plus d'options dans les Paramètres</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Plus ou moins de différence entre clair et sombre</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Mouvement</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Flou de mouvement</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Descendre</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Déplacer l'incrustation</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Déplacer la scène</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Monter</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Survolez pour prévisualiser la prise ; cliquez pour la lire</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Déplacer sur le plateau</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Déplacer la vue zoomée vers la gauche ou la droite</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Déplacer la vue zoomée vers le haut ou le bas</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Remonter cette scène dans la liste</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Descendre cette scène dans la liste</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Placer cette prise dans la Corbeille ?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Placer dans la Corbeille</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Placer dans la Corbeille…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Déplacer à la tête de lecture</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Musique</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Couper le son</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Couper le micro dans cette scène</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Muet dans cette scène</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Carton de nom</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Carton de nom, prompteur et minuteur de réunion</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Nom d'un nouveau préréglage de vos scènes et réglages actuels</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Noms et termes que la reconnaissance doit s'attendre à entendre, comme des marques ou des personnes. S'applique aux nouvelles transcriptions : générez à nouveau les sous-titres pour mettre à jour ceux qui existent.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Nécessite l'accès LIVE avec une clé de stream (généralement 1 000 abonnés ou plus ; pas dans toutes les régions).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Jamais</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Nouveau projet</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Nouveau projet…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Nouvelle scène</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Nouveau dégradé</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Nouveau nom de la scène</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Nouvelle scène</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Nouvelle scène, copie de départ de celle à l'antenne</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Plus récents d’abord</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Actualités</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Actualités de l'équipe Quorvane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivante</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Prochain créneau libre</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Scène suivante (flèche droite)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Étapes suivantes</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Suivante : prise %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Aucun projet Reelyard pour l'instant</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Aucun compte trouvé. Connectez des comptes de réseaux sociaux dans Drovik, puis actualisez.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Aucune zone choisie pour l'instant</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Aucune caméra trouvée</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Aucune caméra trouvée.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Aucune caméra trouvée. Branchez-en une, puis actualisez.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Aucun écran trouvé. Vérifiez l'autorisation d'enregistrement de l'écran.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Aucun fichier</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>Aucun iPhone ni iPad ne peut être envoyé depuis cet ordinateur : il n’a pas la recopie de l’iPhone et ne trouve aucun téléphone par câble. Choisissez Écran, Fenêtre ou Zone pour envoyer un écran.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>Aucun iPhone ni iPad ne peut être envoyé depuis cet ordinateur : il n’a pas la recopie de l’iPhone et ne trouve aucun téléphone par câble. L’écran choisi auparavant est toujours envoyé.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Aucun micro</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Aucun micro trouvé</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Aucun micro trouvé.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Aucune image du fichier ne peut être décodée.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Aucun préréglage pour l'instant. Nommez votre configuration actuelle ci-dessus et enregistrez-la.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Pas encore d'aperçu</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Aucun programme de cet ordinateur ne sait l'ouvrir. Installez xdg-utils (et un gestionnaire de fichiers ou un navigateur web), puis réessayez.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Aucun projet trouvé.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Aucun préréglage enregistré pour l'instant — enregistrez-en d'abord un depuis la liste des scènes.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Aucun serveur de son n'accepte Quorvane. Lancez PulseAudio ou PipeWire (systemctl --user start pipewire-pulse), puis réessayez.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Aucune prise ni exportation dans le projet lié pour l'instant.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Aucune prise ni exportation dans le projet local de ce projet pour l'instant.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Aucune prise pour l'instant</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Aucune vidéo n'a encore été générée.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>Aucun navigateur web ne s’est ouvert sur cet ordinateur. Copiez cette adresse dans un navigateur pour vous connecter :</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Aucune fenêtre trouvée.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Aucune fenêtre ne correspond à « %1$@ ».</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Rien trouvé</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Pas encore connecté</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Pas assez de crédits Drovik pour lancer la postproduction.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Non connecté</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Rien</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Aucun résultat</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>Rien dans cette scène pour l'instant. Ajoutez ci-dessus du texte, une forme, une image, un GIF ou une vidéo.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>À L'ANTENNE</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Plus anciens d’abord</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>Sous X11, tout programme peut enregistrer l'écran ; il n'y a aucune autorisation à accorder. Si la capture ne démarre pas, vérifiez que Quorvane tourne sur le bureau que vous présentez.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>À l'antenne</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>Sur instagram.com, cliquez sur Créer → En direct (nécessite un compte professionnel).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Activé dès que vous choisissez « Toujours autoriser » pour un lien. Désactivez-le pour que la question soit posée à nouveau.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Activé : reste au-dessus de toutes les scènes, comme un filigrane. Désactivé : n'appartient qu'à cette scène.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Un seul plateau. Toutes les combinaisons, en même temps.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Seulement une ombre douce sous le texte</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Moi seul</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>Moi seul garde le minuteur hors des enregistrements et des directs. Moi et le public l'affiche sur le plateau</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Uniquement sur cette scène</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Seules les personnes ayant le lien peuvent regarder</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Seules les adresses de serveur rtmp:// et rtmps:// peuvent recevoir une diffusion.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Seules les adresses web (http ou https) peuvent être ouvertes.</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Vous seul pouvez regarder le direct</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacité</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>Ouvrir %1$@ dans l'éditeur</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>Ouvrir %1$@ dans votre navigateur pour copier l'URL et la clé de stream</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Ouvrir Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Ouvrir les paramètres Drovik</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Ouvrir Drovik pour créer une clé API</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Ouvrir Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>Ouvrir LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Ouvrir Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Ouvrir Pelmora pour créer un jeton</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Ouvrir un projet</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Ouvrir un projet…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Ouvrir un élément récent</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Ouvrir le dossier des enregistrements</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Ouvrir Reelyard dans le navigateur</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Ouvrir Reelyard dans le navigateur</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Ouvrir Reelyard sur le site web de Drovik</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Ouvrir les Paramètres (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Ouvrir les réglages Réseaux sociaux…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>Ouvrir TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Ouvrir le tableau de bord Twitch</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>Ouvrir YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Ouvrir un projet Quorvane pour ce projet Drovik, charger le script et aller au Studio</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>Ouvrir Recopie de l'iPhone</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Ouvrir dans le navigateur</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Ouvrir dans le lecteur par défaut</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Ouvrir dans Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Ouvrir la page du direct</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Ouvrir le dossier des enregistrements</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Ouvrir le site web de Drovik</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Ouvrir le dossier des journaux de plantage et de diagnostic</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Ouvrir le dossier des enregistrements dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Ouvrir le fichier vidéo dans votre navigateur web</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Ouvrir ce projet</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Ouvrir ce projet sur le site web de Drovik à l'adresse %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Ouvrir le projet local de ce projet, mettre son script dans le prompteur et aller au studio</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Ouvrir cette prise dans l'éditeur</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Ouvrir cette prise dans l'éditeur pour la raccourcir, zoomer et la sous-titrer</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Ouvrir votre direct dans le navigateur</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>Ouverture de %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Ouvre %@ dans votre navigateur</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Ouvre Pelmora dans votre navigateur pour vous connecter et autoriser Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Ouvre les réglages de jetons de Pelmora dans votre navigateur</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Ouvre le projet</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Facultatif : clics, frappes, zoom Alt, Échap pendant le dessin</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Ou déclenchez n'importe quoi avec des liens comme quorvane://record, /scene/2, /draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Ordre des prises</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contour</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Contour autour de l'écran ; 0 = aucun</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Couleur du contour</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Épaisseur du contour</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Résolution de sortie. La 4K prend plus de temps et produit des fichiers plus lourds</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Sorties</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Texte de l'incrustation</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Incrustations</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>EN PAUSE</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Marges</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Coller une clé de stream de YouTube Studio au lieu de vous connecter</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Coller un jeton créé dans Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Coller depuis %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Coller depuis le presse-papiers. Les URL vont dans URL du stream, tout le reste dans la clé</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Coller la clé API de Drovik → Account → API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Collez l'URL du serveur et la clé de stream de votre plateforme ou de votre serveur multimédia.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Coller le jeton de Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Suspendre l'enregistrement</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Mettre la lecture en pause (Espace)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Suspendre l'enregistrement sans terminer la prise (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Mettre le script en pause (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Mettre le minuteur en pause</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pause</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Jeton Pelmora (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Stylo</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Effacement du stylo</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Indicateur de performances</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Indicateur de performances</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Autorisations</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Cadre de téléphone</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Choisissez un logo ou une image (PNG, SVG…) qui reste au-dessus de toutes les scènes pendant tout l'enregistrement ou tout le direct.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Choisissez un logo qui reste au-dessus de toutes les scènes. Modifiez-le dans l'onglet Incrustations.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Choisir une plateforme</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Choisissez une plateforme et réglez la qualité de diffusion</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Choisissez d'abord un projet</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Choisissez d'abord une prise ou une exportation</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Choisissez une prise à modifier</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Prélever dans la caméra</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Choisissez-la une fois. Tout ce qui est sur votre plateau — écran, caméra, zooms, changements de scène — est ce que voit l'appel, sans étape de partage d'écran.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Forme de l'image</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>La replacer dans la prise, à la tête de lecture</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Placer, modifier ou supprimer ce résultat</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Uni #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Couleur unie</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Lire (Espace)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Lecture / pause  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Lire un fichier vidéo (MOV, MP4…) dans cette scène. Il est lu tant que la scène est à l'antenne.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Lire depuis le début</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Lire dans l'appel</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Lire ou mettre en pause (Espace)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>Lire le GIF en boucle ; désactivé, il s'arrête sur la dernière image</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Lire la prise montée (Espace)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Lire cette prise via la caméra virtuelle, comme si vous étiez en direct</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>Lecture de %1$@ dans l'appel</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>La lecture du montage nécessite le lecteur de l'éditeur, que cette version n'a pas encore ; déplacez la tête de lecture pour voir une image</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Lit la prise d'origine via la caméra virtuelle</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Plug-in</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Pointeur</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Publier à</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Publier maintenant</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Publier maintenant…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Publier sur %1$@ sur %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Publier sur %lld compte maintenant ?</numerusform>
                <numerusform>Publier sur %lld comptes maintenant ?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Publier sur les réseaux sociaux…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Publier sur les réseaux sociaux</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Publication</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Publier…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Présentation</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Préréglage</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nom du préréglage</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Préréglages</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Préréglages et diagnostic</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Préréglages (*.qvPreset);;Tous les fichiers (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Préréglages : enregistrer toutes vos scènes et tous vos réglages, ou charger un ensemble enregistré</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Les aperçus sont des images fixes prises à l'ouverture de cette liste.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Précédente</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Scène précédente (flèche gauche)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Privée</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programme</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Aperçu du programme</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projet</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Nom du projet</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Projet « </translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Projet « %1$@ » : ses scènes, ses réglages et ses prises. Les modifications s'enregistrent d'elles-mêmes.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Projet : %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projets</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Prompteur</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Publique</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Publier à la date et à l'heure choisies</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Publier tout de suite sur les comptes choisis</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Pulsation</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Le placer dans le prochain créneau libre de chaque compte défini dans Drovik</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>Le placer au milieu de l'image</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Remettre la caméra et l'écran là où la disposition les place</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Remettre la caméra et l'écran là où la disposition les place dans cette scène</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Mettre la narration de chaque scène dans le prompteur</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Placer le texte sur un encadré</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Placer le minuteur sur un fond sombre arrondi pour qu'il reste lisible</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Mettre le script de ce projet dans le prompteur</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Mettez-vous sur le plateau, avec un son propre.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualité</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>En file d'attente</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Mouvement de zoom rapide et percutant</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Quitter</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quitter Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quitter Quorvane. La configuration reprendra là où elle s'est arrêtée (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quitter Quorvane ?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Quitter et rouvrir Quorvane dans la nouvelle langue</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Quittez et rouvrez l'app Stream Deck. Les actions Quorvane se trouvent dans sa liste.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ est disponible</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Caméra Quorvane</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane n'a pas pu redémarrer. Quittez-le et rouvrez-le vous-même.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane crée la diffusion, qui passe en direct dès que la vidéo arrive. Elle se termine quand vous arrêtez.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>Quorvane s’est arrêté de manière inattendue lors de sa dernière exécution. Un rapport de plantage a été conservé dans %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane suit la langue de votre système, sauf si vous en choisissez une ici. Le changement s'applique à la réouverture de l'app.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane est à jour</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane ne les utilise que lorsqu'il est ouvert. Rien ne quitte cet ordinateur, sauf si vous diffusez.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane lit l'écran via X11. Déconnectez-vous et choisissez une session X11 (Xorg) sur l'écran de connexion.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane a démarré avec ses réglages par défaut : %@ n'est pas un fichier de réglages. Il a été laissé tel quel, et les modifications faites maintenant ne seront pas conservées.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane s'est arrêté pendant l'enregistrement de %@. La prise a été récupérée jusqu'où elle avait été écrite et figure parmi les prises du projet.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane utilise Drovik pour publier sur les comptes de réseaux sociaux que vous y avez connectés (YouTube, Instagram, TikTok, LinkedIn, X et d'autres). Créez une clé API dans Drovik sous Account → API Keys. La clé est conservée dans votre trousseau.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane utilise les modèles d'IA de votre compte Pelmora pour créer des images, des clips vidéo, des voix off et des sons pour vos prises. Les générations consomment vos crédits Pelmora. La connexion crée pour Quorvane un jeton que vous pouvez voir et révoquer dans Pelmora → Settings → MCP ; il est conservé dans votre trousseau.</translation>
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
            <translation>Augmentez-le si des éléments de la pièce (l'appui-tête d'une chaise, une lampe) restent dans l'image avec vous</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Rapports entre 1:4 et 4:1. Le petit côté garde votre réglage 1080p ou 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Prélever la couleur de fond dans les coins supérieurs de l'image de la caméra</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prêt</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recommandé</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>Recommandé suit les limites publiées par chaque plateforme.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Reconnectez ce compte dans Drovik pour y publier</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Enregistrer / arrêter</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Enregistrez d'abord une prise dans le Studio.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Enregistrer pour ce projet</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Enregistrez pour ce projet afin d'y lier un projet Quorvane. Ses prises et ses exportations apparaîtront ici.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Enregistrez pour ce projet pour voir ses prises ici.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>Enregistrer en 1080p : excellente qualité, fichiers plus légers</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>Enregistrer en 4K : le plus net, mais fichiers plus lourds et plus de travail pour votre ordinateur</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Enregistrer le son du système</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>L'enregistrement fonctionne désormais. La caméra virtuelle nécessite l'étape 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Les enregistrements sont enregistrés dans %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Rétablir la dernière modification annulée (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Actualiser les comptes</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Actualiser les sources</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Régénérer les sous-titres</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Régénérez les sous-titres pour caler l'animation sur chaque mot ; d'ici là, les mots sont répartis uniformément.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Recharger vos projets Reelyard depuis Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Télécommande</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Supprimer la caméra</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Retirer l'incrustation</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Retirer toutes les marges</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Retirer les mots de remplissage</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Retirer les silences</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Retirer les silences et les mots de remplissage, et équilibrer l'audio</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Retirer le son</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Supprimer la caméra virtuelle ?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Retirer cette ligne de sous-titres (Retour arrière)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Retirer cette coupe pour que le passage soit de nouveau lu</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Retirer cette incrustation</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Retirer ce remplacement</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Retirer ce terme</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Retirer ce bloc de zoom (Retour arrière)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Renommer le projet</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Renommer la scène</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Renommer le préréglage</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Renommer la scène</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Renommer la prise</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Renommer le projet et son dossier de prises</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Renommer, mettre à jour, afficher ou supprimer ce préréglage</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>Générer le MP4 dans le dossier Exports du projet (Entrée)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>Le rendu nécessite l'exportateur de l'éditeur, que cette version n'a pas encore</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Rouvrir maintenant</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Rouvrez Quorvane pour changer de langue.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Remplacer le script du prompteur ?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">Remplacer le texte du prompteur ?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Remplacer vos scènes et votre aspect par ce préréglage (votre configuration actuelle est d'abord enregistrée automatiquement)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Remplacements</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Remplacer…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Réinitialiser</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Réinitialiser les positions de la caméra et de l'écran</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Réinitialiser les positions</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Redimensionner l'incrustation</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Résolution, fréquence d'images, audio et emplacement des prises</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Redémarrer</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Relancer la vidéo depuis le début</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurer</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Restaurer ce passage</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reprendre</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Reprendre l'enregistrement</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Reprendre les aperçus et rechercher de nouveaux écrans, fenêtres et appareils</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Afficher la prise enregistrée dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Afficher le fichier vidéo dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Clic droit</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Anneau</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Onde</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotation</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Arrondi</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Arrondi des coins de l'encadré</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Arrondi des coins du panneau caméra</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Arrondi des coins de la caméra</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Arrondi des coins</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Filtre anti-grondement, renfort de présence, noise gate et compression douce.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En cours d'exécution</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S scinde · Z ajoute un zoom · Retour arrière supprime · Espace lit</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>EN DIRECT</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Centre sûr (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Comme cet ordinateur</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Même micro, même coupure du son et même son de l'ordinateur dans toutes les scènes (chacune garde son écran et sa caméra)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Identique sur tous les bords</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Sans serif</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Enregistrer le projet</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Enregistrer le projet sous</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Enregistrer le projet sous…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Enregistrer les scènes comme préréglage…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Enregistrer toutes les scènes et l'aspect dans un fichier .qvPreset à partager ou à sauvegarder</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Enregistrer toutes vos scènes et tous vos réglages comme préréglage sous ce nom</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Enregistrer et utiliser</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Enregistrer comme brouillon</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Enregistrer l'actuel</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Enregistrer le brouillon</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Enregistrer le préréglage</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Enregistrer le projet actuel et ouvrir « %1 »</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Enregistrer ces scènes et réglages comme nouveau projet et y basculer</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Enregistrez, chargez et partagez des préréglages de vos scènes ; couleur de marque et diagnostic</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Enregistrée : %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Enregistré comme brouillon dans Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Enregistré dans votre trousseau : la prochaine fois, un clic suffit.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Préréglages enregistrés</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Enregistré dans</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Enregistre chaque scène avec sa disposition, ses incrustations, son écran et sa caméra, ainsi que les réglages d'aspect.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Enregistrement</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Enregistrement de la prise…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Enregistrement de la dernière prise…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Enregistrement de la prise…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Scène</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Scène %1$@ : %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Scène %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Touches de scène</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Disposition de la scène</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>Les changements de scène et de disposition s'animent sur cette durée.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Les changements de scène, déplacements, zooms et clics sont enregistrés avec chaque prise</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Les changements de scène, zooms et clics de la prise en direct deviennent des blocs modifiables.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Scènes</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Scènes 1 à 9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Scènes : </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Programmer</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>Programmer pour %1$@ ?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Programmer dans le prochain créneau libre de chaque compte ?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Programmé pour %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Programmé dans le prochain créneau libre.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Programmer…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Écran</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Écran + caméra</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Enregistrement de l'écran</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>La capture d'écran nécessite une session X11. Les sessions Wayland ne sont pas encore prises en charge : connectez-vous avec une session X11, puis réessayez.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Capture d'écran arrêtée : </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Hauteur de l'écran</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Écran déplacé</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Écran seul</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Enregistrement de l'écran</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Largeur de l'écran</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Défiler</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Rechercher des projets</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Rechercher dans les prises et ce qui y est dit</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Rechercher des fenêtres</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Deuxième ligne</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Clé secrète de %1$@. Conservée dans votre trousseau. Ne la partagez jamais</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Vérifier si une version plus récente de Quorvane est disponible</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Voir la publication dans Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Sélectionner une zone…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Sélectionner l'écran entier</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Sélection : %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Demi-gras</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Reculer</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Envoyer le script au prompteur</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Envoyer un écran entier</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Envoyer tout l'écran %1$@</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Envoyer l'écran d'un iPhone ou d'un iPad</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Envoyer une fenêtre d'app, où qu'elle se déplace</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Envoyer seulement une partie d'un écran, que vous tracez</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Envoyer seulement cette zone (Entrée)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Envoyer seulement cette fenêtre : %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Envoyer le plateau vers Zoom, Meet, Teams et d'autres apps d'appel vidéo comme webcam (Ctrl+Shift+V). Clic droit pour le cadrage</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Envoyer le plateau aux apps d'appel vidéo comme webcam (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Envoyer ce même écran dans toutes les scènes (chacune garde sa caméra)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Envoyer vers</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Envoyer à Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Envoyer à Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Envoi à Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Envoi…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>Envoyé à %lld compte.</numerusform>
                <numerusform>Envoyé à %lld comptes.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Envoyé à Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Séparez par des virgules ou des espaces ; le # est facultatif</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Serif</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Adresse du serveur fournie par %1$@, commençant généralement par rtmp:// ou rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Appliquer</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Configurer une plateforme et passer en direct (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Configurez une fois. Enregistrez et présentez depuis le même plateau.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Configurer des scènes, enregistrer et passer en direct</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Configuration · %1$@ sur 3 terminées</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Configurer…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Les paramètres ne sont pas encore disponibles.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Paramètres → IA (Pelmora), où vous pouvez aussi coller un jeton</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Paramètres…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Ombre</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forme</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Partage</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Décaler le cadrage de la caméra vers la gauche ou la droite</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Décaler le cadrage de la caméra vers le haut ou le bas</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Décaler l'image vers un orange chaud ou un bleu froid</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Raccourcis et automatisation</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Raccourcis seulement</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Afficher</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>Afficher %1$@</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Afficher le dossier de diagnostic</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Afficher le dossier des préréglages</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Afficher les filigranes</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Afficher une télécommande flottante pour les scènes et l'enregistrement. Les spectateurs ne la voient jamais</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Afficher une pulsation visible là où vous avez cliqué</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Tout afficher : %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Afficher les sous-titres dans la vidéo</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>Afficher le curseur</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Afficher moins : %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Afficher le dossier</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Afficher la fréquence d'images et le timing sur l'aperçu. Jamais enregistré</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Afficher dans la scène Caméra seule</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Afficher dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Afficher dans le dossier</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Afficher les frappes</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Afficher moins</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Afficher plus</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Afficher sur toutes les scènes</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Afficher sur toutes les scènes</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Afficher ou masquer l'incrustation</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Afficher ou masquer les filigranes et incrustations qui restent sur toutes les scènes</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Afficher le contour à l'écran</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Afficher les projets d'un seul état</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Afficher la disposition %1$@ pour ce passage de la prise</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Forme de la bulle caméra : %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Afficher la bulle caméra en cercle</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Afficher la bulle caméra en carré aux coins arrondis</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Afficher la bulle caméra en carré</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Afficher la caméra telle quelle</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Afficher les sous-titres en majuscules</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Afficher le film exporté dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Afficher la télécommande complète avec les aperçus des scènes</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Afficher le nom et le titre de l'onglet Présentation</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Afficher le carton de nom quand la disposition Caméra seule est à l'antenne</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Afficher la télécommande pendant l'antenne</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Afficher le script dans une fenêtre flottante sous la caméra. Les spectateurs ne la voient jamais</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Afficher les prises d'un projet</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Afficher cette incrustation</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Afficher votre nom et votre titre (définis dans l'onglet Présentation) en bas</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Apparaît comme une caméra dans toute app d'appel vidéo</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Réduire la caméra dans l'image pour laisser voir l'arrière-plan autour</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Réduire la caméra dans l'image pour laisser voir l'arrière-plan autour ; vous pourrez ensuite la faire glisser</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Réduire la télécommande en pastille compacte</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Côte à côte</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Marge latérale</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Connectez-vous une fois et Quorvane configure chaque diffusion pour vous : aucune clé à copier.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Connectez-vous une fois et ne copiez plus de clés à chaque direct</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Connectez-vous via votre navigateur pour que Quorvane puisse créer des diffusions pour vous</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Connectez-vous d'abord à YouTube.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Se connecter avec Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Se connecter avec YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Se connecter plutôt avec YouTube</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>La connexion n'a pas abouti</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Le délai de connexion a expiré.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>La connexion a été annulée.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>La connexion a été interrompue. Réessayez.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Connecté</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Connecté en tant que %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Silence</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Couper le son de la vidéo</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Couper votre voix tant que cette scène est à l'antenne — pratique pour un carton de pause. Les enregistrements gardent une piste silencieuse</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Taille</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Taille des lettres. Vous pouvez aussi faire glisser la poignée d'angle dans l'aperçu.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Taille du minuteur sur le plateau</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Ignorer pour l'instant</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Zoom lent sur le produit posé sur un bureau, lumière douce</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Mouvement de zoom lent et posé</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Petit</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Fluide</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Mouvement fluide</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Ancrer la bulle caméra dans un coin (annule toute position déplacée)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Ancrer la bulle caméra dans le coin %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Vif</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Publication sur les réseaux</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Adoucir l'arrière-plan pour faire ressortir le plateau. Fonctionne avec les fonds d'écran, les images et les dégradés</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Trier</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Son</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Espace au-dessus et au-dessous de l'écran</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Espace au-dessus et au-dessous de l'écran partagé</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Espace autour de l'écran</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Espace entre l'écran et la caméra</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Espace à gauche et à droite de l'écran</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Espace à gauche et à droite de l'écran partagé</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>La reconnaissance vocale s'exécute sur cet ordinateur. Elle repère « euh », « ben », « é », « ãh » quand elle les entend.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Vitesse</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Suppression du débordement</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Scinder</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Scinder ici</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Scinder la scène</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Scinder la scène à la tête de lecture (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Scinder cette scène à la tête de lecture (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Projecteur</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Carré</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Carré — fils d'actualité</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Plateau</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Forme du plateau : %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Démarrer</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Lancer la postproduction</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Démarrer l'enregistrement</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Démarrer la diffusion</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Démarrer le minuteur</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Recommencer à partir de la durée réglée ci-dessus</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Partir de</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Lancer ou mettre en pause le défilement du script (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Démarrer ou arrêter le minuteur</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Recommencer quand la vidéo se termine</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Lancer la postproduction ?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Démarrer l'enregistrement</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Démarrer l'enregistrement du plateau (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Enregistrer le plateau dans une nouvelle prise (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Lancer le défilement du script (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Démarrer la diffusion</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Diffuser le plateau sur %1$@ maintenant (Entrée)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Démarrer le minuteur et l'afficher dans un panneau flottant</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Faire commencer ce son à la tête de lecture</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Commencer avec</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Commence à %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">État : </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Arrêter le dessin</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Arrêter le pointeur laser</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Arrêter l'enregistrement</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Arrêter la diffusion</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Arrêter le minuteur</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Arrêter et enregistrer la prise (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Arrêter la lecture dans l'appel</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Arrêter le dessin et effacer les traits (Échap ou Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Arrêter la lecture de la prise dans l'appel</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Arrêter la lecture de la prise dans l'appel et revenir au plateau en direct</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Arrêter l'enregistrement</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Arrêter l'enregistrement et enregistrer la prise (Ctrl+Shift+R). Clic droit pour suspendre (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Arrêtez l'enregistrement pour changer de format.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Arrêtez l'enregistrement pour changer la forme du plateau</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Arrêtez d'abord l'enregistrement, la diffusion et la caméra virtuelle</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Arrêtez d'abord l'enregistrement, la diffusion et la caméra virtuelle.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Arrêtez l'enregistrement, la diffusion et la caméra virtuelle pour changer de projet.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Arrêtez d'abord l'enregistrement, la diffusion ou la caméra virtuelle</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Ne plus envoyer le plateau aux apps d'appel vidéo (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Arrêter la diffusion</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Arrêter l’export ; le film inachevé est supprimé</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Arrêter le pointeur laser (Échap)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Arrêter la prise et revenir au plateau en direct</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Arrêter le minuteur et fermer son panneau</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Arrêter le minuteur et fermer ce panneau</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Arrêter le service de la caméra virtuelle pour que les apps d'appel ne la voient plus</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Arrêter ce travail ; la prise reste telle quelle</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Ne plus attendre le navigateur</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Diffuser</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck n'est pas installé</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Plug-in Stream Deck installé</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>URL du stream</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Clé de stream</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Réglages de diffusion…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>Diffuser sur %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>Diffuser sur %1$@. Déjà connecté</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Diffusion</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Intensité</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Les traits s'effacent d'eux-mêmes · Échap pour arrêter</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Studio</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Inverser l'ordre des couleurs</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Changer de scène</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Changez de scène depuis n'importe quelle app, même pendant l'enregistrement ou en direct : %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Passer le plateau en %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Passer cette scène à la disposition Écran + caméra</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Passer à %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Passer à %@ (%@%lld). Double-cliquez pour renommer, clic droit pour plus d'options</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Passer à %@. Double-cliquez pour renommer, clic droit pour plus d'options</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Changement de scène</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Système</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Son du système</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>Système suit le réglage clair ou sombre de votre bureau. Le changement s'applique immédiatement, dans toutes les fenêtres.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Prise</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Prise %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Prise %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Prise 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Reprendre des aperçus de toutes les caméras</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Retirer une minute</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Retirer ce son de la vidéo (le fichier reste dans Generated)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Prises</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Les prises sont enregistrées dans un dossier portant ce nom dans %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Les prises sont enregistrées dans un dossier portant ce nom dans Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Retire la couleur de l'arrière-plan reflétée sur votre peau, vos cheveux et vos vêtements</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Portrait — publications Instagram et LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Apprenez vos noms aux sous-titres et corrigez les mots qu'ils ratent</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Prompteur</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Prompteur (Ctrl+Shift+T lance et met en pause)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Prompteur lecture/pause</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Script du prompteur</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Terme</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Couleur du texte</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Texte affiché sur la scène de pause pendant votre absence</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Taille du texte</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Texte, formes, images, GIF, vidéos et filigranes par-dessus vos scènes</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>L'encodeur AAC n'est pas disponible.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>L'espace de travail Drovik dans lequel Quorvane publie et crée des vidéos</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>L'espace de travail Drovik choisi n'est plus disponible. Celui par défaut de Drovik est utilisé.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>L'encodeur H.264 n'est pas disponible.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Le service de caméra Quorvane ne fonctionne pas. Choisissez « Installer la caméra » sous « Caméra virtuelle » dans l’onglet « Caméra et audio » de l’inspecteur pour le démarrer, puis réessayez.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>La connexion YouTube n'a pas pu être enregistrée dans le trousseau.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>Le carton de pause n'a ni caméra ni écran à placer.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>La grande ligne du carton de pause</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>Le titre de la diffusion que les spectateurs voient sur YouTube</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>La caméra vous suit avec son objectif le plus large. Désactivez cette option pour choisir vous-même l'objectif et le zoom</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>Le film de la caméra « %1$@ » s’arrête trop tôt, à %2$@ de la prise : l’export n’a plus d’image de caméra après. Le fichier est peut-être coupé ou endommagé.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>La fenêtre capturée a été fermée.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>La voix nettoyée de cette prise était endommagée et n’a pas pu être refaite. Désactivez « Nettoyer la voix » pour lire la voix telle qu’enregistrée.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>La couleur de l'arrière-plan à retirer</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>La connexion au serveur a été perdue : %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>Les modifications de %1$@ n’ont pu être ni lues ni mises de côté (%2$@) ; ses changements ne seront donc pas enregistrés. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>Les modifications de %1$@ n’ont pas pu être lues ; elle s’est donc ouverte telle qu’enregistrée ; elles ont été conservées sous « %2$@ ». %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>Le journal des événements de %1$@ est endommagé : ce qu’il a enregistré (scènes, zooms, pointeur) est laissé de côté ; rien n’est enregistré tant que vous ne modifiez rien. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>Le fichier ne peut pas être ouvert comme vidéo.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>La première couleur rayonne du centre vers la dernière</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>Le dossier %@ ne peut pas être créé.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>Le dossier n'a pas pu être créé.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>L'image à la tête de lecture</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>La partie en surbrillance est ce que cette scène envoie</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>La langue des menus et commandes de Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>Le recadrage minimal du cadrage automatique sur votre visage</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>Les contours les plus détaillés ; peuvent traîner légèrement quand vous bougez vite</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>Le préréglage dont part le nouveau projet</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>Le projet ne peut pas faire cela dans son état actuel.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>Le projet n'a plus de numéro de prise disponible.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>Les proportions de l'image envoyée par la caméra. Sur un iPhone, le 4:3 montre davantage en haut et en bas que le 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>L'enregistrement, ses modifications et ses sous-titres vont dans la Corbeille. Vous pourrez les y récupérer. Les vidéos exportées restent où elles sont.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>La requête à YouTube n'a pas pu être écrite.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>Le film de l’écran « %1$@ » s’arrête trop tôt, à %2$@ de la prise : l’export n’a plus d’image d’écran après. Le fichier est peut-être coupé ou endommagé.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>Le serveur n'a pas répondu à temps.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>Le serveur n'accepte plus la diffusion.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>Les réglages n'ont pas pu être encodés.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>La fenêtre des paramètres n'est pas disponible ici.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>La ligne plus petite sous le message. Laissez-la telle quelle pour afficher votre nom et votre titre.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>La diffusion n'a pas pu être préparée.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>La diffusion se termine.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>La clé de stream n'a pas pu être enregistrée dans votre trousseau. Collez-la dans Clé de stream.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>La prise en cours d'enregistrement est d'abord arrêtée et enregistrée.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>La prise est encore en cours d'enregistrement.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>La prise n'est pas inachevée.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>La prise n'était pas terminée au bout de 60 secondes ; fermeture sans elle.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>Le journal d'événements de la prise n'indique pas de quoi il s'agit.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>Le dossier de la prise ne peut pas être lu.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>La copie du son du micro de cette prise était endommagée, et une nouvelle n’a pas pu être faite à partir de « program.mov ». Vérifiez que les vidéos de la prise sont présentes et lisibles, puis réessayez.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>Le prompteur contient déjà un autre script. Le remplacer écrase ce texte par le script de Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">Le prompteur contient un autre texte. Le remplacer par le script de ce projet ?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>Le prompteur n'est pas disponible dans cette fenêtre</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">Le prompteur n'est pas encore disponible.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>Le texte publié avec la vidéo</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>Le texte à lire</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>Le flux de mises à jour n’a pas pu être lu : %1$@ Réessayez plus tard.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>La version que vous utilisez</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>La version que vous utilisez. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>La caméra virtuelle n’est pas encore installée. Choisissez « Installer la caméra » sous « Caméra virtuelle » dans l’onglet « Caméra et audio » de l’inspecteur.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>La caméra virtuelle s'éteint.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>Les mots affichés sur le plateau. Appuyez sur Entrée pour aller à la ligne.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>Le zoom se déplace pour garder le curseur en vue</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>Le zoom reste fixé sur une zone que vous choisissez</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Un projet nommé « %@ » existe déjà.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Ces réglages s'appliquent à toutes les scènes. Sélectionnez une scène dans la timeline pour ne modifier que ce passage.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Ce sont aussi les touches de votre pointeur laser : les maintenir affiche le laser. Choisissez-en d'autres ici ou dans l'onglet Pointeur.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Ces scènes et réglages</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Ces réglages appartiennent à « %1$@ ». Les autres scènes gardent les leurs.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Ils fonctionnent depuis n'importe quelle app.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Épaisseur du contour ; 0 = aucun</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Ce compte Drovik ne peut pas modifier ce projet.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Ce compte YouTube ne peut pas diffuser en direct.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Ce compte doit être reconnecté dans Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Cette version n'est pas reliée au serveur de mises à jour.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Cette copie de Quorvane est livrée sans plugin Stream Deck : il n’y a donc rien à installer.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Ce bureau n'a pas de menu caméra à ouvrir</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Ce fichier fait %@. Drovik accepte les envois jusqu'à 2 GB. Exportez une version plus légère dans l'éditeur.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Ce film ne peut pas être lu : il est manquant ou endommagé.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Cette page n'est pas encore disponible.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Ce passage est ignoré à la lecture et à l'exportation. Faites glisser ses bords dans la timeline pour l'ajuster.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Ce passage est ignoré. Cliquez pour le sélectionner, faites glisser ses bords pour l'ajuster, Retour arrière pour le restaurer</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Ce projet a changé sur Drovik et ne peut pas être lancé pour l'instant.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Ce projet a changé sur Drovik entre-temps. Actualisez et réessayez.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Ce projet n'a pas encore de scène.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Ce projet n'a pas encore de script</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Ce projet est ouvert</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Ce projet a dépassé son budget de crédits Drovik.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Ce projet n'est plus ouvert. Ouvrez-le et renvoyez les rushes.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Cette scène</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Cette scène n'a pas encore de vidéo.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Caméra et micro de cette scène : appareil, son, arrière-plan, cadrage et image</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Cette prise n’a aucune piste brute d’écran ou de caméra à monter.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Cet espace de travail n'a pas encore de projet vidéo.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Via Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Serrage</translation>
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
            <translation>Règle de la timeline</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Zoom de la timeline</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Minuteur</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Couleur du minuteur</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titre</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Pour capturer votre écran ou une fenêtre</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Pour suivre le rythme sur cet ordinateur, l'enregistrement de l'écran de « %@ » n'a gardé qu'une image sur deux à partir de %@, et celui de la caméra à partir de %@.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Pour suivre le rythme sur cet ordinateur, l'enregistrement de l'écran de « %@ » n'a gardé qu'une image sur deux à partir de %@.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>À : </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Tolérance</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Haut</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Marges haut et bas</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>En haut au centre</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>En haut à gauche</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>En haut à droite</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Haut/bas</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Toucher</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Les touchers effectués sur le téléphone lui-même n'atteignent pas l'ordinateur. Pour afficher les touchers, utilisez la Recopie.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Retranscrire en remplaçant les sous-titres actuels</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Transcrire la prise et couper les mots de remplissage comme « euh » et « ben »</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Transcrire la prise sur cet ordinateur pour créer des sous-titres</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Transcription sur cet ordinateur…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Transcription</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Durée de transition</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Transitions</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Les traductions ont été générées par IA et peuvent contenir des erreurs.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Raccourcissez, zoomez et sous-titrez vos prises</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Essayez d'autres mots ou effacez la recherche.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Essayez d'autres mots ou affichez tous les états.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Essayer des couleurs aléatoires assorties</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Éteindre la caméra virtuelle</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Allumer la caméra virtuelle</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Activez Afficher les sous-titres dans la vidéo pour voir le style dans l'aperçu.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Faire pivoter l'incrustation autour de son centre</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Allumer automatiquement la caméra virtuelle quand Zoom, Meet ou Teams commence à l'utiliser</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Éteindre la caméra virtuelle</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Allumer la caméra virtuelle</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Activer le son de l'ordinateur pendant l'enregistrement l'envoie aussitôt aux directs ; l'enregistrement ne le contient que si la prise a commencé avec le son activé.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Saisissez ou collez le script à lire pendant votre présentation</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Police des sous-titres</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>Caméra USB</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Annuler la dernière modification (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Non répertoriée</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Haut/bas</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Mettre à jour avec la configuration actuelle</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Mis à jour</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Envoyer et joindre</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Téléverser et garder en brouillon dans Drovik pour le relire plus tard</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">L'envoyer à Drovik et l'ajouter à l'endroit choisi</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Téléverser la vidéo et la publier maintenant sur les comptes choisis</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Téléverser la vidéo et enregistrer la publication en brouillon dans Drovik</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Téléverser la vidéo et la programmer sur les comptes choisis</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Envoyer la vidéo à Drovik et la joindre à la destination choisie</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Envoyer la vidéo que vous venez d'exporter sur vos comptes de réseaux sociaux via Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Envoyer cette prise sur vos comptes de réseaux sociaux via Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Envoyer cette prise sur vos comptes de réseaux sociaux via Drovik : publier maintenant, programmer ou enregistrer un brouillon</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Envoyer cette vidéo à Drovik et la joindre à une scène ou au projet</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Envoi : %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Envoi…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>Utiliser %1$@ dans cette scène</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Utiliser le mouvement %1$@ pour zoomer et dézoomer</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>Utiliser %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Utiliser Écran + caméra</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Utiliser cette zone</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Utiliser un autre fichier</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Utiliser une interface claire ou sombre, ou suivre votre bureau</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Utiliser plutôt une clé de stream</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Utiliser plutôt un jeton</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Utiliser une de vos images (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Utiliser le fond d'écran actuel</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>Utiliser dans toutes les scènes</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>Utiliser dans toutes les scènes</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Utiliser mon nom et mon titre</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Utiliser une couleur de moins</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Utiliser une même marge pour tous les bords, ou régler gauche/droite et haut/bas séparément</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Utiliser un mouvement doux pour zoomer et dézoomer</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Utiliser un mouvement vif pour zoomer et dézoomer</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Utiliser la disposition %1$@ pour cette scène</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Utilisez le bouton Laser au-dessus de l'aperçu pour pointer des éléments ; les traits s'effacent d'eux-mêmes.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Utiliser le fond d'écran actuel</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Utiliser ces réglages d'écran dans toutes les scènes</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Utiliser cet audio dans toutes les scènes</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Utiliser cette caméra dans toutes les scènes (chacune garde son écran et son audio)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Utiliser cette image comme point de départ d'une nouvelle</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Utiliser ce rapport pour le plateau</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Utiliser cet écran dans toutes les scènes</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Utilise les réglages recommandés par %1$@. Baissez le débit si votre connexion montante est lente.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Utilisation</translation>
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
            <translation>La version %1$@ est la plus récente.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Position verticale sur laquelle le zoom fixe se centre</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Vertical — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Projets vidéo</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Les vidéos sont lues sur vos haut-parleurs tant que la scène est à l'antenne. Leur son n'est pas encore mixé dans les enregistrements ni les directs.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Caméra virtuelle</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Cadrage de la caméra virtuelle</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Caméra virtuelle</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Caméra virtuelle prête</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Visibilité</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>Visiter %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Vocabulaire</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Voix</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Forme d’onde de la voix</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>En attente de la capture d'écran</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>En attente du navigateur…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>En attente de vous</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Fonds d'écran</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Chaleur</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Regarder l'enregistrement dans votre lecteur vidéo par défaut</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Regarder cette prise</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Filigrane</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Filigrane sur toutes les scènes…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Filigranes</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Les filigranes et logos placés ici restent au premier plan, quelle que soit la scène ou la disposition à l'antenne.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Graisse</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Ce avec quoi le nouveau projet commence</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Nouveautés</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>À la fin</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Au passage en direct</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Quand la publication paraît (votre fuseau horaire)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Chaque fois que la reconnaissance entend le premier texte, les sous-titres utilisent le second à la place. Mots entiers uniquement, sans tenir compte des majuscules ; plusieurs mots sont permis. S'applique aux nouvelles transcriptions.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Destination des rushes : le projet entier ou une scène</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Emplacement du minuteur sur le plateau</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Le modèle Pelmora qui le crée ; Automatique laisse Pelmora en choisir un bon</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>L'iPhone ou l'iPad connecté à capturer</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>Le coin où se trouve la bulle caméra</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>L'écran sur lequel se trouve la zone</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>Le côté où se trouve la caméra</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Qui peut le voir</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Projet entier</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Écran entier</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Grand écran — YouTube, la plupart des directs et des appels</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Largeur en proportion de l'image. Vous pouvez aussi faire glisser la poignée d'angle dans l'aperçu.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Partie largeur du rapport, p. ex. 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Fenêtre</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Les fenêtres sont mémorisées tant qu'elles restent ouvertes. Si une app se ferme, choisissez à nouveau sa fenêtre.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Mot à mot</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Espace de travail</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Écrire un fichier de sous-titres séparé que les lecteurs et YouTube peuvent charger</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Vous pouvez fermer cet onglet et revenir à Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>Vous avez la version %1$@. Mettez-la à jour avec votre gestionnaire de paquets, ou obtenez-la sur %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>Vous avez la version %1$@. Mettez-la à jour avec votre gestionnaire de paquets.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Il faut au moins une scène</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Vous êtes connecté à YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>Compte YouTube</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube n'a pas renvoyé les détails de la diffusion.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube a renvoyé l'erreur %1$@.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>La connexion à YouTube a expiré. Reconnectez-vous.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>La connexion à YouTube n'est pas configurée dans cette version.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Votre nom</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Votre nom · titre</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Votre nom, affiché sur le carton de nom</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Votre fonction ou entreprise, affichée sous votre nom</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Vos scènes et votre aspect vont être remplacés. La configuration actuelle est enregistrée sous « %1$@ ».</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Vos réglages n'ont pas pu être lus, Quorvane a donc démarré avec ses réglages par défaut. %@ a été laissé tel quel, et les modifications faites maintenant ne seront pas conservées.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Vos réglages n'ont pas pu être lus, Quorvane a donc démarré avec ses réglages par défaut. L'ancien fichier de réglages est conservé dans %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Votre plateau est en %1$@. Passez-le en %2$@ pour que rien ne soit recadré.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Votre texte ici</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Votre titre</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Votre utilisateur ne peut pas ouvrir de caméra. Rejoignez le groupe video (sudo usermod -aG video $USER), puis déconnectez-vous et reconnectez-vous.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Les vôtres</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Zoomer sur les clics</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Zoomez pour choisir quelle partie de l'écran afficher.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Zoomer dans l'écran partagé et y rester. Le zoom auto sur les clics fonctionne toujours par-dessus</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Flou de mouvement du zoom</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Agrandir ou réduire la timeline pour modifier plus précisément</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>caméra</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>réduite</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>son de l'ordinateur</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>abandonnées : %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>développée</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Arrondie</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>Recopie de l'iPhone n'est pas disponible sur cet ordinateur</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone ou iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>Touchers sur iPhone</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Enregistrement en cours</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Ouvert</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>images en retard %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>micro</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>déplacé</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>aucune scène enregistrée — s'ouvre avec les scènes actuelles</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Étape</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>rendu %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>écran</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>capturedecran, tutoriel</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Légende</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>le serveur a répondu avec le statut %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>la réponse du serveur n’est pas un flux de mises à jour.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>cette scène</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>Impossible d’utiliser « %1$@ » : avec %2$@ × %3$@ pixels, elle est trop grande. Choisissez une image d’au plus %4$@ × %5$@ pixels.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>Impossible d’utiliser « %1$@ » : le fichier dépasse %2$@ Mo.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>Impossible de lire « %1$@ ».</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>« %1$@ » contient à « %2$@ » un nombre qu’aucune prise ne peut avoir.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>« %1$@ » contient une valeur du mauvais type.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>« %1$@ » est tronqué ou n’est pas du JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>« %1$@ » est manquant.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>« %1$@ » est trop gros pour être celui d’une prise.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>« %1$@ » n’est pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">« %1$@ » de cette prise s’arrête à %2$@ s, avant le reste de la prise (%3$@ s) : la vidéo exportée en est privée à partir de là. Le fichier a été tronqué, peut-être lors de l’enregistrement ou d’une copie.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>« %1$@ » utilise la disposition %2$@, qui n'affiche pas l'écran. La source ci-dessus est utilisée quand vous passez à une disposition avec l'écran.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>Impossible d’utiliser « %@ » : ce n’est pas une image que Quorvane sait lire, ou le fichier est endommagé.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>Impossible d’utiliser « %@ » : le fichier ne peut pas être lu. Vérifiez qu’il existe toujours et que vous avez le droit de l’ouvrir.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>« %@ » dans « %@ »</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>« %@ » n'est pas un préréglage Quorvane.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>« screen.mov » et « camera.mov » manquent dans le dossier de la prise. Remettez-les-y pour monter cette prise.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished"> » : ses scènes, ses réglages et ses prises. Les modifications s'enregistrent d'elles-mêmes.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 min</translation>
        </message>
    </context>
</TS>
