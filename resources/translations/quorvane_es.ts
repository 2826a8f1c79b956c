<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
            <translation> Haz clic para Nuevo, Abrir, Guardar como y más</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Los dibujos se desvanecen tras %1$@ s.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · enviando esta área </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Guardado a las %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> en créditos de Pelmora.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> en esta escena</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · personalizado</translation>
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
            <translation>%1$@ (choca con el cambio de espacio de trabajo del escritorio)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + cambios sin confirmar</translation>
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
            <translation>%1$@ da una URL y una clave nuevas para cada directo. Las claves se quedan en tu llavero.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Degradado %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ es vertical</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Diseño %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ líneas. Haz clic en una en la línea de tiempo para corregir su texto. La exportación también puede escribir un archivo .srt.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ de %2$@ está dañada y no se puede listar: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ de ellas ya las usa otra app. Prueba otras teclas.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ en %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ solo muestra vídeo horizontal</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Tipo de letra %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · pistas separadas</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · conexión perdida</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · no se pudo conectar</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · listo</translation>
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
            <translation>%1$@ — haz clic para usar, clic derecho para editar</translation>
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
                <numerusform>%1$lld de %2$lld proyecto</numerusform>
                <numerusform>%1$lld de %2$lld proyectos</numerusform>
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
                <numerusform>%lld línea. Haz clic en una en la línea de tiempo para corregir su texto. La exportación también puede escribir un archivo .srt.</numerusform>
                <numerusform>%lld líneas. Haz clic en una en la línea de tiempo para corregir su texto. La exportación también puede escribir un archivo .srt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld de estos atajos lo usa otra app. Elige otras teclas en Ajustes → Atajos y automatización.</numerusform>
                <numerusform>%lld de estos atajos los usa otra app. Elige otras teclas en Ajustes → Atajos y automatización.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld de estos atajos lo usa otra app. Cierra la app que lo tiene y vuelve a abrir Quorvane.</numerusform>
                <numerusform>%lld de estos atajos los usa otra app. Cierra la app que los tiene y vuelve a abrir Quorvane.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld por ciento</numerusform>
                <numerusform>%lld por ciento</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld proyecto</numerusform>
                <numerusform>%lld proyectos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld escena</numerusform>
                <numerusform>%lld escenas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld toma</numerusform>
                <numerusform>%lld tomas</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 min</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>Con 0 % solo queda el contorno: ideal para enmarcar algo en pantalla</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 byte</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 escena</translation>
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
            <translation>30 fotogramas por segundo: lo estándar para charlas y llamadas</translation>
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
            <translation>60 fotogramas por segundo: movimiento más fluido, archivos más grandes</translation>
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
            <translation>Una cartela de título sencilla que diga “Parte 2”, azul oscuro</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Una configuración nueva</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Una pista de música para sonar bajo el vídeo</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Un nombre para encontrar este degradado</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Un nombre para encontrar esta superposición en la lista</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>La imagen de un teléfono puede llegar recortada. Para una vista más amplia, gira el teléfono en horizontal.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Una imagen en la que se basa el modelo: el fotograma del vídeo en el cabezal de reproducción o una imagen que creaste antes (para cambiarla)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Una imagen para colocar sobre el vídeo</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Un preajuste guarda todas las escenas (diseños, posiciones, superposiciones, ajustes de pantalla, pantalla y cámara) y además los ajustes de aspecto y de presentador. Cargar uno sustituye tus escenas; lo que tenías se guarda antes automáticamente.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Un preajuste guardado</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Un clip de vídeo corto para colocar sobre el vídeo</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Una mezcla suave con los colores adicionales brillando desde las esquinas</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Una transición suave tipo “whoosh”</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Un efecto de sonido o un sonido de fondo</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Una voz en off leída a partir de tu texto</translation>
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
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Acerca de Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Color de acento</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Accesibilidad</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Accesibilidad · opcional</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Cuentas</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Añadir superposición</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Añadir escena</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Añade un PNG, JPEG, SVG o GIF animado a esta escena.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Añadir un color (hasta 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Añade un rectángulo, un cuadro redondeado o una elipse: útil para resaltar y enmarcar.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Añadir un ligero desenfoque al hacer zoom para un movimiento más suave</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Añade un término, p. ej., Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Añade un cuadro de texto a esta escena. Arrástralo en la vista previa para colocarlo.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Añade un título y un público y luego copia abajo la URL de transmisión y la clave de transmisión.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Añadir una marca de agua…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Añadir un bloque de zoom en el cabezal de reproducción (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Añadir en el cabezal de reproducción</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Añade encima logos, texto o un vídeo en bucle desde la pestaña Superposiciones.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Añadir un minuto</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Añade o vuelve a conectar cuentas en Drovik; aparecerán aquí después de Actualizar.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Añadir sustitución</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Añade tu clave API de Drovik</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Añade tu clave API de Drovik en Ajustes</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Añade tu clave API de Drovik en Ajustes → Redes sociales para ver tus proyectos de vídeo.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Añade tu clave API de Drovik para ver aquí tus proyectos de Reelyard.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Añade tu guion en el inspector (Presentador → Teleprompter). Se desplaza aquí mientras hablas, justo debajo de la cámara.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Añadir zoom</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Sonidos añadidos</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Después de una toma, haz clic en Publicar… a su lado (o en la Biblioteca) para subirla, escribir una descripción, elegir cuentas y publicar ya, programar o guardar un borrador.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Todo en mayúsculas</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Todas las imágenes</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Todas las imágenes (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Todos los proyectos</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Todos los estados</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Todos los vídeos</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Permitir</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Permitir una vez</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Permitir la observación de entradas…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>¿Permitir que los enlaces inicien la grabación, emitan en directo o enciendan la cámara?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Permite la extensión de cámara para que las apps de videollamada puedan elegir tu escenario como webcam.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>Permitido</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>Permitir…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>Grabar también los sonidos que suenan en el ordenador, como vídeos y avisos de apps</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Guardar también los subtítulos como .srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>Enviar también en esta escena los sonidos que suenan en el ordenador, como vídeos y avisos de apps</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Permitir siempre</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Usar siempre la interfaz oscura</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Usar siempre la interfaz clara</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ángulo</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animación</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Otro programa está enviando a la cámara virtual.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>El color que quieras detrás del escenario</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Cualquier forma</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Cualquier forma que escribas</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Cualquiera puede encontrar y ver la transmisión</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Apariencia, idioma y actualizaciones</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Área</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Pedir a Drovik que produzca el vídeo final. Antes se te pedirá confirmación</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Relación de aspecto del vídeo exportado</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>A una hora</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Encuadrar mi cara automáticamente</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Zoom automático</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>El zoom automático y el cursor siguen funcionando dentro del área recortada.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Hacer zoom automáticamente hacia donde haces clic y luego volver suavemente</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Cartela de ausencia</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Mensaje de ausencia</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Vuelvo en unos minutos</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Volver a proyectos</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Volver a todos los proyectos (Esc)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Restablecer valores por defecto</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Volver a las proporciones propias del diseño</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Volver al estilo original de los subtítulos</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Volver arriba</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Fondo</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Fondo: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Cuadro de fondo</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Píldora de fondo</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Equilibrado</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Movimiento de zoom equilibrado</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Comportamiento</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Óptima</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>Óptima sigue los bordes con más precisión, pero usa más la GPU</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Tasa de bits</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Desenfoque</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Desenfocar la habitación detrás de ti</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Desenfoca durante los zooms y desplazamientos rápidos, como una cámara real.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Borde</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Color del borde</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Abajo</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>Abajo en el centro</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>Abajo a la izquierda</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>Abajo a la derecha</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Cuadro</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Color del cuadro</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Opacidad del cuadro</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Marca</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Color de marca usado en rótulos de nombre y otras superposiciones</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brillo</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Traer adelante</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Recuperar las muletillas que se cortaron</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Recuperar los silencios que se cortaron</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Explorar todas las tomas que has grabado</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Compilado</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Incrustar los subtítulos en el vídeo</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Cable</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Las apps de llamadas dejarán de ver Quorvane Camera y su servicio no se iniciará al iniciar sesión. Puedes volver a instalarla cuando quieras.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Ritmo lo-fi tranquilo para un tutorial, sin voces</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Cámara y audio</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Cámara</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Cámara y pantalla movidas</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Cámara y micrófono</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Tamaño de la burbuja de cámara, como proporción del lado corto del encuadre</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Controles de la cámara…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Altura de la cámara</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Aspecto de la cámara</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Cámara movida</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Cámara no instalada</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Cámara: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Solo cámara</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Posición de la cámara</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>El servicio de cámara no está en marcha</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Proporción de la cámara</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Lado de la cámara</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Tamaño de la cámara</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Cámara no disponible</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Anchura de la cámara</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>No se puede conectar con Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>No se puede conectar con Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>No se puede conectar con YouTube: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Subtítulo</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Estilo de los subtítulos</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Subtítulos</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Capturar un iPhone o iPad conectado por cable USB</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Captura pantallas, ventanas y el audio del sistema.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>La captura aún no está en marcha. Comprueba el permiso de grabación de pantalla y tu fuente.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Capturar la ventana de Duplicación del iPhone. Los clics se muestran como toques</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Captura la ventana de Duplicación del iPhone. Controlas el teléfono con el ratón, así que cada clic se muestra como un toque.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Encuadre centrado</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Cambiar fondo</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Cambiar diseño</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Cambiar color de la superposición</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Cambiar escena</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Cambiar ajustes</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Cambiar escenario</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Cambiar configuración de transmisión</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Cambiar área…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Cambiar con IA…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Cambiar plataforma, clave de transmisión o cuenta</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Cambiar de escena</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Cambiar el diseño de la escena bajo el cabezal de reproducción</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Cambiar la forma del escenario a %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Cambiar los colores, el estilo y el ángulo de este degradado</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Cambiar…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Volver a comprobar</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Buscar actualizaciones…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Comprobar la clave y cargar tus cuentas de redes sociales</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Comprobar el token y conectar</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Comprueba este permiso. Quorvane te dice qué cambiar si este ordenador lo deniega</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Comprueba qué permisos tiene Quorvane en tu ordenador</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Comprobando la cámara…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">La búsqueda de actualizaciones aún no está disponible.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Elegir una cámara</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Elegir una pantalla</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Elegir una imagen para detrás del escenario</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Elegir un vídeo para reproducir en la escena</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Elegir una ventana</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Elegir una imagen, SVG o GIF animado</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Elegir imagen de fondo</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Elige formato y resolución y luego renderiza el vídeo editado a MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Elegir la plataforma, la clave de transmisión y la calidad</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Elige la región más cercana a ti y haz clic en Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Elige dónde transmitir y conecta tu cuenta o tu clave</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Croma</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Clásico: diapositivas y pantallas antiguas</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Limpiar la voz</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Limpiando la voz…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Borrar filtros</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Borrar búsqueda</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Borrar la búsqueda</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Haz clic en un bloque de la línea de tiempo para editarlo. Arrastra los bordes para cambiar su duración. Arrastra en el carril Cortes para quitar una parte.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Color del clic</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Haz clic o arrastra para mover el cabezal de reproducción</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Tamaño del clic</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Estilo del clic</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Haz clic para editar esta superposición; arrástrala para moverla.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Haz clic para editar esta escena. Arrastra sus bordes para recortarla, o mantén Alt y arrastra su borde izquierdo para mover dónde empieza. Clic derecho para cambiar el diseño</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Haz clic para editar este zoom. Arrástralo para moverlo o arrastra sus bordes para cambiar su duración</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Haz clic para editar. Arrástralo en la vista previa para moverlo.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Haz clic para corregir el texto de este subtítulo. Arrástralo para moverlo o arrastra sus bordes para cambiar su duración</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Haz clic para elegir otra cámara para “%1$@”. Cada escena puede usar una distinta</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Haz clic para elegir otra pantalla</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Haz clic para elegir otra ventana</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Haz clic para reproducir</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Clics</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Clics y movimiento</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Los clics y las teclas se observan mediante XInput 2. Usa una sesión X11 cuyo servidor lo ofrezca.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Clics, zoom automático, cursor y pulsaciones</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Cerrar la configuración e ir al estudio (Intro)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Cerrar la configuración ahora. Puedes conceder los permisos más tarde (Intro)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Cerrar teleprompter</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Cerrar el reproductor</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Cerrar sin cambios</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Cerrar sin cambiar el área (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Cerrar sin exportar (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Cerrar sin emitir en directo (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Cerrar sin publicar (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Cerrar sin guardar</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Contraer el mando</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Contraer esta sección</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Color %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Intensidad del color; 0 % es blanco y negro</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Color de los dibujos hechos con Dibujar (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Color del cuadro detrás del texto</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Color del texto de los subtítulos</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Color del resaltado de clics</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Color del puntero láser</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Color del contorno alrededor de las letras</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Color del borde alrededor de la pantalla</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Color del texto del temporizador</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Color de las palabras a medida que se pronuncian</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Colores</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>Los colores se mezclan en línea, con el ángulo que elijas</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Comando que se ejecuta al terminar</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Comando que se ejecuta al empezar a grabar o salir al aire</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Comando, p. ej., notify-send "Fuera del aire"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Comando, p. ej., notify-send "En el aire"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Completado</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>Conectar %1$@</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>Conecta primero %1$@: inicia sesión o pega una clave de transmisión</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Conectar Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Conecta Drovik para publicar o programar tus tomas en tus redes sociales</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Conecta primero una plataforma: haz clic en Transmitir para configurarla.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Conéctalo con un cable, desbloquéalo y toca Confiar.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Conecta primero tu cuenta de Drovik. Quorvane publica a través de las cuentas de redes sociales que has vinculado en Drovik.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Conecta tu cuenta de Pelmora para crear imágenes, clips de vídeo, voces en off y sonidos con sus modelos de IA.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Conecta tu cuenta de Pelmora para usar sus modelos de IA en el editor</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>Conectado como %@</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>Conectado · %lld cuenta</numerusform>
                <numerusform>Conectado · %lld cuentas</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Conectando</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Conectando con %1$@… Haz clic para cancelar (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>Conectando…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>Reanudar la grabación (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Reanudar el temporizador</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>Copia abajo la clave de transmisión principal.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Copia abajo la URL del servidor y la clave de transmisión. Cada clave sirve para un directo.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Copia abajo la URL de transmisión y la clave de transmisión. Aparecen hasta 1 hora antes de un evento programado.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Copiar la dirección</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Copia la clave de transmisión y pégala abajo.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Copia abajo la clave de transmisión. Activa “Use a persistent stream key” para reutilizarla.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Copiar las esquinas, el borde, el recorte y el color de esta escena a todas las escenas</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Esquina</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Radio de las esquinas</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Esquinas</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Esquinas, borde, recorte y color de la pantalla compartida en esta escena</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Corrección</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>No se pudo capturar el audio del sistema: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>No se pudo capturar: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>No se pudieron buscar actualizaciones</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>No se pudo conectar con el servidor gráfico.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>No se pudo crear la carpeta %@.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>No se pudo exportar el preajuste: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>No se pudo terminar la toma: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>No se pudo emitir en directo: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>No se pudo instalar el plugin</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>No se pudo cargar este proyecto</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>No se pudieron cargar tus proyectos</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>No se pudo abrir %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>No se pudo abrir el preajuste “%@”.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>No se pudo abrir “%1$@”</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>No se pudo reproducir el archivo: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>No se pudo publicar %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>No se pudo leer la respuesta de Drovik: la lista de proyectos no es un objeto.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>No se pudo leer la respuesta de Drovik: el texto no es JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>No se pudo renombrar el preajuste: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>No se pudo renombrar el proyecto: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>No se pudo guardar el preajuste: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>No se pudo guardar el proyecto: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>No se pudo empezar a grabar: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Cuenta atrás</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Contar hacia atrás desde la duración hasta cero y luego mostrar el tiempo extra</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Cuenta adelante</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Contar desde cero</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Informes de fallos</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Crea un evento en directo (o “Emitir en directo ahora”) y elige “Herramienta de streaming externa”.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Crea un vídeo en Drovik y aparecerá aquí, listo para grabar y ver.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Crear el proyecto y pasar a él. Antes se guarda el proyecto actual</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Creando la publicación…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Recortar la imagen de la cámara</translation>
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
            <translation>Tamaño del cursor</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizado</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>Personalizado (%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>RTMP personalizado</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>Color personalizado</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Forma personalizada</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>Personalizado…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Corte</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>Recortar un fondo de color liso, como una pantalla verde, para obtener los bordes más limpios</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Cortar directamente al acercar y alejar</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Recortar esto por abajo: útil para ocultar el panel</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Recortar esto por la izquierda de la pantalla capturada</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Recortar esto por la derecha de la pantalla capturada</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Recortar esto por arriba: útil para ocultar una barra superior</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Recortarte y mostrar el fondo detrás de ti</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Cortes</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Por defecto</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Proporciones por defecto</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Estilo por defecto</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Eliminar escena</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Eliminar subtítulo</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Eliminar superposición</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Eliminar esta superposición</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Eliminar esta escena</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Eliminar esta toma; va a la Papelera</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Eliminar zoom</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Describe lo que quieres</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Detectar las pausas largas y cortarlas</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnóstico</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Atenuar todo salvo alrededor del cursor (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Dirección de la mezcla: 0° de izquierda a derecha, 90° de arriba abajo</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Desconectar tu cuenta de YouTube de Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Cerrar este mensaje</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Mostrar los subtítulos sobre el vídeo en la vista previa</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Mostrar en pantalla los atajos de teclado que pulsas</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Mostrar en el escenario las teclas que pulsas</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>No permitir</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Terminar edición</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Borrador</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Borrador de vídeo</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Arrastra un rectángulo en la pantalla para elegir qué enviar</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Arrastra a lo largo de este carril para cortar una parte de la toma</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Arrastra la cámara o la pantalla en la vista previa para moverlas en esta escena. Haz doble clic en una para devolverla a su sitio.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Arrastra la cámara, la pantalla o las superposiciones en la vista previa para colocarlas. Haz doble clic en una para devolverla a su sitio.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Arrastra para elegir el área que se envía</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Arrastra para mover la cámara en esta escena. Doble clic para devolverla a su sitio.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Arrastra para mover la cámara. Doble clic para devolverla a su sitio.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Arrastra para mover la pantalla en esta escena. Doble clic para devolverla a su sitio.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Arrastra para mover la pantalla. Doble clic para devolverla a su sitio.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Arrastra para cambiar el tamaño.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Dibujar</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Dibujo y láser</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Dibujar un marco discontinuo alrededor del área en tu pantalla para saber qué ven los espectadores. Los espectadores nunca lo ven</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Dibujar un cuadro redondeado detrás del texto para que se lea sobre cualquier fondo</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Dibujar un marco de iPhone alrededor de la pantalla del teléfono</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Dibujar un contorno alrededor de las letras</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Dibujar los subtítulos de forma permanente en los fotogramas del vídeo</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Dibujarla por encima de las demás superposiciones</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Dibujarla por encima de la superposición que tiene delante</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Dibujarla por debajo de las demás superposiciones</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Dibujarla por debajo de la superposición que tiene detrás</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Dibujar en pantalla</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Dibujar en pantalla</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Dibujar en pantalla (Ctrl+Shift+D). Esc para parar, C para borrar.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Dibujar el puntero del ratón en el vídeo</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Dibujar el puntero del ratón en el escenario</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Dibujo</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Dibujar en pantalla aún no está disponible.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Dibujar en la pantalla necesita una sesión X11, y esta sesión de escritorio no lo es.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>Los dibujos desaparecen este tiempo después de hacerlos. Nunca = se quedan hasta que los borres o dejes de dibujar</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Añadir una sombra suave bajo la pantalla para que se despegue del fondo</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Clave API de Drovik (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik no encontró ese proyecto o esa escena.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Predeterminado de Drovik</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik no aceptó el material de esta escena.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik no aceptó el enlace al material.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik no aceptó tu clave API</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik dio a este proyecto o escena un identificador que esta app no puede usar.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik aún no ha terminado el vídeo final. Este es el borrador más reciente.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik todavía está produciendo este vídeo.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik está esperando más información de tu parte</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik está esperando tu grabación</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik devolvió un proyecto que esta app no puede leer.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik devolvió una lista de proyectos inesperada.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik procesará ahora este proyecto. Puede consumir tus créditos de Drovik.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Duplicar escena</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Cada toma guarda pantalla, cámara y audio en pistas separadas, para que puedas reeditarla después.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Suavidad del borde</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Editar superposición</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Editar el bloque seleccionado en la línea de tiempo</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>Editar “%1$@”…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>Elipse</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>Espacio vacío alrededor de la imagen para que las apps de videollamada no la recorten</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Espacio vacío en los bordes izquierdo y derecho</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Espacio vacío en los bordes superior e inferior</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Terminar la transmisión en directo (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>Ampliar el cursor para que los espectadores puedan seguirlo</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Borrar todo lo que has dibujado (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Ctrl+Shift+D o clic derecho para parar</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, clic derecho o Listo para detener el láser</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Todas las escenas</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Expandir el mando</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Expandir esta sección</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Explicar cómo obtiene Quorvane permiso para grabar la pantalla en este escritorio</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Exportar la configuración actual…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>Los preajustes exportados omiten todos los dispositivos, así que funcionan en cualquier ordenador. Las imágenes y vídeos de las superposiciones se enlazan por la ubicación del archivo.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Exportado: «%1$@»</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>Se exportó “%1$@”, pero está incompleto.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Rápida</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Archivos</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Relleno</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Color de relleno</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Opacidad del relleno</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Muletillas</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Filtrar proyectos por nombre</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Filtrar ventanas por app o título</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Vídeo final</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Buscar proyectos por nombre o estado</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Buscar tomas por nombre, proyecto o palabras de sus subtítulos</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Termina de iniciar sesión en Pelmora en tu navegador…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Ajustar para apps de videollamada</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Ajustar el escenario para apps de videollamada: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Corregir las palabras mostradas en esta línea de subtítulos</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Área fija</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Voltear la cámara horizontalmente, como en un espejo</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>Foco X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>Foco Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>Concentración al emitir en directo</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Seguir el cursor</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Tamaño de letra del guion en el teleprompter</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Material</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Destino del material</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Para un teleprompter con espejo semirreflectante.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Para tu cara en el escenario</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Para tu voz</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Olvidar la clave API de Drovik en este ordenador</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Olvidar el token de Pelmora en este ordenador (revócalo en Pelmora → Settings → MCP para desactivarlo en todas partes)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Marco</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Frecuencia de fotogramas</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Encuadre</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Encuadre para apps de videollamada</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Encuadre, fondo, cursor y aspecto de la cámara para toda la toma</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Delante</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Encuadre completo</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Separación</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Generar</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Generar y editar subtítulos a partir de tu voz</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Generar subtítulos</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Escribe un comando con sus argumentos, por ejemplo uno que active No molestar. Quorvane lo ejecuta directamente, sin shell; pon entre comillas dobles una palabra que contenga espacios.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Dar a todas las escenas de esta toma la misma cámara, pantalla, márgenes y posiciones que esta</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Dar un nombre nuevo a esta escena</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Dar un nombre a esta toma</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>Deslizar el cursor entre posiciones en lugar de dar saltos</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Atajos de teclado globales, Concentración y Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Emitir en directo</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Emitir en directo en %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Emitir en directo en %1$@ (Ctrl+Shift+L). Clic derecho para los ajustes de transmisión</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Salir al aire cuando una app de videollamada abra la cámara</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Buenos bordes, al ritmo de cada fotograma</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google no concedió acceso a YouTube.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google no devolvió un código de inicio de sesión.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>El servicio de inicio de sesión de Google no respondió como se esperaba. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Degradado</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Degradado %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Degradados</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Conceder acceso a %1$@. Muestra qué cambiar en este ordenador</translation>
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
            <translation>Oído</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Letras más gruesas</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Gruesa</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Altura como proporción del encuadre</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Parte de altura de la proporción, p. ej., 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Ocultar</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>Ocultar %1$@</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>Ocultar marcas de agua</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Ocultar la escritura normal; mostrar combinaciones con Ctrl, Meta y Alt, flechas e Intro.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Ocultar la ventana del teleprompter</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Ocultar el teleprompter. Los espectadores nunca lo ven de todos modos</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Ocultar esta superposición</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Una tasa de bits más alta se ve más nítida, pero necesita una conexión de subida más rápida</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Resaltado</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Resaltar clics</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Color de resaltado</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Color de resaltado de los clics izquierdos</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Color de resaltado de los clics derechos</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Mantén %1$@ y arrastra para señalar algo: la línea se desvanece sola. También funciona en otras apps.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Mantén Alt para hacer zoom donde está el cursor. Necesita permiso para observar las entradas.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Mantén estas teclas y arrastra para dibujar con el láser, en cualquier app. Suelta para parar</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Mantén estas teclas y pulsa del 1 al 9 para cambiar a esa escena, desde cualquier app, mientras grabas, transmites o presentas. Meta sola choca con los atajos de espacios de trabajo del escritorio.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Mantener zoom</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Mantener zoom en el cursor  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Posición horizontal en la que se centra el zoom fijo</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Tamaño de la burbuja de cámara sobre la pantalla</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Tamaño del texto de los subtítulos</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Cuánto puede diferir un tono del color clave y aun así eliminarse. Súbelo si la iluminación es irregular.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Cuánto amplía la pantalla el zoom automático</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Cuánto amplía la pantalla este zoom</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Velocidad de desplazamiento del guion</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Cuán gradualmente se desvanece el borde, para el pelo y el desenfoque de movimiento</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Cuán gradualmente se funde tu contorno con el fondo</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Altura de los subtítulos, medida desde la parte inferior del vídeo</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Tamaño del resaltado de los clics</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Cuánto tiempo sigue visible cada resaltado de clic</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Cuánto dura cada línea del láser antes de desvanecerse</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Duración de las transiciones de escena y de zoom</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Duración de la animación de los cambios de escena y de diseño</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Duración deseada del resultado; algunos modelos eligen su propia duración</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Duración del temporizador. Los cambios se aplican la próxima vez que lo inicies o reinicies</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Volumen de reproducción del vídeo</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Volumen de este sonido respecto a tu voz</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Cuántas imágenes por segundo envía la cámara</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Cuántos píxeles envía la cámara. Más es más nítido, y más trabajo para tu ordenador</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Cómo se resaltan los clics del ratón en el vídeo</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Cómo se resaltan los clics del ratón en el escenario</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Cuánta altura del encuadre ocupa la cámara</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Cuánta altura del encuadre ocupa la pantalla</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Cuánta anchura del encuadre ocupa la cámara</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Cuánta anchura del encuadre ocupa la pantalla</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Cuánta altura ocupa la cámara; la pantalla ocupa el resto</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Cuánta anchura ocupa la cámara; la pantalla ocupa el resto</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Redondeo de las esquinas de la pantalla</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Redondeo de las esquinas de la pantalla compartida</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Transparencia de la superposición</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Opacidad del cuadro</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Opacidad del contorno</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Intensidad del desenfoque de la habitación detrás de ti</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Cómo se resaltan los toques en un iPhone duplicado</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Cómo se resaltan los toques en el iPhone</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Cómo sigue el subtítulo a tu voz</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Cómo se ajusta el escenario al encuadre de cámara que esperan las apps de videollamada</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Cómo se escribe el tiempo</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Grosor de las letras</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Cómo permitir la grabación de pantalla</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Anchura máxima de un subtítulo antes de pasar a otra línea</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Si no se puede leer la pantalla, Quorvane necesita una sesión X11.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Imagen / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Imagen o GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Aquí llegan las imágenes, clips, voces en off y sonidos de Pelmora.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importar…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>En Live Producer, elige Software de streaming.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>En TikTok LIVE Producer, añade un título y una categoría y luego Guardar e ir al LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>En YouTube Studio, elige Crear → Emitir en directo → Emisión.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>En cualquier app de videollamada</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>En curso</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>En el editor, abre la pestaña IA: describe lo que quieres, elige un modelo (o deja que Pelmora elija) y, si quieres, parte del fotograma en el cabezal de reproducción. Las imágenes y los clips de vídeo se colocan en la escena del cabezal de reproducción; las voces en off y los sonidos empiezan en el cabezal de reproducción.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>En tu Creator Dashboard, abre Configuración → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Incluir el sonido de este ordenador</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Aumentar o suavizar el contraste de la cámara</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Margen interior</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>Instalar cámara</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Instala OpenDeck, que ejecuta plugins de Stream Deck en Linux, ábrelo una vez y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Instalar el plugin de Stream Deck</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Instalar el plugin de Quorvane en la app Stream Deck</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Instala la app Stream Deck de Elgato y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Instala la extensión de cámara y ajusta cómo ven tu escenario las apps de llamadas</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Instalar la extensión de cámara. Quorvane te dirá qué necesita este ordenador para ello</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Instalando la cámara…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">Aquí no se puede instalar el plugin.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Instalar…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Empieza en el cabezal de reproducción y suena con tu voz.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>Se coloca en la escena del cabezal de reproducción. Arrástralo entre las superposiciones de la vista previa para moverlo, o divide la escena para mostrarlo menos tiempo.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Unir esta escena con la anterior</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Volver al principio del guion</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaoke</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Mantener la actual</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Mantenerla encima de todas las escenas, como una marca de agua</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Mantenerla solo en la escena del escenario</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Deja esa pestaña abierta y pulsa allí Emitir en directo cuando Quorvane esté transmitiendo.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Mantener el área con una forma fija. “Igual que el escenario” llena el escenario sin bandas</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Mantener el escenario ampliado sobre el cursor hasta que lo desactives (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Guardar este degradado en tu lista y usarlo detrás del escenario</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Te mantiene centrado y a buen tamaño mientras te mueves.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Color clave</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Teclas que se mantienen con un número para cambiar de escena</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Pulsaciones</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Idioma hablado en la toma, usado para el reconocimiento de voz</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Webcam del portátil</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>Láser</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>Puntero láser</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>El láser se desvanece</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Tecla del láser</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Puntero láser: arrastra para dibujar líneas brillantes que se desvanecen. Esc para parar</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Puntero láser: arrastra para dibujar líneas brillantes que se desvanecen. O mantén %@ y arrastra, cuando quieras</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>El último resultado costó </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Diseño</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Diseño, posiciones, fondo y movimiento de la escena en el escenario</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>El diseño, la pantalla, la cámara y el audio de cada escena están en las pestañas de la derecha.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Más información</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Déjalo vacío para volver a su número.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Izquierda</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Clic izquierdo</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Izquierda/derecha</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Duración</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Objetivo y zoom</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Permitir que Quorvane vea las pulsaciones y la tecla Alt</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Permitir que los enlaces graben, emitan en directo y enciendan la cámara sin preguntar</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Permite que el zoom automático reaccione al escribir y al zoom manteniendo Alt.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Nivel</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>Biblioteca</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>Aclarar u oscurecer la pantalla compartida</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>Lo más ligero para el ordenador; bordes más toscos</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Grosor de línea</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>Lineal</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>En directo</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Nivel de entrada actual del micrófono. Elige otro micrófono en los ajustes de Audio del inspector</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>La transmisión en directo aún no está activada en este canal de YouTube. Actívala en YouTube Studio (puede tardar 24 horas).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>En directo con Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Cargar</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Cargar preajuste</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Cargar un archivo .qvPreset. Antes se guarda automáticamente tu configuración actual.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Cargar la cámara virtual e iniciar su servicio; el escritorio te pide la contraseña una vez</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Volver a cargar tus cuentas desde Drovik</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Volver a cargar desde Drovik tus cuentas de redes sociales conectadas</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>¿Cargar “%@”?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Cargando proyectos</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Cargando proyectos…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Proyecto local: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Los logos y marcas de agua ahora son superposiciones, así que puedes arrastrarlos a cualquier sitio y usar archivos SVG o GIF.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Más largos primero</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Aspecto</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Volver a buscar cámaras recién conectadas</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Volver a buscar la cámara virtual</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Bucle</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Animación en bucle</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Volumen de los sonidos del ordenador en la exportación</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Volumen de tu voz en la exportación</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · guardado en %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Creado para esta toma</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Hacer una copia de esta superposición</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Hacer una copia de esta escena</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Hacer los colores más vivos o más apagados</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Crear imágenes, clips de vídeo, voces en off y sonidos con tu cuenta de Pelmora</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Forma: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Créalo con Pelmora; usa tus créditos de Pelmora</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Burbuja de cámara: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Forma de la burbuja de cámara: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Hacer circular la burbuja de la cámara</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Hacer circular la burbuja de la cámara en esta escena</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Hacer la burbuja de la cámara un cuadrado redondeado</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Hacer la burbuja de la cámara un cuadrado redondeado en esta escena</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Hacer cuadrada la burbuja de la cámara</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Hacer cuadrada la burbuja de la cámara en esta escena</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Hacer la imagen de la cámara más clara o más oscura</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Crear con Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Crea tu propio degradado</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Gestionar preajustes…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Margen</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Igual que el escenario</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Seguir la apariencia clara u oscura del escritorio</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Yo y el público</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Media</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom y Teams suelen recortar tu cámara para llenar sus mosaicos. Mantén la imagen en un centro seguro 4:3 o añade márgenes (juntos, o izquierda/derecha y arriba/abajo por separado) para que no se corte nada importante. Los espectadores ven un desenfoque suave donde caería el recorte.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Temporizador de reunión</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Combinar con la anterior</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Malla</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Micrófono</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Nivel del micrófono</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Micrófono silenciado</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Micrófono usado en esta escena. Cada escena puede usar uno distinto</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Zoom mín.</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Solo minutos</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Espejo</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Texto en espejo</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Duplicación</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>Modelo</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>Mono</translation>
        </message>
        <message>
            <source>More</source>
            <translation>Más</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Más acciones para esta toma</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Más opciones en Ajustes</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Más o menos diferencia entre claros y oscuros</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Movimiento</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Desenfoque de movimiento</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Mover superposición</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Mover escena</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Pasa el puntero por encima para previsualizar la toma; haz clic para reproducirla</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Mover en el escenario</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Mover la vista ampliada a la izquierda o a la derecha</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Mover la vista ampliada arriba o abajo</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Subir esta escena en la lista</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Bajar esta escena en la lista</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>¿Mover esta toma a la Papelera?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Mover a la Papelera</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Mover a la Papelera…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Mover al cabezal de reproducción</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>Música</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>Silenciar</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>Silenciar el micrófono en esta escena</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Silenciado en esta escena</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Rótulo de nombre</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Rótulo de nombre, teleprompter y temporizador de reunión</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Nombre de un nuevo preajuste con tus escenas y ajustes actuales</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Nombres y términos que el reconocedor debe esperar, como marcas o personas. Se aplica a las transcripciones nuevas: vuelve a generar los subtítulos para actualizar los existentes.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Necesita acceso a LIVE con clave de transmisión (normalmente más de 1000 seguidores; no en todas las regiones).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Nuevo proyecto</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Nuevo proyecto…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Nueva escena</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Nuevo degradado</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Nuevo nombre para la escena</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Nueva escena</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Nueva escena, que empieza como copia de la que está en el escenario</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Más recientes primero</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Novedades</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Novedades del equipo de Quorvane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Próximo hueco libre</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Escena siguiente (flecha derecha)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Próximos pasos</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Siguiente: toma %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Aún no hay proyectos de Reelyard</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>No se encontraron cuentas. Conecta cuentas de redes sociales en Drovik y luego actualiza.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Aún no se ha elegido ningún área</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>No se encontró ninguna cámara</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>No se encontró ninguna cámara.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>No se encontraron cámaras. Conecta una y luego actualiza.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>No se encontraron pantallas. Comprueba el permiso de grabación de pantalla.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Ningún archivo</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>No se puede enviar ningún iPhone ni iPad desde este ordenador: no tiene Duplicación del iPhone y no encuentra ningún teléfono por cable. Elige Pantalla, Ventana o Área para enviar una pantalla.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>No se puede enviar ningún iPhone ni iPad desde este ordenador: no tiene Duplicación del iPhone y no encuentra ningún teléfono por cable. La pantalla que elegiste antes se sigue enviando.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Ningún micrófono</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>No se encontró ningún micrófono</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>No se encontró ningún micrófono.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>No se puede decodificar ninguna imagen del archivo.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Aún no hay preajustes. Pon nombre arriba a tu configuración actual y guárdala.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Aún sin vista previa</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Ningún programa de este ordenador puede abrirlo. Instala xdg-utils (y un gestor de archivos o un navegador web) y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>No se encontraron proyectos.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Aún no hay preajustes guardados: guarda primero uno desde la lista de escenas.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Ningún servidor de sonido acepta a Quorvane. Inicia PulseAudio o PipeWire (systemctl --user start pipewire-pulse) y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Aún no hay tomas ni exportaciones en el proyecto vinculado.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Aún no hay tomas ni exportaciones en el proyecto local de este proyecto.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Aún no hay tomas</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Aún no se ha renderizado ningún vídeo.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>No se abrió ningún navegador web en este ordenador. Copia esta dirección en un navegador para iniciar sesión:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>No se encontraron ventanas.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Ninguna ventana coincide con “%1$@”.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>No se encontró nada</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Aún no conectado</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>No hay suficientes créditos de Drovik para iniciar la postproducción.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Sin iniciar sesión</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nada</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Sin coincidencias</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>Aún no hay nada en esta escena. Añade arriba texto, una forma, una imagen, un GIF o un vídeo.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>EN EL AIRE</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Más antiguos primero</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>En X11 cualquier programa puede grabar la pantalla; no hay ningún permiso que conceder. Si la captura no empieza, comprueba que Quorvane se ejecuta en el escritorio que presentas.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>En el aire</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>En instagram.com, haz clic en Crear → En directo (necesita una cuenta profesional).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Se activa cuando eliges «Permitir siempre» para un enlace. Desactívalo para que se te vuelva a preguntar.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Activado: se queda encima de todas las escenas, como una marca de agua. Desactivado: pertenece solo a esta escena.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Un escenario. Cualquier combinación, a la vez.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Solo una sombra suave bajo el texto</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Solo yo</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>Solo yo deja el temporizador fuera de grabaciones y transmisiones. Yo y el público lo dibuja en el escenario</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Solo en esta escena</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Solo pueden verla las personas que tengan el enlace</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Solo se puede transmitir a direcciones de servidor rtmp:// y rtmps://.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Solo se pueden abrir direcciones web (http o https).</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Solo tú puedes ver la transmisión</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidad</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>Abrir %1$@ en el editor</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>Abrir %1$@ en el navegador para copiar la URL y la clave de transmisión</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Abrir Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Abrir ajustes de Drovik</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Abrir Drovik para crear una clave API</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Abrir Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>Abrir LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Abrir Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Abrir Pelmora para crear un token</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Abrir proyecto</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Abrir proyecto…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Abrir recientes</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Abrir carpeta de grabaciones</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Abrir Reelyard en el navegador</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Abrir Reelyard en el navegador</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Abrir Reelyard en el sitio web de Drovik</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Abrir Ajustes (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Abrir ajustes de Redes sociales…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>Abrir TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Abrir el panel de Twitch</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>Abrir YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Abrir un proyecto de Quorvane para este proyecto de Drovik, cargar el guion e ir al Estudio</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>Abrir Duplicación del iPhone</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Abrir en el navegador</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Abrir en el reproductor predeterminado</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Abrir en Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Abrir la página del directo</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Abrir carpeta de grabaciones</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Abrir el sitio web de Drovik</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Abrir la carpeta de registros de fallos y diagnóstico</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Abrir la carpeta de grabaciones en el gestor de archivos</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Abrir el archivo de vídeo en tu navegador web</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Abrir este proyecto</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Abrir este proyecto en el sitio web de Drovik en %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Abrir el proyecto local de este proyecto, poner su guion en el teleprompter e ir al estudio</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Abrir esta toma en el editor</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Abrir esta toma en el editor para recortarla, hacer zoom y subtitularla</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Abrir tu transmisión en directo en el navegador</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>Abriendo %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Abre %@ en tu navegador</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Abre Pelmora en tu navegador para iniciar sesión y autorizar a Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Abre los ajustes de tokens de Pelmora en tu navegador</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Abre el proyecto</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Opcional: clics, pulsaciones, zoom con Alt, Esc al dibujar</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>O activa lo que quieras con enlaces como quorvane://record, /scene/2, /draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Orden de las tomas</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>Original</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>Contorno</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>Contorno alrededor de la pantalla; 0 = ninguno</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Color del contorno</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Grosor del contorno</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Resolución de salida. 4K tarda más y genera archivos más grandes</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Salidas</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Texto de la superposición</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Superposiciones</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>EN PAUSA</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Márgenes</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Pegar una clave de transmisión de YouTube Studio en lugar de iniciar sesión</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Pega un token que hayas creado en Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Pegar de %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Pegar del portapapeles. Las URL van a URL de transmisión; lo demás, a la clave</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Pega la clave API de Drovik → Account → API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Pega la URL del servidor y la clave de transmisión de tu plataforma o servidor multimedia.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Pega el token de Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausa</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Pausar grabación</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Pausar la reproducción (Espacio)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Pausar la grabación sin terminar la toma (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Pausar el guion (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Pausar el temporizador</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>En pausa</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Token de Pelmora (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Lápiz</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>El lápiz se desvanece</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Indicador de rendimiento</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Indicador de rendimiento</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Permisos</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Marco de teléfono</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Elige un logo o una imagen (PNG, SVG…) que se quede encima de todas las escenas durante toda la grabación o transmisión.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Elige un logo que se quede encima de todas las escenas. Edítalo en la pestaña Superposiciones.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Elige una plataforma</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Elige una plataforma y ajusta la calidad de la transmisión</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Elige primero un proyecto</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Elige primero una toma o una exportación</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Elige una toma para editar</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Tomar de la cámara</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Elígela una vez. Lo que haya en tu escenario (pantalla, cámara, zooms, cambios de escena) es lo que ve la llamada, sin compartir pantalla.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Forma de la imagen</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Volver a colocarlo en la toma, en el cabezal de reproducción</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Colocar, cambiar o eliminar este resultado</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Liso #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Color liso</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproducir</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Reproducir (Espacio)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Reproducir / pausa  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Reproducir un archivo de vídeo (MOV, MP4…) dentro de esta escena. Se reproduce mientras la escena está en el escenario.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Reproducir desde el principio</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Reproducir en la llamada</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Reproducir o pausar (Espacio)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>Reproducir el GIF una y otra vez; desactivado, se detiene en el último fotograma</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Reproducir la toma editada (Espacio)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Reproducir esta toma a través de la cámara virtual, como si estuvieras en directo</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>Reproduciendo %1$@ en la llamada</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Reproducir la edición necesita el reproductor del editor, que esta versión aún no tiene; mueve el cabezal de reproducción para ver un fotograma</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Reproduce la toma original a través de la cámara virtual</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Plugin</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Puntero</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posición</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Publicar a las</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Publicar ahora</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Publicar ahora…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Publicar en %1$@ en %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>¿Publicar ahora en %lld cuenta?</numerusform>
                <numerusform>¿Publicar ahora en %lld cuentas?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Publicar en redes sociales…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Publicar en redes sociales</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Publicación</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Publicar…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Presentador</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Preajuste</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nombre del preajuste</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Preajustes</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Preajustes y diagnóstico</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Preajustes (*.qvPreset);;Todos los archivos (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Preajustes: guarda todas tus escenas y ajustes, o carga un conjunto guardado</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>Las vistas previas son imágenes fijas tomadas al abrir esta lista.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Escena anterior (flecha izquierda)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>Privado</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programa</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>Vista previa del programa</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Proyecto</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Nombre del proyecto</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Proyecto “</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Proyecto “%1$@”: sus escenas, ajustes y tomas. Los cambios se guardan solos.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Proyecto: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Proyectos</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>Prompter</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>Publicar en la fecha y hora que elijas</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Publicar ya en las cuentas elegidas</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Pulso</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Ponerlo en el próximo hueco libre de cada cuenta configurado en Drovik</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>Ponerlo en el centro del encuadre</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Devolver la cámara y la pantalla a donde las coloca el diseño</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Devolver la cámara y la pantalla a donde las coloca el diseño en esta escena</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Poner la narración de cada escena en el teleprompter</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Poner el texto sobre un cuadro</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Poner el temporizador sobre un fondo oscuro redondeado para que se lea bien</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Poner el guion de este proyecto en el teleprompter</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Ponte en el escenario, con un audio limpio.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Calidad</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>En cola</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Movimiento de zoom rápido y contundente</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Salir de Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Salir de Quorvane. La configuración seguirá donde la dejaste la próxima vez (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>¿Salir de Quorvane?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Salir y volver a abrir Quorvane en el nuevo idioma</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Cierra y vuelve a abrir la app Stream Deck. Encontrarás las acciones de Quorvane en su lista.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ está disponible</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Cámara Quorvane</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>No se pudo volver a iniciar Quorvane. Ciérralo y ábrelo tú.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane crea la emisión y sale en directo en cuanto llega vídeo. Termina cuando paras.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>Quorvane se cerró inesperadamente la última vez que se ejecutó. Se guardó un registro del fallo en %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>Quorvane sigue el idioma del sistema salvo que elijas uno aquí. El cambio se aplica al volver a abrir la app.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane está actualizado</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane solo los usa mientras está abierto. Nada sale de este ordenador salvo que transmitas.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane lee la pantalla a través de X11. Cierra la sesión y elige una sesión X11 (Xorg) en la pantalla de inicio de sesión.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane se inició con los ajustes por defecto: %@ no es un archivo de ajustes. Se ha dejado como estaba y los cambios que hagas ahora no se conservarán.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane se detuvo mientras grababa %@. La toma se ha recuperado hasta donde se había escrito y aparece con las tomas del proyecto.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane usa Drovik para publicar en las cuentas de redes sociales que hayas conectado allí (YouTube, Instagram, TikTok, LinkedIn, X y más). Crea una clave API en Drovik, en Account → API Keys. La clave se guarda en tu llavero.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane usa los modelos de IA de tu cuenta de Pelmora para crear imágenes, clips de vídeo, voces en off y sonidos para tus tomas. Las generaciones gastan tus créditos de Pelmora. Al iniciar sesión se crea un token para Quorvane que puedes ver y revocar en Pelmora → Settings → MCP; se guarda en tu llavero.</translation>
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
            <translation>Súbelo si partes de la habitación (el reposacabezas de una silla, una lámpara) se quedan en la imagen contigo</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Proporciones entre 1:4 y 4:1. El lado corto mantiene tu ajuste de 1080p o 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Tomar el color del fondo de las esquinas superiores de la imagen de la cámara</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recomendado</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>Recomendado sigue los límites publicados por cada plataforma.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Vuelve a conectar esta cuenta en Drovik para publicar en ella</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Grabar</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Grabar / detener</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Graba primero una toma en el Estudio.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Grabar para este proyecto</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Graba para este proyecto para vincular un proyecto de Quorvane. Sus tomas y exportaciones aparecerán aquí.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Graba para este proyecto para ver aquí sus tomas.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>Grabar en 1080p: gran calidad, archivos más pequeños</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>Grabar en 4K: lo más nítido, pero archivos más grandes y más trabajo para tu ordenador</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Grabar audio del sistema</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Grabación</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>La grabación ya funciona. La cámara virtual necesita el paso 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>Las grabaciones se guardan en %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Rehacer la última edición deshecha (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Actualizar cuentas</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Actualizar fuentes</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Regenerar subtítulos</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Regenera los subtítulos para sincronizar la animación con cada palabra; hasta entonces, las palabras avanzan a ritmo uniforme.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Volver a cargar tus proyectos de Reelyard desde Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Mando</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Quitar cámara</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Quitar superposición</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Quitar todos los márgenes</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Quitar muletillas</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Quitar silencios</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Quitar silencios y muletillas, y equilibrar el audio</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Quitar sonido</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>¿Quitar la cámara virtual?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Quitar esta línea de subtítulos (Retroceso)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Quitar este corte para que la parte vuelva a reproducirse</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Quitar esta superposición</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Quitar esta sustitución</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Quitar este término</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Quitar este bloque de zoom (Retroceso)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renombrar</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Renombrar proyecto</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Renombrar escena</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Renombrar preajuste</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Renombrar escena</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Renombrar toma</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Renombrar el proyecto y su carpeta de tomas</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Renombrar, actualizar, mostrar o eliminar este preajuste</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renombrar…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>Renderizar el MP4 en la carpeta Exports del proyecto (Intro)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>El renderizado necesita el exportador del editor, que esta versión aún no tiene</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Volver a abrir ahora</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Vuelve a abrir Quorvane para cambiar el idioma.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Sustituir</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>¿Sustituir el guion del teleprompter?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">¿Sustituir el texto del teleprompter?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Sustituir tus escenas y tu aspecto por este preajuste (antes se guarda automáticamente tu configuración actual)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Sustituciones</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Sustituir…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Restablecer posiciones de cámara y pantalla</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Restablecer posiciones</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Cambiar tamaño de la superposición</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolución</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Resolución, fotogramas por segundo, audio y dónde se guardan las tomas</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Volver a empezar el vídeo desde el principio</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Restaurar esta parte</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Reanudar</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Reanudar grabación</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Volver a tomar las vistas previas y buscar nuevas pantallas, ventanas y dispositivos</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Mostrar la toma guardada en el gestor de archivos</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Mostrar el archivo de vídeo en el gestor de archivos</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Derecha</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Clic derecho</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Anillo</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotación</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Redondeado</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Redondeo de las esquinas del cuadro</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Redondeo de las esquinas del panel de cámara</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Redondeo de las esquinas de la cámara</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Redondeo de las esquinas</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Filtro de retumbe, realce de presencia, puerta de ruido y compresión suave.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En ejecución</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S divide · Z añade un zoom · Retroceso elimina · Espacio reproduce</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>TRANSMITIENDO</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Centro seguro (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Igual que este ordenador</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Mismo micrófono, silencio y sonido del ordenador en todas las escenas (cada una mantiene su pantalla y su cámara)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Igual en todos los bordes</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Sin serifa</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturación</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Guardar proyecto</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Guardar proyecto como</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Guardar proyecto como…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Guardar escenas como preajuste…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Guardar todas las escenas y el aspecto en un archivo .qvPreset que puedes compartir o guardar como copia</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Guardar todas tus escenas y ajustes como un preajuste con este nombre</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Guardar y usar</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Guardar como borrador</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Guardar actual</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Guardar borrador</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Guardar preajuste</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Guardar el proyecto actual y abrir “%1”</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Guardar estas escenas y ajustes como un proyecto nuevo y pasar a él</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Guarda, carga y comparte preajustes de tus escenas; color de marca y diagnóstico</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Guardada: %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Guardado como borrador en Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Guardado en tu llavero: la próxima vez bastará un clic.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Preajustes guardados</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Guardado en</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Guarda cada escena con su diseño, superposiciones, pantalla y cámara, y además los ajustes de aspecto.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Guardando</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Guardando la toma…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Guardando la última toma…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Guardando la toma…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Escena</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Escena %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Escena %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Teclas de escena</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Diseño de la escena</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>Los cambios de escena y de diseño se animan durante este tiempo.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Los cambios de escena, movimientos, zooms y clics se guardan con cada toma</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Los cambios de escena, zooms y clics de la toma en directo se convierten en bloques editables.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Escenas</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Escenas 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Escenas: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Programar</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>¿Programar para %1$@?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>¿Programar en el siguiente hueco libre de cada cuenta?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Programado para %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Programado en el siguiente hueco libre.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Programar…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Pantalla</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Pantalla + cámara</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Grabación de pantalla</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>La captura de pantalla necesita una sesión X11. Las sesiones Wayland aún no son compatibles: inicia sesión con una sesión X11 y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Captura de pantalla detenida: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Altura de la pantalla</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Pantalla movida</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Solo pantalla</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Grabación de pantalla</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Anchura de la pantalla</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Desplazar</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Buscar proyectos</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Buscar tomas y lo que se dijo</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Buscar ventanas</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Segunda línea</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Clave secreta de %1$@. Se guarda en tu llavero. No la compartas nunca</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Ver si hay una versión más reciente de Quorvane</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Ver la publicación en Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Seleccionar área…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Seleccionar la pantalla entera</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Seleccionado: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Selección</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Seminegrita</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Enviar atrás</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Enviar guion al teleprompter</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Enviar una pantalla entera</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Enviar toda la pantalla %1$@</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Enviar la pantalla de un iPhone o iPad</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Enviar una ventana de app, se mueva donde se mueva</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Enviar solo una parte de una pantalla que dibujas</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Enviar solo esta área (Intro)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Enviar solo esta ventana: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Enviar el escenario a Zoom, Meet, Teams y otras apps de videollamada como webcam (Ctrl+Shift+V). Clic derecho para el encuadre</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Enviar el escenario a las apps de videollamada como webcam (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Enviar esta misma pantalla en todas las escenas (cada una mantiene su cámara)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Enviar a</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Enviar a Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Enviar a Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Enviando a Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Enviando…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>Enviado a %lld cuenta.</numerusform>
                <numerusform>Enviado a %lld cuentas.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Enviado a Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Separa con comas o espacios; el # es opcional</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Con serifa</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Dirección del servidor de %1$@; suele empezar por rtmp:// o rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Configurar una plataforma y emitir en directo (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Configura una vez. Graba y presenta desde el mismo escenario.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Configurar escenas, grabar y emitir en directo</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Configuración · %1$@ de 3 hechos</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Configurar…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">Los ajustes aún no están disponibles.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Ajustes → IA (Pelmora), donde también puedes pegar un token</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Ajustes…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Forma</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Desplazar el encuadre de la cámara a la izquierda o a la derecha</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Desplazar el encuadre de la cámara arriba o abajo</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Llevar la imagen hacia un naranja cálido o un azul frío</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Atajos y automatización</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Solo atajos</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>Mostrar</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>Mostrar %1$@</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>Mostrar carpeta de diagnóstico</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Mostrar carpeta de preajustes</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Mostrar marcas de agua</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Mostrar un mando flotante para escenas y grabación. Los espectadores nunca lo ven</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Mostrar un pulso visible allí donde hiciste clic</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Mostrar todo: %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Mostrar subtítulos en el vídeo</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>Mostrar cursor</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>Mostrar menos: %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>Mostrar carpeta</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Mostrar la frecuencia de fotogramas y los tiempos sobre la vista previa. Nunca se graba</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Mostrar en la escena Solo cámara</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Mostrar en el gestor de archivos</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Mostrar en la carpeta</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Mostrar pulsaciones</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Mostrar menos</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Mostrar más</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Mostrar en todas las escenas</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Mostrar en todas las escenas</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Mostrar u ocultar superposición</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Mostrar u ocultar las marcas de agua y superposiciones que están en todas las escenas</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Mostrar contorno en pantalla</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Mostrar los proyectos con un estado</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Mostrar el diseño %1$@ en esta parte de la toma</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Forma de la burbuja de cámara: %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Mostrar la burbuja de la cámara como círculo</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Mostrar la burbuja de la cámara como cuadrado redondeado</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Mostrar la burbuja de la cámara como cuadrado</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Mostrar la cámara tal cual</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Mostrar los subtítulos en mayúsculas</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Mostrar la película exportada en el gestor de archivos</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Mostrar el mando completo con vistas previas de las escenas</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Mostrar el nombre y el cargo de la pestaña Presentador</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Mostrar el rótulo de nombre cuando el diseño Solo cámara está en el escenario</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Mostrar el mando mientras estás en el aire</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Mostrar el guion en una ventana flotante bajo la cámara. El público nunca la ve</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Mostrar las tomas de un proyecto</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Mostrar esta superposición</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Mostrar abajo tu nombre y cargo (definidos en la pestaña Presentador)</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Aparece como cámara en cualquier app de videollamada</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Reducir la cámara dentro del encuadre para que se vea el fondo alrededor</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Reducir la cámara dentro del encuadre para que se vea el fondo alrededor; luego puedes arrastrarla</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Reducir el mando a una píldora compacta</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Lado a lado</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Margen lateral</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Inicia sesión una vez y Quorvane prepara cada emisión por ti: sin claves que copiar.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Inicia sesión una vez y olvídate de copiar claves en cada transmisión</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Inicia sesión en tu navegador para que Quorvane pueda crear emisiones por ti</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Inicia sesión primero en YouTube.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Iniciar sesión con Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Iniciar sesión con YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Iniciar sesión con YouTube en su lugar</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>El inicio de sesión no terminó</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>Se agotó el tiempo de inicio de sesión.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>Se canceló el inicio de sesión.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>Se interrumpió el inicio de sesión. Inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Sesión iniciada</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Sesión iniciada como %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Silencio</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Silenciar el sonido del vídeo</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Silenciar tu voz mientras esta escena está activa: útil para una cartela de ausencia. Las grabaciones mantienen una pista en silencio</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Tamaño de las letras. También puedes arrastrar el tirador de la esquina en la vista previa.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Tamaño del temporizador en el escenario</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Omitir por ahora</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Zoom lento hacia el producto sobre un escritorio, luz suave</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Movimiento de zoom lento y relajado</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeño</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Movimiento suave</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Ajustar la burbuja de cámara a una esquina (descarta la posición arrastrada)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Ajustar la burbuja de cámara a la esquina %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Ágil</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Publicación en redes sociales</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Suavizar el fondo para que el escenario destaque. Funciona con fondos de pantalla, imágenes y degradados</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Ordenar</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Sonido</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Fuente</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Espacio por encima y por debajo de la pantalla</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Espacio por encima y por debajo de la pantalla compartida</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Espacio alrededor de la pantalla</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Espacio entre la pantalla y la cámara</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Espacio a izquierda y derecha de la pantalla</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Espacio a izquierda y derecha de la pantalla compartida</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>El reconocimiento de voz se ejecuta en este ordenador. Detecta “eh”, “em”, “é”, “ãh” cuando el reconocedor los oye.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidad</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Eliminación de reflejos</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Dividir</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Dividir aquí</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Dividir escena</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Dividir la escena en el cabezal de reproducción (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Dividir esta escena en el cabezal de reproducción (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Foco</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Cuadrado</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Cuadrado: feeds</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Escenario</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Forma del escenario: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Iniciar postproducción</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Empezar a grabar</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Empezar a transmitir</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Iniciar temporizador</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Volver a empezar desde la duración fijada arriba</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Partir de</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Iniciar o pausar el desplazamiento del guion (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Iniciar o detener el temporizador</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Volver a empezar cuando termine el vídeo</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>¿Iniciar la postproducción?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Empezar a grabar</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Empezar a grabar el escenario (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Empezar a grabar el escenario en una toma nueva (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Iniciar el desplazamiento del guion (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Empezar a transmitir</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Transmitir ahora el escenario a %1$@ (Intro)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Iniciar el temporizador y mostrarlo en un panel flotante</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Empezar este sonido donde está el cabezal de reproducción</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Empezar con</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Empieza en %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">Estado: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Dejar de dibujar</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Detener el puntero láser</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Detener grabación</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Detener transmisión</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Detener temporizador</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Detener y guardar la toma (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Detener la reproducción en la llamada</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Dejar de dibujar y quitar los trazos (Esc o Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Dejar de reproducir la toma en la llamada</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Dejar de reproducir la toma en la llamada y volver al escenario en directo</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Detener la grabación</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Detener la grabación y guardar la toma (Ctrl+Shift+R). Clic derecho para pausar (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Detén la grabación para cambiar el formato.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Detén la grabación para cambiar la forma del escenario</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Detén primero la grabación, la transmisión y la cámara virtual</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Detén primero la grabación, la transmisión y la cámara virtual.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Detén la grabación, la transmisión y la cámara virtual para cambiar de proyecto.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Detén primero la grabación, la transmisión o la cámara virtual</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Dejar de enviar el escenario a las apps de videollamada (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Detener la transmisión</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Detener la exportación; la película sin terminar se elimina</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Detener el puntero láser (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Detener la toma y volver al escenario en directo</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Detener el temporizador y cerrar su panel</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Detener el temporizador y cerrar este panel</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Detener el servicio de la cámara virtual para que las apps de llamadas dejen de verla</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Detener este trabajo; la toma queda como estaba</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Dejar de esperar al navegador</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>Transmitir</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck no está instalado</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Plugin de Stream Deck instalado</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>URL de transmisión</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Clave de transmisión</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Ajustes de transmisión…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>Transmitir a %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>Transmitir a %1$@. Ya conectado</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Transmisión</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Intensidad</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Los trazos se desvanecen solos · Esc para parar</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Estudio</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Invertir el orden de los colores</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Cambiar de escena</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Cambia de escena desde cualquier app, incluso mientras grabas o en directo: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Cambiar el escenario a %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Cambiar esta escena al diseño Pantalla + cámara</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Cambiar a %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Cambiar a %@ (%@%lld). Doble clic para renombrar, clic derecho para más</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Cambiar a %@. Doble clic para renombrar, clic derecho para más</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Cambio de escena</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Audio del sistema</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>Sistema sigue el ajuste claro u oscuro de tu escritorio. El cambio se aplica al instante, en todas las ventanas.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>Toma</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>Toma %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>Toma %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>Toma 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>Tomar vistas previas nuevas de todas las cámaras</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Quitar un minuto</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Quitar este sonido del vídeo (el archivo se queda en Generated)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Tomas</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Las tomas se guardan en una carpeta con este nombre en %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Las tomas se guardan en una carpeta con este nombre en Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Elimina el color del fondo que se refleja en tu piel, tu pelo y tu ropa</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Vertical: publicaciones en el feed de Instagram y LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Enseña tus nombres a los subtítulos y corrige las palabras que fallan</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Teleprompter</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Teleprompter (Ctrl+Shift+T reproduce y pausa)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Teleprompter: reproducir/pausa</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Guion del teleprompter</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Término</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Color del texto</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Texto que se muestra en la escena de ausencia mientras no estás</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Tamaño del texto</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Texto, formas, imágenes, GIF, vídeos y marcas de agua encima de tus escenas</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>El codificador AAC no está disponible.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>El espacio de trabajo de Drovik en el que Quorvane publica y crea vídeos</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>El espacio de trabajo de Drovik que elegiste ya no está disponible. Se usa el predeterminado de Drovik.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>El codificador H.264 no está disponible.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>El servicio de cámara de Quorvane no se está ejecutando. Elige «Instalar cámara» en «Cámara virtual», en la pestaña «Cámara y audio» del inspector, para iniciarlo y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>No se pudo guardar en el llavero el inicio de sesión de YouTube.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>La cartela de ausencia no tiene cámara ni pantalla que colocar.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>La línea grande de la cartela de ausencia</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>El título de la emisión que los espectadores ven en YouTube</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>La cámara te sigue con su objetivo más gran angular. Desactívalo para elegir tú el objetivo y el zoom</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>La película de la cámara «%1$@» termina antes de tiempo, en %2$@ de la toma: la exportación no muestra imagen de cámara después. Puede que el archivo esté cortado o dañado.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>Se cerró la ventana capturada.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>La voz limpia de esta toma estaba dañada y no se pudo volver a crear. Desactiva “Limpiar la voz” para reproducir la voz tal como se grabó.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>El color del fondo que se elimina</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>Se perdió la conexión con el servidor: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>No se pudieron leer ni apartar las ediciones de %1$@ (%2$@), así que sus cambios no se guardarán. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>No se pudieron leer las ediciones de %1$@, así que se abrió tal como se grabó; se guardaron como «%2$@». %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>El registro de eventos de %1$@ está dañado, así que falta lo que registró (escenas, zooms, el puntero); no se guarda nada hasta que edites. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>El archivo no se puede abrir como película.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>El primer color brilla desde el centro hacia el último</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>No se puede crear la carpeta %@.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>No se pudo crear la carpeta.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>El fotograma en el cabezal de reproducción</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>La parte resaltada es lo que envía esta escena</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>El idioma de los menús y controles de Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>Lo mínimo que el encuadre automático recortará sobre tu cara</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>Los bordes más detallados; pueden arrastrarse un poco cuando te mueves rápido</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>El preajuste con el que empieza el proyecto nuevo</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>El proyecto no puede hacer eso en su estado actual.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>Al proyecto no le quedan números de toma.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>Las proporciones de la imagen que envía la cámara. En un iPhone, 4:3 muestra más por arriba y por abajo que 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>La grabación, sus ediciones y sus subtítulos van a la Papelera. Puedes recuperarlos desde allí. Los vídeos que exportaste se quedan donde están.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>No se pudo escribir la solicitud a YouTube.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>La película de la pantalla «%1$@» termina antes de tiempo, en %2$@ de la toma: la exportación no muestra imagen de pantalla después. Puede que el archivo esté cortado o dañado.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>El servidor no respondió a tiempo.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>El servidor dejó de aceptar la transmisión.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>No se pudieron codificar los ajustes.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>La ventana de ajustes no está disponible aquí.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>La línea más pequeña bajo el mensaje. Déjala como está para mostrar tu nombre y cargo.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>No se pudo preparar la transmisión.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>La transmisión termina.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>No se pudo guardar la clave de transmisión en tu llavero. Pégala en Clave de transmisión.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>La toma que se está grabando se detiene y se guarda primero.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>La toma aún se está grabando.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>La toma no está sin terminar.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>La toma no había terminado tras 60 segundos; se sale sin ella.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>El registro de eventos de la toma no indica qué es la toma.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>No se puede leer la carpeta de la toma.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>La copia del sonido del micrófono de esta toma estaba dañada y no se pudo crear una nueva a partir de “program.mov”. Comprueba que los vídeos de la toma estén ahí y se puedan leer, y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>El teleprompter ya tiene otro guion. Al sustituirlo, ese texto se sobrescribe con el guion de Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">El teleprompter tiene otro texto. ¿Sustituirlo por el guion de este proyecto?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>El teleprompter no está disponible en esta ventana</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">El teleprompter aún no está disponible.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>El texto que se publica con el vídeo</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>El texto que se va a leer</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>No se pudo leer la fuente de actualizaciones: %1$@ Inténtalo más tarde.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>La versión que estás usando</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>La versión que estás usando. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>La cámara virtual aún no está instalada. Elige «Instalar cámara» en «Cámara virtual», en la pestaña «Cámara y audio» del inspector.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>La cámara virtual se apaga.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>Las palabras que se muestran en el escenario. Pulsa Intro para una línea nueva.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>El zoom se desplaza para mantener el cursor a la vista</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>El zoom se queda fijo en un área que eliges</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Ya existe un proyecto llamado “%@”.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Esto se aplica a todas las escenas. Selecciona una escena en la línea de tiempo para cambiar solo esa parte.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>También son las teclas de tu puntero láser, así que mantenerlas muestra el láser. Elige otras aquí o en la pestaña Puntero.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Estas escenas y ajustes</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Estos ajustes pertenecen a “%1$@”. Las demás escenas mantienen los suyos.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Funcionan desde cualquier app.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Grosor del contorno; 0 = ninguno</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Esta cuenta de Drovik no puede cambiar ese proyecto.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Esta cuenta de YouTube no puede transmitir en directo.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Hay que volver a conectar esta cuenta en Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Esta versión no está conectada al servidor de actualizaciones.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Esta copia de Quorvane no incluye un plugin de Stream Deck, así que no hay nada que instalar.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Este escritorio no tiene un menú de cámara que abrir</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Este archivo ocupa %@. Drovik acepta subidas de hasta 2 GB. Exporta una versión más pequeña en el editor.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Esta película no se puede reproducir: falta o está dañada.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Esta página aún no está disponible.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Esta parte se omite en la reproducción y la exportación. Arrastra sus bordes en la línea de tiempo para ajustarla.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Esta parte se omite. Haz clic para seleccionarla, arrastra sus bordes para ajustarla, Retroceso para restaurarla</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Este proyecto cambió en Drovik y ahora no se puede iniciar.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Este proyecto cambió en Drovik mientras tanto. Actualiza y vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Este proyecto aún no tiene escenas.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Este proyecto aún no tiene guion</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Este proyecto está abierto</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Este proyecto ha superado su presupuesto de créditos de Drovik.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Este proyecto ya no está abierto. Ábrelo y vuelve a enviar el material.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Esta escena</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Esta escena aún no tiene vídeo.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Cámara y micrófono de esta escena: dispositivo, sonido, fondo, encuadre e imagen</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Esta toma no tiene una pista original de pantalla ni de cámara que editar.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Este espacio de trabajo aún no tiene proyectos de vídeo.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>A través de Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Ajuste</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Línea de tiempo</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Regla de la línea de tiempo</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Zoom de la línea de tiempo</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Temporizador</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Color del temporizador</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Para capturar tu pantalla o una ventana</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Para que este ordenador pudiera seguir el ritmo, la grabación de pantalla de “%@” guardó un fotograma de cada dos a partir de %@, y la grabación de la cámara, a partir de %@.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Para que este ordenador pudiera seguir el ritmo, la grabación de pantalla de “%@” guardó un fotograma de cada dos a partir de %@.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>Para: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Tolerancia</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Arriba</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Margen superior e inferior</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>Arriba en el centro</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>Arriba a la izquierda</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>Arriba a la derecha</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Arriba/abajo</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Toque</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Los toques en el propio teléfono no llegan al ordenador. Para mostrar toques, usa Duplicación.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Transcribir de nuevo, sustituyendo los subtítulos actuales</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Transcribir la toma y cortar muletillas como “eh” y “em”</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Transcribir la toma en este ordenador para crear subtítulos</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Transcribiendo en este ordenador…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Transcripción</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Duración de la transición</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Transiciones</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>Las traducciones se generaron con IA y pueden contener errores.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Recorta, haz zoom y subtitula tus tomas</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Reintentar</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Prueba con otras palabras o borra la búsqueda.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Prueba con otras palabras o muestra todos los estados.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Probar colores aleatorios que combinen</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Apagar cámara virtual</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Encender cámara virtual</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Activa Mostrar subtítulos en el vídeo para ver el estilo en la vista previa.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Girar la superposición sobre su centro</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Encender la cámara virtual automáticamente cuando Zoom, Meet o Teams empiecen a usarla</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Apagar la cámara virtual</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Encender la cámara virtual</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Activar el sonido del ordenador en mitad de una grabación llega a las transmisiones al momento; la grabación solo lo incluye si la toma empezó con él activado.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Escribe o pega el guion que leerás mientras presentas</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Tipo de letra</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Tipo de letra de los subtítulos</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>Cámara USB</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Deshacer la última edición (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>No listado</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Arriba/abajo</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Actualizar con la configuración actual</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Actualizado</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Subir y adjuntar</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Subir y guardarlo como borrador en Drovik para revisarlo después</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Subirlo a Drovik y añadirlo donde se eligió</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Subir el vídeo y publicarlo ya en las cuentas elegidas</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Subir el vídeo y guardar la publicación como borrador en Drovik</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Subir el vídeo y programarlo en las cuentas elegidas</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Subir el vídeo a Drovik y adjuntarlo al destino elegido</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Subir el vídeo que acabas de exportar a tus cuentas de redes sociales a través de Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Subir esta toma a tus cuentas de redes sociales a través de Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Subir esta toma a tus cuentas de redes sociales a través de Drovik: publicar ahora, programar o guardar un borrador</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Subir este vídeo a Drovik y adjuntarlo a una escena o al proyecto</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Subiendo %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Subiendo…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>Usar %1$@ en esta escena</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Usar el movimiento %1$@ al acercar y alejar el zoom</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>Usar %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Usar Pantalla + cámara</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Usar esta área</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Usar otro archivo</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Usar una interfaz clara u oscura, o seguir el escritorio</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Usar una clave de transmisión en su lugar</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Usar un token en su lugar</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Usar una imagen propia (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Usar el fondo de escritorio actual</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>Usar en todas las escenas</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>Usar en todas las escenas</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Usar mi nombre y cargo</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Usar un color menos</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Usar un margen para todos los bordes, o fijar izquierda/derecha y arriba/abajo por separado</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Usar un movimiento suave al acercar y alejar</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Usar un movimiento rápido al acercar y alejar</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Usar el diseño %1$@ en esta escena</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Usa el botón Láser sobre la vista previa para señalar cosas; las líneas se desvanecen solas.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Usar el fondo de escritorio actual</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Usar estos ajustes de pantalla en todas las escenas</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Usar este audio en todas las escenas</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Usar esta cámara en todas las escenas (cada una mantiene su pantalla y su audio)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Usar esta imagen como punto de partida de una nueva</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Usar esta proporción para el escenario</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Usar esta pantalla en todas las escenas</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Usa los ajustes recomendados de %1$@. Baja la tasa de bits si tu subida es lenta.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Cómo se usa</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versión</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Versión %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>La versión %1$@ es la más reciente.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Posición vertical en la que se centra el zoom fijo</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Vertical: Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Proyectos de vídeo</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Los vídeos suenan por tus altavoces mientras la escena está en el escenario. Su sonido aún no se mezcla en grabaciones ni transmisiones.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Cámara virtual</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Encuadre de la cámara virtual</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Cámara virtual</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Cámara virtual lista</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Visibilidad</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>Visitar %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Vocabulario</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Voz</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Forma de onda de la voz</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volumen</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>Esperando la captura de pantalla</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>Esperando al navegador…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>Esperándote</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Fondos de pantalla</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Calidez</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Ver la grabación en tu reproductor de vídeo predeterminado</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Ver esta toma</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Marca de agua</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Marca de agua en todas las escenas…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Marcas de agua</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Las marcas de agua y logos colocados aquí se quedan encima sea cual sea la escena o el diseño en el escenario.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Grosor</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Con qué empieza el proyecto nuevo</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Novedades</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>Al terminar</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Al emitir en directo</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Cuándo sale la publicación (tu zona horaria)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Cada vez que el reconocedor oiga el primer texto, los subtítulos usarán el segundo. Solo palabras completas, sin distinguir mayúsculas; se permiten varias palabras. Se aplica a las transcripciones nuevas.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Adónde va el material: todo el proyecto o una escena</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Dónde se sitúa el temporizador en el escenario</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Qué modelo de Pelmora lo crea; Automático deja que Pelmora elija uno bueno</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Qué iPhone o iPad conectado capturar</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>En qué esquina se sitúa la burbuja de cámara</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>En qué pantalla está el área</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>En qué lado se sitúa la cámara</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Quién lo ve</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Todo el proyecto</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Panorámico: YouTube, la mayoría de transmisiones y llamadas</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Anchura</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Anchura como proporción del encuadre. También puedes arrastrar el tirador de la esquina en la vista previa.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Parte de anchura de la proporción, p. ej., 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Ventana</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>Las ventanas se recuerdan mientras siguen abiertas. Si una app se cierra, vuelve a elegir su ventana.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Palabra a palabra</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Espacio de trabajo</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Escribir un archivo de subtítulos aparte que los reproductores y YouTube pueden cargar</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Puedes cerrar esta pestaña y volver a Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>Tienes la versión %1$@. Actualízala con tu gestor de paquetes u obtenla en %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>Tienes la versión %1$@. Actualízala con tu gestor de paquetes.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Necesitas al menos una escena</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Has iniciado sesión en YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>Cuenta de YouTube</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube no devolvió los detalles de la transmisión.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube devolvió el error %1$@.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>El inicio de sesión de YouTube ha caducado. Vuelve a iniciar sesión.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>El inicio de sesión de YouTube no está configurado en esta versión.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Tu nombre</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Tu nombre · cargo</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Tu nombre, que aparece en el rótulo de nombre</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Tu cargo o empresa, que aparece bajo tu nombre</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Tus escenas y tu aspecto se sustituirán. Lo que tienes ahora se guarda como “%1$@”.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>No se pudieron leer tus ajustes, así que Quorvane se inició con los ajustes por defecto. %@ se ha dejado como estaba y los cambios que hagas ahora no se conservarán.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>No se pudieron leer tus ajustes, así que Quorvane se inició con los ajustes por defecto. El archivo de ajustes anterior se conserva en %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Tu escenario es %1$@. Cámbialo a %2$@ para que no se recorte nada.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Tu texto aquí</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Tu cargo</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Tu usuario no puede abrir una cámara. Únete al grupo video (sudo usermod -aG video $USER) y luego cierra la sesión y vuelve a entrar.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Tuyos</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Hacer zoom en los clics</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Acerca el zoom para elegir qué parte de la pantalla mostrar.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Hacer zoom en la pantalla compartida y quedarse ahí. El zoom automático en los clics sigue funcionando encima</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Desenfoque de movimiento del zoom</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Acercar o alejar la línea de tiempo para editar con más precisión</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>cámara</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>contraída</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>sonido del ordenador</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>descartados: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>expandida</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>Redondeada</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>La Duplicación del iPhone no está disponible en este ordenador</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone o iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>Toques en el iPhone</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Grabando</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Abierto</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>fotogramas con retraso %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>micrófono</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>movido</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>no hay escenas guardadas: se abre con las actuales</translation>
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
            <translation>pantalla</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>grabaciondepantalla, tutorial</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>el servidor respondió con el estado %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>la respuesta del servidor no es una fuente de actualizaciones.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>esta escena</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>No se puede usar «%1$@»: con %2$@ × %3$@ píxeles es demasiado grande. Elige una imagen de como máximo %4$@ × %5$@ píxeles.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>No se puede usar «%1$@»: el archivo ocupa más de %2$@ MB.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>No se pudo leer «%1$@».</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>«%1$@» contiene en «%2$@» un número que ninguna toma puede tener.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>«%1$@» contiene un valor del tipo equivocado.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>«%1$@» está cortado o no es JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>Falta «%1$@».</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>«%1$@» es demasiado grande para ser de una toma.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>«%1$@» no es un archivo normal.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">“%1$@” de esta toma termina en %2$@ s, antes que el resto de la toma (%3$@ s): al vídeo exportado le falta desde ahí. El archivo quedó cortado, quizá al grabarlo o copiarlo.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@” usa el diseño %2$@, que no muestra la pantalla. La fuente de arriba se usa cuando cambias a un diseño con pantalla.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>No se puede usar «%@»: no es una imagen que Quorvane pueda leer, o el archivo está dañado.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>No se puede usar «%@»: no se puede leer el archivo. Comprueba que sigue ahí y que tienes permiso para abrirlo.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@” en “%@”</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@” no es un preajuste de Quorvane.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>Faltan “screen.mov” y “camera.mov” en la carpeta de la toma. Vuelve a ponerlos ahí para editar esta toma.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”: sus escenas, ajustes y tomas. Los cambios se guardan solos.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 min</translation>
        </message>
    </context>
</TS>
