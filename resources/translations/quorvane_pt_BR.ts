<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
            <translation> Clique para Novo, Abrir, Salvar como e mais</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> Os desenhos somem após %1$@ s.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · enviando esta área </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> Salvo às %1$@.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> em créditos Pelmora.</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> nesta cena</translation>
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
            <translation>%1$@ (conflita com a troca de espaço de trabalho da área de trabalho)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + alterações não registradas</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ cópia</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ gera uma nova URL e uma nova chave para cada live. As chaves ficam no seu chaveiro.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>Degradê %1$@</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ é vertical</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>Layout %1$@</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ linhas. Clique em uma na linha do tempo para corrigir o texto. A exportação também pode gravar um arquivo .srt.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%1$@ de %2$@ está danificada e não pode ser listada: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ delas estão em uso por outro app. Tente outras teclas.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%1$@ em %2$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ só mostra vídeo na horizontal</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>Fonte %1$@</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · faixas separadas</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · conexão perdida</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · não foi possível conectar</translation>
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
            <translation>%1$@ — clique para usar, clique com o botão direito para editar</translation>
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
                <numerusform>%1$lld de %2$lld projeto</numerusform>
                <numerusform>%1$lld de %2$lld projetos</numerusform>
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
                <numerusform>%lld linha. Clique em uma na linha do tempo para corrigir o texto. A exportação também pode gravar um arquivo .srt.</numerusform>
                <numerusform>%lld linhas. Clique em uma na linha do tempo para corrigir o texto. A exportação também pode gravar um arquivo .srt.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>%lld destes atalhos está em uso por outro app. Escolha outras teclas em Configurações → Atalhos e automação.</numerusform>
                <numerusform>%lld destes atalhos estão em uso por outro app. Escolha outras teclas em Configurações → Atalhos e automação.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>%lld destes atalhos está em uso por outro app. Feche o app que o usa e abra o Quorvane novamente.</numerusform>
                <numerusform>%lld destes atalhos estão em uso por outro app. Feche o app que os usa e abra o Quorvane novamente.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld por cento</numerusform>
                <numerusform>%lld por cento</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld projeto</numerusform>
                <numerusform>%lld projetos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld cena</numerusform>
                <numerusform>%lld cenas</numerusform>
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
            <translation>Com 0% fica só o contorno — bom para destacar algo na tela</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 byte</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 cena</translation>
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
            <translation>30 quadros por segundo: padrão para palestras e chamadas</translation>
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
            <translation>60 quadros por segundo: movimento mais suave, arquivos maiores</translation>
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
            <translation>Uma cartela de título limpa escrito “Parte 2”, azul-escuro</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>Uma configuração nova</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>Uma música para tocar por baixo do vídeo</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>Um nome para encontrar este degradê</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>Um nome para encontrar esta sobreposição na lista</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>A imagem de um celular pode ser cortada antes de chegar aqui. Para uma visão mais ampla, vire o celular de lado.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>Uma imagem em que o modelo se baseia: o quadro do vídeo no indicador de reprodução ou uma imagem que você criou antes (para alterá-la)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>Uma imagem para colocar sobre o vídeo</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>Uma predefinição guarda todas as cenas — layouts, posições, sobreposições, ajustes de tela, tela e câmera — além dos ajustes de visual e de apresentação. Carregar uma substitui suas cenas; o que você tinha é salvo automaticamente antes.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>Uma predefinição salva</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>Um clipe de vídeo curto para colocar sobre o vídeo</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>Uma mistura suave com as cores extras brilhando a partir dos cantos</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>Uma transição suave tipo “whoosh”</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>Um efeito sonoro ou som de fundo</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>Uma narração lida a partir do seu texto</translation>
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
            <translation>Sobre</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Sobre o Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>Acessibilidade</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>Acessibilidade · opcional</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>Contas</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>Adicionar sobreposição</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>Adicionar cena</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>Adicione um PNG, JPEG, SVG ou GIF animado a esta cena.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>Adicionar uma cor (até 4)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>Adicione um retângulo, uma caixa arredondada ou uma elipse — útil para destaques e molduras.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>Adicionar um leve desfoque durante o zoom para um movimento mais suave</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>Adicione um termo, ex.: Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>Adicione uma caixa de texto a esta cena. Arraste-a na pré-visualização para posicioná-la.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>Adicione um título e o público e depois copie abaixo a URL de transmissão e a chave de transmissão.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>Adicionar uma marca d'água…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>Adicionar um bloco de zoom no indicador de reprodução (Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>Adicionar no indicador de reprodução</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>Adicione logos, texto ou um vídeo em loop por cima na aba Sobreposições.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>Adicionar um minuto</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>Adicione ou reconecte contas no Drovik; elas aparecem aqui depois de Atualizar.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>Adicionar substituição</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Adicionar sua chave de API do Drovik</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>Adicione sua chave de API do Drovik em Configurações</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">Adicione sua chave de API do Drovik em Configurações → Redes sociais para ver seus projetos de vídeo.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>Adicione sua chave de API do Drovik para ver aqui seus projetos do Reelyard.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>Adicione seu roteiro no inspetor (Apresentação → Teleprompter). Ele rola aqui enquanto você fala, logo abaixo da câmera.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>Adicionar zoom</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>Sons adicionados</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>Depois de um take, clique em Publicar… ao lado dele (ou na Biblioteca) para enviá-lo, escrever uma legenda, escolher contas e publicar agora, agendar ou salvar um rascunho.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>Tudo em maiúsculas</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>Todas as imagens</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">Todas as imagens (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Todos os projetos</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>Todos os status</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>Todos os vídeos</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Permitir</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>Permitir uma vez</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>Permitir monitoramento de entrada…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>Permitir que links iniciem a gravação, entrem ao vivo ou liguem a câmera?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>Permita a extensão de câmera para que apps de videochamada possam escolher seu palco como webcam.</translation>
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
            <translation>Gravar também os sons que tocam no computador, como vídeos e alertas de apps</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>Salvar também as legendas como .srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>Enviar também nesta cena os sons que tocam no computador, como vídeos e alertas de apps</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>Sempre permitir</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>Sempre usar a interface escura</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>Sempre usar a interface clara</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>Ângulo</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animação</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>Outro programa está enviando para a câmera virtual.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>Qualquer cor que você quiser atrás do palco</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>Qualquer formato</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>Qualquer formato que você digitar</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>Qualquer pessoa pode encontrar e assistir à transmissão</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>Aparência, idioma e atualizações</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Área</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Pedir ao Drovik que produza o vídeo final. Você precisará confirmar antes</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>Proporção do vídeo exportado</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>Em um horário</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Áudio</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>Enquadrar meu rosto automaticamente</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>Zoom automático</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>O zoom automático e o cursor continuam funcionando dentro da área cortada.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automático</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>Dar zoom automaticamente onde você clica e depois voltar suavemente</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>Cartela de ausência</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>Mensagem de ausência</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>Volto em alguns minutos</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>Voltar aos projetos</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>Voltar a todos os projetos (Esc)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>Restaurar padrões</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>Voltar às proporções próprias do layout</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>Voltar ao estilo original das legendas</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>Voltar ao início</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>Fundo</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>Fundo: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>Caixa de fundo</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>Pílula de fundo</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>Equilibrado</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>Movimento de zoom equilibrado</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>Comportamento</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Melhor</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>Melhor segue as bordas com mais precisão, mas usa mais a GPU</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>Taxa de bits</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Desfoque</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>Desfocar o ambiente atrás de você</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>Desfoca durante zooms e movimentos rápidos, como uma câmera de verdade.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Negrito</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Borda</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>Cor da borda</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Embaixo</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>Embaixo no centro</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>Embaixo à esquerda</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>Embaixo à direita</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>Caixa</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>Cor da caixa</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>Opacidade da caixa</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>Marca</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>Cor da marca usada em cartelas de nome e outras sobreposições</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brilho</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>Trazer para frente</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>Trazer de volta as palavras de preenchimento que foram cortadas</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>Trazer de volta os trechos em silêncio que foram cortados</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>Ver todos os takes que você gravou</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>Compilado</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>Gravar as legendas no vídeo</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>Cabo</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>Os apps de chamada não verão mais a Quorvane Camera, e o serviço dela não vai iniciar quando você entrar. Você pode instalá-la de novo quando quiser.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>Batida lo-fi tranquila para um tutorial, sem vocais</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>Câmera e áudio</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Câmera</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>Câmera e tela movidas</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>Câmera e microfone</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>Tamanho da bolha da câmera, como fração do lado menor do quadro</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>Controles da câmera…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>Altura da câmera</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>Visual da câmera</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>Câmera movida</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>Câmera não instalada</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>Câmera: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>Só câmera</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>Posição da câmera</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>O serviço da câmera não está em execução</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>Fração da câmera</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>Lado da câmera</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>Tamanho da câmera</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>Câmera indisponível</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>Largura da câmera</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Não foi possível acessar o Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Não foi possível acessar o Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>Não foi possível acessar o YouTube: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>Legenda</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>Estilo das legendas</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>Legendas</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>Capturar um iPhone ou iPad conectado por cabo USB</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>Capture telas, janelas e o áudio do sistema.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>A captura ainda não está em execução. Verifique a permissão de gravação de tela e sua fonte.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>Capturar a janela do Espelhamento do iPhone. Os cliques aparecem como toques</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>Captura a janela do Espelhamento do iPhone. Você controla o celular com o mouse, então cada clique aparece como um toque.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centro</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>Palco Central</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>Alterar fundo</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>Alterar layout</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>Alterar cor da sobreposição</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>Alterar cena</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>Alterar configurações</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>Alterar palco</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>Alterar configuração de transmissão</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>Alterar área…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>Alterar com IA…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>Alterar plataforma, chave de transmissão ou conta</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>Trocar de cena</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>Alterar o layout da cena sob o indicador de reprodução</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>Mudar o formato do palco para %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>Alterar as cores, o estilo e o ângulo deste degradê</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>Alterar…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>Verificar novamente</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Verificar atualizações…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>Verificar a chave e carregar suas contas de redes sociais</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>Verificar o token e conectar</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>Verificar esta permissão. O Quorvane diz o que mudar se este computador a negar</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>Veja quais permissões o Quorvane tem no seu computador</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>Verificando a câmera…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">A verificação de atualizações ainda não está disponível.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>Escolher uma câmera</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>Escolher uma tela</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>Escolher uma imagem para trás do palco</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>Escolher um vídeo para tocar na cena</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>Escolher uma janela</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>Escolher uma imagem, SVG ou GIF animado</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>Escolher imagem de fundo</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>Escolha o formato e a resolução e depois renderize o vídeo editado em MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>Escolher a plataforma, a chave de transmissão e a qualidade</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>Escolha a região mais próxima de você e clique em Get URL.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>Escolha onde transmitir e conecte sua conta ou chave</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>Chroma key</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>Círculo</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>Clássico — slides e telas mais antigas</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>Limpar a voz</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>Limpando a voz…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>Limpar filtros</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Limpar pesquisa</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>Limpar a pesquisa</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>Clique em um bloco na linha do tempo para editá-lo. Arraste as bordas para mudar a duração. Arraste na faixa Cortes para remover um trecho.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>Cor do clique</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>Clique ou arraste para mover o indicador de reprodução</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>Tamanho do clique</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>Estilo do clique</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>Clique para editar esta sobreposição; arraste para movê-la.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>Clique para editar esta cena. Arraste as bordas para aparar, ou segure Alt e arraste a borda esquerda para mudar onde a cena começa. Clique com o botão direito para mudar o layout</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>Clique para editar este zoom. Arraste para movê-lo ou arraste as bordas para mudar a duração</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>Clique para editar. Arraste na pré-visualização para mover.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>Clique para corrigir o texto desta legenda. Arraste para movê-la ou arraste as bordas para mudar a duração</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>Clique para escolher outra câmera para “%1$@”. Cada cena pode usar uma diferente</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>Clique para escolher outra tela</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>Clique para escolher outra janela</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>Clique para reproduzir</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>Cliques</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>Cliques e movimento</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>Cliques e teclas são monitorados pelo XInput 2. Use uma sessão X11 cujo servidor ofereça isso.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>Cliques, zoom automático, cursor e teclas digitadas</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>Fechar a configuração e ir para o estúdio (Enter)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>Fechar a configuração agora. Você pode conceder as permissões depois (Enter)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>Fechar teleprompter</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>Fechar o player</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>Fechar sem alterações</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>Fechar sem mudar a área (Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>Fechar sem exportar (Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>Fechar sem entrar ao vivo (Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>Fechar sem publicar (Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>Fechar sem salvar</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>Recolher controle remoto</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>Recolher esta seção</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Cor</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>Cor %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>Intensidade das cores; 0% é preto e branco</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>Cor dos desenhos feitos com Desenhar (Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>Cor da caixa atrás do texto</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>Cor do texto das legendas</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>Cor do destaque de clique</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>Cor do apontador laser</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>Cor do contorno em volta das letras</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>Cor da borda em volta da tela</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>Cor do texto do timer</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>Cor das palavras enquanto são faladas</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Cores</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>As cores se misturam em linha, no ângulo que você escolher</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>Comando a executar ao terminar</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>Comando a executar ao começar a gravar ou entrar no ar</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>Comando, ex.: notify-send "Fora do ar"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>Comando, ex.: notify-send "No ar"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>Concluído</translation>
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
            <translation>Conecte %1$@ primeiro: entre na conta ou cole uma chave de transmissão</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Conectar o Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Conecte o Drovik para publicar ou agendar seus takes nas suas redes sociais</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>Conecte uma plataforma primeiro: clique em Transmitir para configurá-la.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>Conecte com um cabo, desbloqueie e toque em Confiar.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>Conecte sua conta do Drovik primeiro. O Quorvane publica pelas contas de redes sociais que você vinculou no Drovik.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Conecte sua conta do Pelmora para criar imagens, clipes de vídeo, narrações e sons com os modelos de IA dele.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Conecte sua conta Pelmora para usar os modelos de IA dela no editor</translation>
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
                <numerusform>Conectado · %lld conta</numerusform>
                <numerusform>Conectado · %lld contas</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>Conectando</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>Conectando a %1$@… Clique para cancelar (Ctrl+Shift+L)</translation>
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
            <translation>Retomar a gravação (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>Retomar o timer</translation>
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
            <translation>Copie abaixo a chave de transmissão principal.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>Copie abaixo a URL do servidor e a chave de transmissão. Cada chave vale para uma live.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>Copie abaixo a URL de transmissão e a chave de transmissão. Elas aparecem até 1 hora antes de um evento agendado.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>Copiar o endereço</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>Copie a chave de transmissão e cole-a abaixo.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>Copie a chave de transmissão abaixo. Ative “Use a persistent stream key” para reutilizá-la.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>Copiar os cantos, a borda, o corte e a cor desta cena para todas as cenas</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>Canto</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>Raio dos cantos</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>Cantos</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>Cantos, borda, corte e cor da tela compartilhada nesta cena</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>Correção</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>Não foi possível capturar o áudio do sistema: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>Não foi possível capturar: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>Não foi possível procurar atualizações</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>Não foi possível conectar ao servidor gráfico.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>Não foi possível criar a pasta %@.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>Não foi possível exportar a predefinição: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>Não foi possível finalizar o take: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>Não foi possível entrar ao vivo: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>Não foi possível instalar o plug-in</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>Não foi possível carregar este projeto</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>Não foi possível carregar seus projetos</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>Não foi possível abrir %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>Não foi possível abrir a predefinição “%@”.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>Não foi possível abrir “%1$@”</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>Não foi possível reproduzir o arquivo: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>Não foi possível publicar %1$@: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Não foi possível ler a resposta do Drovik: a lista de projetos não é um objeto.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Não foi possível ler a resposta do Drovik: o texto não é JSON.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>Não foi possível renomear a predefinição: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>Não foi possível renomear o projeto: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>Não foi possível salvar a predefinição: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>Não foi possível salvar o projeto: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>Não foi possível começar a gravar: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>Contagem regressiva</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>Contar da duração até zero e depois mostrar o tempo excedido</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>Contagem progressiva</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>Contar a partir de zero</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>Relatórios de falhas</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Criar</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>Crie um evento ao vivo (ou “Entrar ao vivo agora”) e escolha “Ferramenta de streaming externa”.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Crie um vídeo no Drovik e ele aparecerá aqui, pronto para gravar e assistir.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>Criar o projeto e mudar para ele. O projeto atual é salvo antes</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>Criando a publicação…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>Cortar a imagem da câmera</translation>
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
            <translation>Tamanho do cursor</translation>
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
            <translation>Cor personalizada</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>Formato personalizado</translation>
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
            <translation>Recortar um fundo de cor sólida, como uma tela verde, para bordas mais limpas</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>Cortar direto ao aproximar e afastar</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>Cortar isto da parte de baixo — útil para esconder o painel</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>Cortar isto da esquerda da tela capturada</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>Cortar isto da direita da tela capturada</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>Cortar isto da parte de cima — útil para esconder uma barra superior</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>Recortar você e mostrar o fundo atrás</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>Cortes</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Padrão</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>Proporções padrão</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>Estilo padrão</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>Excluir cena</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>Excluir legenda</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>Excluir sobreposição</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>Excluir esta sobreposição</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>Excluir esta cena</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>Excluir este take; ele vai para a Lixeira</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>Excluir zoom</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>Descreva o que você quer</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Destino</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>Detectar pausas longas e cortá-las</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnóstico</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>Escurecer tudo, exceto em volta do cursor (Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>Direção da mistura: 0° da esquerda para a direita, 90° de cima para baixo</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Desconectar sua conta do YouTube do Quorvane</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>Fechar esta mensagem</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>Mostrar as legendas sobre o vídeo na pré-visualização</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>Mostrar na tela os atalhos de teclado que você pressiona</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>Mostrar no palco as teclas que você pressiona</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>Não permitir</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>Concluir edição</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>Rascunho</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>Rascunho do vídeo</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>Arraste um retângulo na tela para escolher o que enviar</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>Arraste ao longo desta faixa para cortar um trecho do take</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>Arraste a câmera ou a tela na pré-visualização para movê-las nesta cena. Clique duas vezes em uma delas para devolvê-la ao lugar.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>Arraste a câmera, a tela ou as sobreposições na pré-visualização para posicioná-las. Clique duas vezes em uma delas para devolvê-la ao lugar.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>Arraste para escolher a área a enviar</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>Arraste para mover a câmera nesta cena. Clique duas vezes para devolvê-la ao lugar.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>Arraste para mover a câmera. Clique duas vezes para devolvê-la ao lugar.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>Arraste para mover a tela nesta cena. Clique duas vezes para devolvê-la ao lugar.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>Arraste para mover a tela. Clique duas vezes para devolvê-la ao lugar.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>Arraste para redimensionar.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>Desenhar</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>Desenho e laser</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>Desenhar uma moldura tracejada em volta da área na sua tela para você saber o que os espectadores veem. Os espectadores nunca a veem</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>Desenhar uma caixa arredondada atrás do texto para que ele fique legível em qualquer fundo</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>Desenhar uma moldura de iPhone em volta da tela do celular</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>Desenhar um contorno em volta das letras</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>Desenhar as legendas de forma permanente nos quadros do vídeo</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>Desenhar acima das outras sobreposições</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>Desenhar acima da sobreposição à frente</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>Desenhar abaixo das outras sobreposições</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>Desenhar abaixo da sobreposição de trás</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>Desenhar na tela</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>Desenhar na tela</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>Desenhar na tela (Ctrl+Shift+D). Esc para parar, C para limpar.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>Mostrar o ponteiro do mouse no vídeo</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>Mostrar o ponteiro do mouse no palco</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>Desenho</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">Desenhar na tela ainda não está disponível.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>Desenhar na tela precisa de uma sessão X11, e esta sessão da área de trabalho não é uma.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>Os desenhos somem este tempo depois de feitos. Nunca = ficam até você apagá-los ou parar de desenhar</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>Colocar uma sombra suave sob a tela para destacá-la do fundo</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Chave de API do Drovik (</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>O Drovik não encontrou esse projeto ou essa cena.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Padrão do Drovik</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>O Drovik não aceitou o material gravado desta cena.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>O Drovik não aceitou o link do material gravado.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>O Drovik não aceitou sua chave de API</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>O Drovik deu a este projeto ou cena um ID que este app não consegue usar.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>O Drovik ainda não terminou o vídeo final. Este é o rascunho mais recente.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>O Drovik ainda está produzindo este vídeo.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>O Drovik está aguardando mais informações suas</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>O Drovik está aguardando sua gravação</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>O Drovik retornou um projeto que este app não consegue ler.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>O Drovik retornou uma lista de projetos inesperada.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>O Drovik vai processar este projeto agora. Isso pode usar seus créditos do Drovik.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>Duplicar cena</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>Duração</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>Cada take guarda tela, câmera e áudio em faixas separadas, para você reeditar depois.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>Suavidade da borda</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>Editar sobreposição</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>Editar o bloco selecionado na linha do tempo</translation>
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
            <translation>Espaço vazio em volta da imagem para que apps de videochamada não a cortem</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>Espaço vazio nas bordas esquerda e direita</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>Espaço vazio nas bordas superior e inferior</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>Encerrar a transmissão ao vivo (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>Aumentar o cursor para que os espectadores consigam acompanhá-lo</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>Apagar tudo o que você desenhou (C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Ctrl+Shift+D ou clique com o botão direito para parar</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, clique com o botão direito ou Concluído para parar o laser</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>Todas as cenas</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>Expandir controle remoto</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>Expandir esta seção</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>Explicar como o Quorvane obtém permissão para gravar a tela nesta área de trabalho</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>Exportar configuração atual…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>Predefinições exportadas deixam de fora todos os dispositivos, então funcionam em qualquer computador. Imagens e vídeos das sobreposições são vinculados pelo local do arquivo.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>Exportado: “%1$@”</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@” foi exportado, mas está incompleto.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>Falhou</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Rápido</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Arquivos</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>Preenchimento</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>Cor de preenchimento</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>Opacidade do preenchimento</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>Preenchimento</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>Filtrar projetos por nome</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>Filtrar janelas por app ou título</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>Vídeo final</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Localizar</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>Encontrar projetos por nome ou status</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>Encontrar takes por nome, projeto ou palavras das legendas</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>Conclua o login no Pelmora no seu navegador…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>Ajustar para apps de videochamada</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>Ajustar o palco para apps de videochamada: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>Corrigir as palavras mostradas nesta linha de legenda</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>Área fixa</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>Espelhar a câmera horizontalmente, como num espelho</translation>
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
            <translation>Foco ao entrar ao vivo</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>Seguir o cursor</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>Tamanho da fonte do roteiro no teleprompter</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>Material gravado</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>Destino do material gravado</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>Para um teleprompter com espelho semitransparente.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>Para o seu rosto no palco</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>Para a sua voz</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>Esquecer a chave de API do Drovik neste computador</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>Esquecer o token do Pelmora neste computador (revogue-o em Pelmora → Settings → MCP para desativá-lo em todo lugar)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>Moldura</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>Taxa de quadros</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>Enquadramento</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>Enquadramento para apps de videochamada</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>Enquadramento, fundo, cursor e visual da câmera para o take inteiro</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>Frente</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>Quadro inteiro</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>Espaço</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>Gerar</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>Gerar e editar legendas a partir da sua fala</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>Gerar legendas</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>Informe um comando com seus argumentos, como um que ative o Não perturbe. O Quorvane o executa diretamente, sem shell; coloque entre aspas duplas uma palavra que contenha espaços.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>Dar a todas as cenas deste take a mesma câmera, tela, margens e posições desta</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>Dar um novo nome a esta cena</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>Dar um nome a este take</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>Deslizar o cursor entre posições em vez de tremer</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>Atalhos de teclado globais, Foco e Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>Entrar ao vivo</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>Entrar ao vivo no %1$@</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>Entrar ao vivo no %1$@ (Ctrl+Shift+L). Clique com o botão direito para as configurações de transmissão</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>Entrar no ar quando um app de videochamada abrir a câmera</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>Boas bordas, em sincronia com cada quadro</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>O Google não concedeu acesso ao YouTube.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>O Google não retornou um código de login.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>O serviço de login do Google não respondeu como esperado. Tente novamente.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>Degradê</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>Degradê %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>Degradês</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>Conceder acesso a %1$@. Mostra o que mudar neste computador</translation>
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
            <translation>Ouvido</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>Letras mais grossas</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>Pesado</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altura</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>Altura como fração do quadro</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>Parte da altura na proporção, ex.: 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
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
            <translation>Ocultar marcas d'água</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>Ocultar a digitação comum; mostrar combinações com Ctrl, Meta e Alt, setas e Enter.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>Ocultar a janela do teleprompter</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>Ocultar o teleprompter. Os espectadores nunca o veem de qualquer forma</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>Ocultar esta sobreposição</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>Uma taxa de bits maior fica mais nítida, mas exige uma conexão de upload mais rápida</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Destaque</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>Destacar cliques</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>Cor de destaque</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>Cor de destaque para cliques com o botão esquerdo</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>Cor de destaque para cliques com o botão direito</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>Segure %1$@ e arraste para apontar algo — a linha some sozinha. Funciona em outros apps também.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Segure Alt para dar zoom onde o cursor está. Requer permissão para monitorar a entrada.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>Segure estas teclas e arraste para desenhar com o laser, em qualquer app. Solte para parar</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>Segure estas teclas e pressione 1–9 para mudar para essa cena — de qualquer app, enquanto grava, transmite ou apresenta. Meta sozinha conflita com os atalhos de espaço de trabalho da área de trabalho.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>Manter zoom</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>Manter zoom no cursor  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>Posição horizontal em que o zoom fixo se centraliza</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>Tamanho da bolha da câmera sobre a tela</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>Tamanho do texto das legendas</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>Quanto um tom pode diferir da cor-chave e ainda ser removido. Aumente com iluminação irregular.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>Quanto o zoom automático amplia a tela</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>Quanto este zoom amplia a tela</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>Velocidade de rolagem do roteiro</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>Quão gradualmente a borda se dissolve, para cabelo e desfoque de movimento</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>Quão gradualmente seu contorno se dissolve no fundo</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>Altura das legendas, medida a partir da parte de baixo do vídeo</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>Tamanho do destaque de clique</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>Por quanto tempo cada destaque de clique fica visível</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>Por quanto tempo cada linha do laser fica antes de sumir</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>Duração das transições de cena e de zoom</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>Duração da animação das trocas de cena e de layout</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>Duração desejada do resultado; alguns modelos escolhem a própria duração</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>Duração do timer. As alterações valem na próxima vez que você iniciar ou reiniciar</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>Volume de reprodução do vídeo</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>Volume deste som em relação à sua voz</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>Quantas imagens por segundo a câmera envia</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>Quantos pixels a câmera envia. Mais é mais nítido, e mais trabalho para o seu computador</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>Como os cliques do mouse são destacados no vídeo</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>Como os cliques do mouse são destacados no palco</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>Quanto da altura do quadro a câmera ocupa</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>Quanto da altura do quadro a tela ocupa</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>Quanto da largura do quadro a câmera ocupa</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>Quanto da largura do quadro a tela ocupa</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>Quanto da altura a câmera ocupa; a tela fica com o resto</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>Quanto da largura a câmera ocupa; a tela fica com o resto</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>Arredondamento dos cantos da tela</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>Arredondamento dos cantos da tela compartilhada</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>Transparência da sobreposição</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>Opacidade da caixa</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>Opacidade do contorno</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>Intensidade do desfoque do ambiente atrás de você</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>Como os toques em um iPhone espelhado são destacados</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>Como os toques no iPhone são destacados</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>Como a legenda acompanha sua voz</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>Como o palco se encaixa no quadro de câmera que os apps de videochamada esperam</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>Como o tempo é escrito</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>Espessura das letras</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>Como permitir a gravação de tela</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>Largura máxima de uma legenda antes de quebrar para outra linha</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>Se a tela não puder ser lida, o Quorvane precisa de uma sessão X11.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>Imagem / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>Imagem ou GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Imagens, clipes, narrações e sons do Pelmora aparecem aqui.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>Importar…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>No Live Producer, escolha Software de streaming.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>No TikTok LIVE Producer, adicione um título e uma categoria e depois Salvar e entrar no LIVE.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>No YouTube Studio, escolha Criar → Transmitir ao vivo → Transmissão.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>Em qualquer app de videochamada</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>Em andamento</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>No editor, abra a aba IA: descreva o que você quer, escolha um modelo (ou deixe o Pelmora escolher) e, se quiser, parta do quadro no indicador de reprodução. Imagens e clipes de vídeo são colocados na cena do indicador de reprodução; narrações e sons começam no indicador de reprodução.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>No seu Creator Dashboard, abra Configurações → Stream.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>Incluir o som deste computador</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>Aumentar ou suavizar o contraste da câmera</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>Recuo</translation>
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
            <translation>Instalar câmera</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Instale o OpenDeck, que roda plugins do Stream Deck no Linux, abra-o uma vez e tente de novo.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Instalar plug-in do Stream Deck</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Instalar o plug-in do Quorvane no app Stream Deck</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Instale o app Stream Deck da Elgato e tente novamente.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>Instale a extensão de câmera e ajuste como os apps de chamada veem seu palco</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>Instalar a extensão de câmera. O Quorvane dirá o que este computador precisa para isso</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>Instalando a câmera…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">Não é possível instalar o plug-in aqui.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>Instalar…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>Começa no indicador de reprodução e toca junto com sua voz.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>É colocado na cena do indicador de reprodução. Arraste-o nas sobreposições da pré-visualização para movê-lo, ou divida a cena para mostrá-lo por menos tempo.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>Juntar esta cena com a anterior</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>Voltar ao início do roteiro</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>Karaokê</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>Manter atual</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>Mantê-la por cima de todas as cenas, como uma marca d'água</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>Mantê-la só na cena que está no palco</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>Deixe essa aba aberta e clique em Entrar ao vivo lá assim que o Quorvane estiver transmitindo.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>Manter a área com um formato fixo. “Igual ao palco” preenche o palco sem faixas</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>Manter o palco com zoom no cursor até você desativar (Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>Guardar este degradê na sua lista e usá-lo atrás do palco</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>Mantém você centralizado e no tamanho certo enquanto se move.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>Cor-chave</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>Atalhos de teclado</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>Teclas seguradas junto com um número para trocar de cena</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>Teclas digitadas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>Idioma falado no take, usado no reconhecimento de fala</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>Webcam do notebook</translation>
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
            <translation>Apontador laser</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>Sumiço do laser</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>Tecla do laser</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>Apontador laser: arraste para desenhar linhas brilhantes que somem. Esc para parar</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>Apontador laser: arraste para desenhar linhas brilhantes que somem. Ou segure %@ e arraste, a qualquer momento</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>O último resultado custou </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>Layout, posições, fundo e movimento da cena no palco</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>Layout, tela, câmera e áudio de cada cena ficam nas abas à direita.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>Saiba mais</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>Deixe vazio para voltar ao número.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Esquerda</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>Clique esquerdo</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>Esquerda/direita</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>Duração</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>Lente e zoom</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Deixar o Quorvane ver as teclas digitadas e a tecla Alt</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>Permitir que links gravem, entrem ao vivo e liguem a câmera sem perguntar</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>Permite que o zoom automático reaja à digitação e ao zoom segurando Alt.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Nível</translation>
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
            <translation>Clarear ou escurecer a tela compartilhada</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>O mais leve para o computador; bordas mais grosseiras</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>Espessura da linha</translation>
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
            <translation>Ao vivo</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>Nível de entrada atual do seu microfone. Escolha outro microfone nos ajustes de Áudio do inspetor</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>A transmissão ao vivo ainda não está ativada neste canal do YouTube. Ative-a no YouTube Studio (pode levar 24 horas).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Ao vivo com o Quorvane</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>Carregar</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>Carregar predefinição</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>Carregar um arquivo .qvPreset. Sua configuração atual é salva automaticamente antes.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>Carregar a câmera virtual e iniciar o serviço dela; a área de trabalho pede sua senha uma vez</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Carregar suas contas do Drovik novamente</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Carregar novamente do Drovik suas contas de redes sociais conectadas</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>Carregar “%@”?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>Carregando projetos</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">Carregando projetos…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">Projeto local: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>Logo</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>Logos e marcas d'água agora são sobreposições, então você pode arrastá-los para qualquer lugar e usar arquivos SVG ou GIF.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>Mais longos primeiro</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>Visual</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>Procurar novamente câmeras recém-conectadas</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>Procurar a câmera virtual novamente</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Loop</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>Animação em loop</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>Volume dos sons do computador na exportação</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>Volume da sua voz na exportação</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · salvo em %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>Criado para este take</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>Fazer uma cópia desta sobreposição</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>Fazer uma cópia desta cena</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>Deixar as cores mais vivas ou mais suaves</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Criar imagens, clipes de vídeo, narrações e sons com sua conta do Pelmora</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>Formato: %1$@</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Criar com o Pelmora; usa seus créditos Pelmora</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">Bolha da câmera: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">Formato da bolha da câmera: %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>Deixar o balão da câmera em círculo</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>Deixar o balão da câmera em círculo nesta cena</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>Deixar o balão da câmera em quadrado arredondado</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>Deixar o balão da câmera em quadrado arredondado nesta cena</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>Deixar o balão da câmera em quadrado</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>Deixar o balão da câmera em quadrado nesta cena</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>Deixar a imagem da câmera mais clara ou mais escura</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Criar com o Pelmora</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>Criar seu próprio degradê</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>Gerenciar predefinições…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>Margem</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>Igual ao palco</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>Seguir a aparência clara ou escura da área de trabalho</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>Eu e o público</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>Médio</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom e Teams costumam cortar sua câmera para preencher os quadros deles. Mantenha a imagem num centro seguro 4:3 ou adicione margens (juntas, ou esquerda/direita e em cima/embaixo separadas) para que nada importante seja cortado. Os espectadores veem um desfoque suave onde o corte cairia.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>Timer de reunião</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>Mesclar com a anterior</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>Malha</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>Microfone</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>Nível do microfone</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>Microfone mudo</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>Microfone usado nesta cena. Cada cena pode usar um diferente</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>Zoom mín.</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>Só minutos</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Espelhar</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>Espelhar texto</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>Espelhamento</translation>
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
            <translation>Mais</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>Mais ações para este take</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>Mais opções em Configurações</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>Mais ou menos diferença entre claro e escuro</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>Movimento</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>Desfoque de movimento</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>Mover para baixo</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>Mover sobreposição</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>Mover cena</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>Mover para cima</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>Passe o mouse por cima para pré-visualizar o take; clique para reproduzi-lo</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>Mover no palco</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>Mover a visão ampliada para a esquerda ou para a direita</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>Mover a visão ampliada para cima ou para baixo</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>Subir esta cena na lista</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>Descer esta cena na lista</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>Mover este take para a Lixeira?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>Mover para a Lixeira</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>Mover para a Lixeira…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>Mover para o indicador de reprodução</translation>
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
            <translation>Silenciar o microfone nesta cena</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>Mudo nesta cena</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>Cartela de nome</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>Cartela de nome, teleprompter e timer de reunião</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>Nome de uma nova predefinição com suas cenas e configurações atuais</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>Nomes e termos que o reconhecimento deve esperar, como marcas ou pessoas. Vale para novas transcrições: gere as legendas de novo para atualizar as existentes.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>Requer acesso ao LIVE com chave de transmissão (geralmente mais de 1.000 seguidores; não em todas as regiões).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Novo projeto</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Novo projeto…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>Nova cena</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>Novo degradê</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>Novo nome para a cena</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>Nova cena</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>Nova cena, começando como cópia da que está no palco</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>Mais recentes primeiro</translation>
        </message>
        <message>
            <source>News</source>
            <translation>Novidades</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Novidades da equipe Quorvane</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próxima</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>Próximo horário livre</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>Próxima cena (Seta para a direita)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>Próximos passos</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>Próximo: take %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Nenhum projeto do Reelyard ainda</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>Nenhuma conta encontrada. Conecte contas de redes sociais no Drovik e atualize.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>Nenhuma área escolhida ainda</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>Nenhuma câmera encontrada</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>Nenhuma câmera encontrada.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>Nenhuma câmera encontrada. Conecte uma e atualize.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>Nenhuma tela encontrada. Verifique a permissão de gravação de tela.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>Nenhum arquivo</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>Nenhum iPhone ou iPad pode ser enviado deste computador: ele não tem o Espelhamento do iPhone e não encontra nenhum telefone no cabo. Escolha Tela, Janela ou Área para enviar uma tela.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>Nenhum iPhone ou iPad pode ser enviado deste computador: ele não tem o Espelhamento do iPhone e não encontra nenhum telefone no cabo. A tela escolhida antes continua sendo enviada.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>Nenhum microfone</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>Nenhum microfone encontrado</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>Nenhum microfone encontrado.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>Nenhuma imagem do arquivo pode ser decodificada.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>Nenhuma predefinição ainda. Dê um nome à sua configuração atual acima e salve-a.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>Ainda sem prévia</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>Nenhum programa deste computador consegue abri-lo. Instale o xdg-utils (e um gerenciador de arquivos ou navegador web) e tente novamente.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>Nenhum projeto encontrado.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>Nenhuma predefinição salva ainda — salve uma primeiro pela lista de cenas.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Nenhum servidor de som aceita o Quorvane. Inicie o PulseAudio ou o PipeWire (systemctl --user start pipewire-pulse) e tente novamente.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>Ainda não há takes nem exportações no projeto vinculado.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">Ainda não há takes nem exportações no projeto local deste projeto.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>Nenhum take ainda</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>Nenhum vídeo foi renderizado ainda.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>Nenhum navegador abriu neste computador. Copie este endereço em um navegador para entrar:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>Nenhuma janela encontrada.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>Nenhuma janela corresponde a “%1$@”.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>Nada encontrado</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>Ainda não conectado</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Créditos do Drovik insuficientes para iniciar a pós-produção.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>Sem login</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nada</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>Nenhum resultado</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>Ainda não há nada nesta cena. Adicione acima um texto, um formato, uma imagem, um GIF ou um vídeo.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>NO AR</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>Mais antigos primeiro</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>No X11, qualquer programa pode gravar a tela; não há permissão a conceder. Se a captura não começar, verifique se o Quorvane está rodando na área de trabalho que você apresenta.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>No ar</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>Em instagram.com, clique em Criar → Ao vivo (requer uma conta profissional).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>Fica ativado quando você escolhe “Sempre permitir” para um link. Desative para ser perguntado de novo.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>Ativado: fica por cima de todas as cenas, como uma marca d'água. Desativado: pertence só a esta cena.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>Um palco. Qualquer combinação, ao mesmo tempo.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>Só uma sombra suave sob o texto</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>Só eu</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>Só eu deixa o timer fora das gravações e transmissões. Eu e o público o desenha no palco</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>Só nesta cena</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>Só quem tem o link pode assistir</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>Só é possível transmitir para endereços de servidor rtmp:// e rtmps://.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>Só é possível abrir endereços da web (http ou https).</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>Só você pode assistir à transmissão</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacidade</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>Abrir %1$@ no editor</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>Abrir %1$@ no navegador para copiar a URL e a chave de transmissão</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Abrir o Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Abrir as configurações do Drovik</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Abrir o Drovik para criar uma chave de API</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Abrir o Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>Abrir o LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Abrir o Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Abrir o Pelmora para criar um token</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>Abrir projeto</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>Abrir projeto…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>Abrir recente</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>Abrir pasta de gravações</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>Abrir o Reelyard no navegador</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>Abrir o Reelyard no navegador</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Abrir o Reelyard no site do Drovik</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>Abrir Configurações (Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>Abrir configurações de Redes sociais…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>Abrir o TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Abrir o painel da Twitch</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>Abrir o YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>Abrir um projeto do Quorvane para este projeto do Drovik, carregar o roteiro e ir para o Estúdio</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>Abrir o Espelhamento do iPhone</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>Abrir no navegador</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>Abrir no player padrão</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Abrir no Drovik</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>Abrir página da live</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>Abrir pasta de gravações</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Abrir o site do Drovik</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>Abrir a pasta com os registros de falhas e de diagnóstico</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>Abrir a pasta de gravações no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>Abrir o arquivo de vídeo no seu navegador</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>Abrir este projeto</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Abrir este projeto no site do Drovik em %@</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">Abrir o projeto local deste projeto, colocar o roteiro dele no teleprompter e ir para o estúdio</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>Abrir este take no editor</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>Abrir este take no editor para aparar, dar zoom e legendar</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>Abrir sua transmissão ao vivo no navegador</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>Abrindo %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>Abre %@ no seu navegador</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>Abre o Pelmora no seu navegador para entrar e autorizar o Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>Abre as configurações de token do Pelmora no seu navegador</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>Abre o projeto</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>Opcional: cliques, teclas digitadas, zoom com Alt, Esc ao desenhar</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>Ou acione qualquer coisa com links como quorvane://record, /scene/2, /draw.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>Ordem dos takes</translation>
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
            <translation>Contorno em volta da tela; 0 = nenhum</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>Cor do contorno</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>Espessura do contorno</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>Resolução de saída. 4K demora mais e gera arquivos maiores</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>Saídas</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>Texto da sobreposição</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>Sobreposições</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>PAUSADO</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>Margens</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>Colar uma chave de transmissão do YouTube Studio em vez de entrar na conta</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Colar um token criado em Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>Colar de %1$@</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>Colar da área de transferência. URLs vão para URL de transmissão; o resto, para a chave</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Colar a chave de API de Drovik → Account → API Keys</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>Cole a URL do servidor e a chave de transmissão da sua plataforma ou servidor de mídia.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Colar o token de Pelmora → Settings → MCP</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pausar</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>Pausar gravação</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>Pausar a reprodução (Espaço)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>Pausar a gravação sem encerrar o take (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>Pausar o roteiro (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>Pausar o timer</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>Pausado</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Token do Pelmora (</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>Caneta</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>Sumiço da caneta</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>Indicador de desempenho</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>Indicador de desempenho</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Permissões</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>Moldura de celular</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>Escolha um logo ou imagem (PNG, SVG…) que fique por cima de todas as cenas durante toda a gravação ou transmissão.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>Escolha um logo que fique por cima de todas as cenas. Edite-o na aba Sobreposições.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>Escolha uma plataforma</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>Escolha uma plataforma e defina a qualidade da transmissão</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">Escolha um projeto primeiro</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">Escolha um take ou uma exportação primeiro</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>Escolha um take para editar</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>Pegar da câmera</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>Escolha uma vez. O que estiver no seu palco — tela, câmera, zooms, trocas de cena — é o que a chamada vê, sem etapa de compartilhamento de tela.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>Formato da imagem</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>Colocá-lo de novo no take, no indicador de reprodução</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>Posicionar, alterar ou excluir este resultado</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>Sólido #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>Cor sólida</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Reproduzir</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>Reproduzir (Espaço)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>Reproduzir / pausar  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>Reproduzir um arquivo de vídeo (MOV, MP4…) dentro desta cena. Ele toca enquanto a cena está no palco.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>Reproduzir do início</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>Reproduzir na chamada</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>Reproduzir ou pausar (Espaço)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>Repetir o GIF sem parar; desativado, para no último quadro</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>Reproduzir o take editado (Espaço)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>Reproduzir este take pela câmera virtual, como se você estivesse ao vivo</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>Reproduzindo %1$@ na chamada</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>Reproduzir a edição requer o player do editor, que esta versão ainda não tem; mova o indicador de reprodução para ver um quadro</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>Reproduz o take original pela câmera virtual</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>Plug-in</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>Ponteiro</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>Posição</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>Publicar às</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>Publicar agora</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>Publicar agora…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>Publicar em %1$@ no %2$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>Publicar agora em %lld conta?</numerusform>
                <numerusform>Publicar agora em %lld contas?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>Publicar nas redes sociais…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>Publicar nas redes sociais</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>Publicação</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>Publicar…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>Apresentação</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Predefinição</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>Nome da predefinição</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>Predefinições</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>Predefinições e diagnóstico</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>Predefinições (*.qvPreset);;Todos os arquivos (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>Predefinições: salve todas as suas cenas e configurações ou carregue um conjunto salvo</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>As pré-visualizações são imagens estáticas tiradas quando você abre esta lista.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>Cena anterior (Seta para a esquerda)</translation>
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
            <translation>Pré-visualização do programa</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projeto</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>Nome do projeto</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">Projeto “</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>Projeto “%1$@”: suas cenas, configurações e takes. As alterações são salvas automaticamente.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>Projeto: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projetos</translation>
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
            <translation>Publicar na data e hora que você escolher</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>Publicar agora nas contas escolhidas</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>Pulso</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Colocar no próximo horário livre de cada conta definido no Drovik</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>Colocar no meio do quadro</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>Devolver a câmera e a tela para onde o layout as coloca</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>Devolver a câmera e a tela para onde o layout as coloca nesta cena</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>Colocar a narração de cada cena no teleprompter</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>Colocar o texto sobre uma caixa</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>Colocar o timer sobre um fundo escuro arredondado para que continue legível</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">Colocar o roteiro deste projeto no teleprompter</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>Coloque-se no palco, com áudio limpo.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>Qualidade</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>Na fila</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>Movimento de zoom rápido e marcante</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Sair do Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Sair do Quorvane. A configuração continua de onde parou na próxima vez (Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Sair do Quorvane?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Sair e reabrir o Quorvane no novo idioma</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Feche e reabra o app Stream Deck. As ações do Quorvane estão na lista dele.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>O Quorvane %1$@ está disponível</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Câmera Quorvane</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Não foi possível reiniciar o Quorvane. Feche-o e abra-o você mesmo.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>O Quorvane cria a transmissão, que entra ao vivo assim que o vídeo chega. Ela termina quando você para.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>O Quorvane foi encerrado inesperadamente da última vez. Um registro da falha foi guardado em %@.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>O Quorvane segue o idioma do sistema, a menos que você escolha um aqui. A mudança vale quando o app for reaberto.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>O Quorvane está atualizado</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>O Quorvane só os usa enquanto está aberto. Nada sai deste computador, a menos que você transmita.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>O Quorvane lê a tela pelo X11. Saia da sessão e escolha uma sessão X11 (Xorg) na tela de login.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>O Quorvane foi iniciado com as configurações padrão: %@ não é um arquivo de configurações. Ele foi deixado como está, e as alterações feitas agora não serão mantidas.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>O Quorvane parou enquanto gravava %@. O take foi recuperado até onde havia sido gravado e está listado com os takes do projeto.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>O Quorvane usa o Drovik para publicar nas contas de redes sociais que você conectou lá (YouTube, Instagram, TikTok, LinkedIn, X e outras). Crie uma chave de API no Drovik em Account → API Keys. A chave fica guardada no seu chaveiro.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>O Quorvane usa os modelos de IA da sua conta do Pelmora para criar imagens, clipes de vídeo, narrações e sons para os seus takes. As gerações usam seus créditos Pelmora. Entrar na conta cria um token para o Quorvane que você pode ver e revogar em Pelmora → Settings → MCP; ele fica guardado no seu chaveiro.</translation>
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
            <translation>Aumente se partes do ambiente (o encosto de uma cadeira, uma luminária) continuarem na imagem com você</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>Proporções entre 1:4 e 4:1. O lado menor mantém sua configuração de 1080p ou 4K.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>Pegar a cor do fundo nos cantos superiores da imagem da câmera</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronto</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>Recomendado</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>Recomendado segue os limites publicados por cada plataforma.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>Reconecte esta conta no Drovik para publicar nela</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>Gravar</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>Gravar / parar</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>Grave um take no Estúdio primeiro.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>Gravar para este projeto</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>Grave para este projeto para vincular um projeto do Quorvane. Os takes e as exportações dele aparecerão aqui.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">Grave para este projeto para ver os takes dele aqui.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>Gravar em 1080p: ótima qualidade, arquivos menores</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>Gravar em 4K: o mais nítido, mas arquivos maiores e mais trabalho para o seu computador</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>Gravar áudio do sistema</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>Gravação</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>A gravação já funciona. A câmera virtual precisa da etapa 3.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>As gravações são salvas em %1.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>Refazer a última edição desfeita (Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>Atualizar contas</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>Atualizar fontes</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>Gerar legendas novamente</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>Gere as legendas novamente para sincronizar a animação com cada palavra; até lá, as palavras seguem um ritmo uniforme.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Recarregar seus projetos do Reelyard a partir do Drovik (Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>Controle remoto</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>Remover câmera</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>Remover sobreposição</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>Remover todas as margens</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>Remover palavras de preenchimento</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>Remover silêncios</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>Remover silêncios e palavras de preenchimento, e equilibrar o áudio</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>Remover som</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>Remover a câmera virtual?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>Remover esta linha de legenda (Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>Remover este corte para que o trecho volte a tocar</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>Remover esta sobreposição</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>Remover esta substituição</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>Remover este termo</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>Remover este bloco de zoom (Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>Renomear projeto</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>Renomear cena</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>Renomear predefinição</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>Renomear cena</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>Renomear take</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>Renomear o projeto e a pasta de takes dele</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>Renomear, atualizar, mostrar ou excluir esta predefinição</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>Renderizar o MP4 na pasta Exports do projeto (Enter)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>A renderização requer o exportador do editor, que esta versão ainda não tem</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>Reabrir agora</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>Reabra o Quorvane para trocar o idioma.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>Substituir o roteiro do teleprompter?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">Substituir o texto do teleprompter?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>Substituir suas cenas e seu visual por esta predefinição (sua configuração atual é salva automaticamente antes)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>Substituições</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Substituir…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Redefinir</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>Redefinir posições da câmera e da tela</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>Redefinir posições</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>Redimensionar sobreposição</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolução</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>Resolução, taxa de quadros, áudio e onde os takes são salvos</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>Reiniciar o vídeo do começo</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>Restaurar este trecho</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>Retomar</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>Retomar gravação</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>Refazer as pré-visualizações e procurar novas telas, janelas e dispositivos</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>Mostrar o take salvo no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>Mostrar o arquivo de vídeo no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Direita</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>Clique direito</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>Anel</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>Onda</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>Rotação</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>Arredondado</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>Arredondamento dos cantos da caixa</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>Arredondamento dos cantos do painel da câmera</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>Arredondamento dos cantos da câmera</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>Arredondamento dos cantos</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>Filtro de ruído grave, realce de presença, noise gate e compressão suave.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Em execução</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S divide · Z adiciona um zoom · Backspace exclui · Espaço reproduz</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>TRANSMITINDO</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>Centro seguro (4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>Igual a este computador</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>Mesmo microfone, mudo e som do computador em todas as cenas (cada uma mantém sua própria tela e câmera)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>Igual em todas as bordas</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>Sem serifa</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturação</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>Salvar projeto</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>Salvar projeto como</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>Salvar projeto como…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>Salvar cenas como predefinição…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>Salvar todas as cenas e o visual em um arquivo .qvPreset que você pode compartilhar ou guardar como backup</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>Salvar todas as suas cenas e configurações como uma predefinição com este nome</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>Salvar e usar</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>Salvar como rascunho</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>Salvar atual</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>Salvar rascunho</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>Salvar predefinição</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>Salvar o projeto atual e abrir “%1”</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>Salvar estas cenas e configurações como um novo projeto e mudar para ele</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>Salve, carregue e compartilhe predefinições das suas cenas; cor da marca e diagnóstico</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>Salvo: %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Salvo como rascunho no Drovik.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>Salvo no seu chaveiro; da próxima vez, basta um clique.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>Predefinições salvas</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>Salvo em</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>Salva cada cena com seu layout, sobreposições, tela e câmera, além dos ajustes de visual.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Salvando</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>Salvando o take…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>Salvando o último take…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>Salvando o take…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Cena</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>Cena %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>Cena %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>Teclas de cena</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>Layout da cena</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>As trocas de cena e de layout são animadas ao longo deste tempo.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>Trocas de cena, movimentos, zooms e cliques são salvos com cada take</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>Trocas de cena, zooms e cliques do take ao vivo viram blocos editáveis.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>Cenas</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>Cenas 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>Cenas: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>Agendar</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>Agendar para %1$@?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>Agendar no próximo horário livre de cada conta?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>Agendado para %1$@.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>Agendado no próximo horário livre.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>Agendar…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Tela</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>Tela + câmera</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>Gravação de tela</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>A captura de tela requer uma sessão X11. Sessões Wayland ainda não são compatíveis: entre com uma sessão X11 e tente novamente.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>Captura de tela interrompida: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>Altura da tela</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>Tela movida</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>Só tela</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>Gravação de tela</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>Largura da tela</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>Rolar</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>Pesquisar projetos</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>Pesquisar takes e o que foi dito</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>Pesquisar janelas</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>Segunda linha</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>Chave secreta de %1$@. Guardada no seu chaveiro. Nunca a compartilhe</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>Ver se há uma versão mais nova do Quorvane</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Ver a publicação no Drovik</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>Selecionar área…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>Selecionar a tela inteira</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>Selecionado: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>Seleção</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>Seminegrito</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>Enviar para trás</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>Enviar roteiro para o teleprompter</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>Enviar uma tela inteira</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>Enviar toda a tela %1$@</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>Enviar a tela de um iPhone ou iPad</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>Enviar uma janela de app, para onde quer que ela se mova</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>Enviar só uma parte de uma tela que você desenha</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>Enviar só esta área (Enter)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>Enviar só esta janela: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>Enviar o palco para Zoom, Meet, Teams e outros apps de videochamada como webcam (Ctrl+Shift+V). Clique com o botão direito para o enquadramento</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>Enviar o palco para apps de videochamada como webcam (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>Enviar esta mesma tela em todas as cenas (cada uma mantém sua própria câmera)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">Enviar para</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Enviar ao Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Enviar para o Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Enviando para o Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">Enviando…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>Enviado para %lld conta.</numerusform>
                <numerusform>Enviado para %lld contas.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Enviado para o Drovik.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>Separe com vírgulas ou espaços; o # é opcional</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>Serifada</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>Endereço do servidor de %1$@, geralmente começando com rtmp:// ou rtmps://</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Aplicar</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>Configurar uma plataforma e entrar ao vivo (Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>Configure uma vez. Grave e apresente do mesmo palco.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>Configurar cenas, gravar e entrar ao vivo</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>Configuração · %1$@ de 3 concluídas</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>Configurar…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">As configurações ainda não estão disponíveis.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>Configurações → IA (Pelmora), onde você também pode colar um token</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>Configurações…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Sombra</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartilhar</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>Mover o enquadramento da câmera para a esquerda ou para a direita</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>Mover o enquadramento da câmera para cima ou para baixo</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>Levar a imagem para um laranja quente ou um azul frio</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>Atalhos e automação</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>Só atalhos</translation>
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
            <translation>Mostrar pasta de diagnóstico</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>Mostrar pasta de predefinições</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>Mostrar marcas d'água</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>Mostrar um controle remoto flutuante para cenas e gravação. Os espectadores nunca o veem</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>Mostrar um pulso visível onde você clicou</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>Mostrar tudo: %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>Mostrar legendas no vídeo</translation>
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
            <translation>Mostrar pasta</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>Mostrar a taxa de quadros e os tempos sobre a pré-visualização. Nunca é gravado</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>Mostrar na cena Só câmera</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>Mostrar no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>Mostrar na pasta</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>Mostrar teclas digitadas</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>Mostrar menos</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>Mostrar mais</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>Mostrar em todas as cenas</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>Mostrar em todas as cenas</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>Mostrar ou ocultar sobreposição</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>Mostrar ou ocultar as marcas d'água e sobreposições que ficam em todas as cenas</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>Mostrar contorno na tela</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>Mostrar projetos com um status</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>Mostrar o layout %1$@ neste trecho do take</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">Formato da bolha da câmera: %1$@</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>Mostrar o balão da câmera em círculo</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>Mostrar o balão da câmera em quadrado arredondado</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>Mostrar o balão da câmera em quadrado</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>Mostrar a câmera exatamente como ela é</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>Mostrar as legendas em letras maiúsculas</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>Mostrar o vídeo exportado no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>Mostrar o controle remoto completo com pré-visualizações das cenas</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>Mostrar o nome e o cargo da aba Apresentação</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>Mostrar a cartela de nome quando o layout Só câmera estiver no palco</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>Mostrar o controle remoto enquanto estiver no ar</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>Mostrar o roteiro numa janela flutuante abaixo da câmera. O público nunca a vê</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>Mostrar os takes de um projeto</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>Mostrar esta sobreposição</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>Mostrar seu nome e cargo (definidos na aba Apresentação) na parte de baixo</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>Aparece como câmera em qualquer app de videochamada</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>Reduzir a câmera dentro do quadro para que o fundo apareça em volta</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>Reduzir a câmera dentro do quadro para que o fundo apareça em volta; depois você pode arrastá-la</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>Reduzir o controle remoto a uma pílula compacta</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>Lado a lado</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>Margem lateral</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>Entre uma vez e o Quorvane prepara cada transmissão para você: nenhuma chave para copiar.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>Entre uma vez e pare de copiar chaves a cada transmissão</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Entre pelo navegador para que o Quorvane possa criar transmissões para você</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>Entre no YouTube primeiro.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Entrar com o Pelmora</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>Entrar com o YouTube</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>Entrar com o YouTube em vez disso</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>O login não foi concluído</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>O tempo do login esgotou.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>O login foi cancelado.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>O login foi interrompido. Tente novamente.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>Conectado</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>Conectado como %1$@</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>Silêncio</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>Silenciar o som do vídeo</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>Silenciar sua voz enquanto esta cena estiver ativa — útil para uma cartela de ausência. As gravações mantêm uma faixa silenciosa</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Tamanho</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>Tamanho das letras. Você também pode arrastar a alça do canto na pré-visualização.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>Tamanho do timer no palco</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>Pular por enquanto</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>Zoom lento no produto sobre uma mesa, luz suave</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>Movimento de zoom lento e tranquilo</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>Pequeno</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>Suave</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>Movimento suave</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>Encaixar a bolha da câmera em um canto (descarta qualquer posição arrastada)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>Encaixar a bolha da câmera no canto %1$@</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>Ágil</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>Publicação em redes sociais</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>Suavizar o fundo para o palco se destacar. Funciona com papéis de parede, imagens e degradês</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>Ordenar</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Som</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>Espaço acima e abaixo da tela</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>Espaço acima e abaixo da tela compartilhada</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>Espaço em volta da tela</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>Espaço entre a tela e a câmera</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>Espaço à esquerda e à direita da tela</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>Espaço à esquerda e à direita da tela compartilhada</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>O reconhecimento de fala roda neste computador. Ele pega “hã”, “é”, “ãh”, “um” quando os ouve.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Velocidade</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>Remoção de reflexo</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>Dividir</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>Dividir aqui</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>Dividir cena</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>Dividir a cena no indicador de reprodução (S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>Dividir esta cena no indicador de reprodução (S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>Holofote</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>Quadrado</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>Quadrado — feeds</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>Palco</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>Formato do palco: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Iniciar</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>Iniciar pós-produção</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>Iniciar gravação</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>Iniciar transmissão</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>Iniciar timer</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>Recomeçar a partir da duração definida acima</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>Partir de</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>Iniciar ou pausar a rolagem do roteiro (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>Iniciar ou parar o timer</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>Recomeçar quando o vídeo terminar</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>Iniciar a pós-produção?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>Iniciar gravação</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>Começar a gravar o palco (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>Começar a gravar o palco em um novo take (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>Iniciar a rolagem do roteiro (Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>Iniciar transmissão</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>Transmitir o palco para %1$@ agora (Enter)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>Iniciar o timer e mostrá-lo em um painel flutuante</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>Começar este som onde está o indicador de reprodução</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>Começar com</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>Começa em %1$@</translation>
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
            <translation>Parar</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>Parar de desenhar</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>Parar apontador laser</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>Parar gravação</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>Parar transmissão</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>Parar timer</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>Parar e salvar o take (Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>Parar reprodução na chamada</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>Parar de desenhar e remover os traços (Esc ou Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>Parar de reproduzir o take na chamada</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>Parar de reproduzir o take na chamada e voltar ao palco ao vivo</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>Parar gravação</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>Parar a gravação e salvar o take (Ctrl+Shift+R). Clique com o botão direito para pausar (Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>Pare a gravação para mudar o formato.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>Pare a gravação para mudar o formato do palco</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">Pare primeiro a gravação, a transmissão e a câmera virtual</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>Pare primeiro a gravação, a transmissão e a câmera virtual.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>Pare a gravação, a transmissão e a câmera virtual para trocar de projeto.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>Pare primeiro a gravação, a transmissão ou a câmera virtual</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>Parar de enviar o palco para apps de videochamada (Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>Parar transmissão</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>Parar a exportação; o vídeo inacabado é removido</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>Parar o apontador laser (Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>Parar o take e voltar ao palco ao vivo</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>Parar o timer e fechar o painel dele</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>Parar o timer e fechar este painel</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>Parar o serviço da câmera virtual para que os apps de chamada não a vejam mais</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>Parar este trabalho; a gravação fica como estava</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>Parar de esperar pelo navegador</translation>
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
            <translation>O Stream Deck não está instalado</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Plug-in do Stream Deck instalado</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>URL de transmissão</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>Chave de transmissão</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>Configurações de transmissão…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>Transmitir para %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>Transmitir para %1$@. Já conectado</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>Transmissão</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>Intensidade</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>Os traços somem sozinhos · Esc para parar</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>Estúdio</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Estilo</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>Inverter a ordem das cores</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>Trocar de cena</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>Troque de cena de qualquer app, mesmo gravando ou ao vivo: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>Mudar o palco para %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>Mudar esta cena para o layout Tela + câmera</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>Mudar para %1$@ (%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>Mudar para %@ (%@%lld). Clique duas vezes para renomear, botão direito para mais</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>Mudar para %@. Clique duas vezes para renomear, botão direito para mais</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>Troca de cenas</translation>
        </message>
        <message>
            <source>System</source>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>Áudio do sistema</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>Sistema segue a configuração clara ou escura da sua área de trabalho. A mudança vale na hora, em todas as janelas.</translation>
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
            <translation>Tirar novas pré-visualizações de todas as câmeras</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>Tirar um minuto</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>Tirar este som do vídeo (o arquivo continua em Generated)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>Takes</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>Os takes são salvos em uma pasta com este nome em %1$@</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">Os takes são salvos em uma pasta com este nome em Movies/Quorvane</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>Remove a cor do fundo refletida na sua pele, cabelo e roupas</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>Retrato — posts no feed do Instagram e do LinkedIn</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>Ensine seus nomes às legendas e corrija palavras que elas erram</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>Teleprompter</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>Teleprompter (Ctrl+Shift+T reproduz e pausa)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>Teleprompter reproduzir/pausar</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>Roteiro do teleprompter</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>Termo</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>Cor do texto</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>Texto mostrado na cena de ausência enquanto você está fora</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>Tamanho do texto</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>Texto, formatos, imagens, GIFs, vídeos e marcas d'água por cima das suas cenas</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>O codificador AAC não está disponível.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>O espaço de trabalho do Drovik em que o Quorvane publica e cria vídeos</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>O espaço de trabalho do Drovik que você escolheu não está mais disponível. Usando o padrão do Drovik.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>O codificador H.264 não está disponível.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>O serviço de câmera do Quorvane não está em execução. Escolha “Instalar câmera” em “Câmera virtual”, na aba “Câmera e áudio” do inspetor, para iniciá-lo e tente novamente.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>Não foi possível salvar o login do YouTube no chaveiro.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>A cartela de ausência não tem câmera nem tela para posicionar.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>A linha grande da cartela de ausência</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>O título da transmissão que os espectadores veem no YouTube</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>A câmera acompanha você com a lente mais aberta. Desative para escolher a lente e o zoom você mesmo</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>O vídeo da câmera “%1$@” termina cedo, em %2$@ da gravação: a exportação não mostra imagem da câmera depois disso. O arquivo pode estar cortado ou danificado.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>A janela capturada foi fechada.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>A voz limpa desta gravação estava danificada e não pôde ser refeita. Desative “Limpar a voz” para reproduzir a voz como foi gravada.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>A cor do fundo a remover</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>A conexão com o servidor foi perdida: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>Não foi possível ler nem guardar à parte as edições de %1$@ (%2$@), então as alterações nela não serão salvas. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>Não foi possível ler as edições de %1$@, então ela abriu como foi gravada; elas foram guardadas como “%2$@”. %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>O registro de eventos de %1$@ está danificado, então o que ele registrou (cenas, zooms, o ponteiro) fica de fora; nada é salvo até você editar. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>O arquivo não pode ser aberto como filme.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>A primeira cor brilha do centro para fora até a última</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>A pasta %@ não pode ser criada.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>Não foi possível criar a pasta.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>O quadro no indicador de reprodução</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>A parte destacada é o que esta cena envia</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>O idioma dos menus e controles do Quorvane</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>O mínimo que o enquadramento automático vai cortar em volta do seu rosto</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>As bordas mais detalhadas; podem se arrastar um pouco quando você se move rápido</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>A predefinição de onde o novo projeto parte</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>O projeto não pode fazer isso no estado atual.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>O projeto não tem mais números de take disponíveis.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>As proporções da imagem que a câmera envia. Em um iPhone, 4:3 mostra mais em cima e embaixo do que 16:9</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>A gravação, suas edições e legendas vão para a Lixeira. Você pode restaurá-las de lá. Os vídeos que você exportou continuam onde estão.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>Não foi possível gravar a solicitação ao YouTube.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>O vídeo da tela “%1$@” termina cedo, em %2$@ da gravação: a exportação não mostra imagem da tela depois disso. O arquivo pode estar cortado ou danificado.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>O servidor não respondeu a tempo.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>O servidor parou de aceitar a transmissão.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>Não foi possível codificar as configurações.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>A janela de configurações não está disponível aqui.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>A linha menor abaixo da mensagem. Deixe como está para mostrar seu nome e cargo.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>Não foi possível preparar a transmissão.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>A transmissão termina.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>Não foi possível salvar a chave de transmissão no seu chaveiro. Cole-a em Chave de transmissão.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>O take em gravação é parado e salvo primeiro.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>O take ainda está sendo gravado.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>O take não está inacabado.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>O take não terminou após 60 segundos; saindo sem ele.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>O registro de eventos do take não diz o que é o take.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>A pasta da gravação não pode ser lida.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>A cópia do som do microfone desta gravação estava danificada, e não foi possível fazer uma nova a partir de “program.mov”. Verifique se os vídeos da gravação estão lá e legíveis e tente novamente.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>O teleprompter já tem outro roteiro. Substituí-lo sobrescreve esse texto com o roteiro do Drovik.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">O teleprompter contém outro texto. Substituí-lo pelo roteiro deste projeto?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>O teleprompter não está disponível nesta janela</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">O teleprompter ainda não está disponível.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>O texto publicado com o vídeo</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>O texto a ser lido</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>Não foi possível ler o feed de atualizações: %1$@ Tente de novo mais tarde.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>A versão que você está usando</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>A versão que você está usando. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>A câmera virtual ainda não está instalada. Escolha “Instalar câmera” em “Câmera virtual”, na aba “Câmera e áudio” do inspetor.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>A câmera virtual é desligada.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>As palavras mostradas no palco. Pressione Enter para uma nova linha.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>O zoom se desloca para manter o cursor à vista</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>O zoom fica travado em uma área que você escolhe</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>Já existe um projeto chamado “%@”.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>Isto vale para todas as cenas. Selecione uma cena na linha do tempo para alterar só esse trecho.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>Estas também são as teclas do seu apontador laser, então segurá-las mostra o laser. Escolha outras aqui ou na aba Ponteiro.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>Estas cenas e configurações</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>Estas configurações pertencem a “%1$@”. As outras cenas mantêm as suas.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>Funcionam em qualquer app.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>Espessura do contorno; 0 = nenhum</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>Esta conta do Drovik não pode alterar esse projeto.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>Esta conta do YouTube não pode transmitir ao vivo.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>Esta conta precisa ser reconectada no Drovik</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>Esta versão não está conectada ao servidor de atualizações.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>Esta cópia do Quorvane vem sem um plugin do Stream Deck, então não há nada para instalar.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>Esta área de trabalho não tem um menu de câmera para abrir</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>Este arquivo tem %@. O Drovik aceita uploads de até 2 GB. Exporte uma versão menor no editor.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">Este filme não pode ser reproduzido: está faltando ou danificado.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">Esta página ainda não está disponível.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>Este trecho é pulado na reprodução e na exportação. Arraste as bordas na linha do tempo para ajustar.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>Este trecho é pulado. Clique para selecionar, arraste as bordas para ajustar, Backspace para restaurar</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>Este projeto mudou no Drovik e não pode ser iniciado agora.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>Este projeto mudou no Drovik nesse meio-tempo. Atualize e tente novamente.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>Este projeto ainda não tem cenas.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">Este projeto ainda não tem roteiro</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>Este projeto está aberto</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>Este projeto ultrapassou o orçamento de créditos do Drovik.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>Este projeto não está mais aberto. Abra-o e envie o material gravado novamente.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>Esta cena</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>Esta cena ainda não tem vídeo.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>Câmera e microfone desta cena: dispositivo, som, fundo, enquadramento e imagem</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>Esta gravação não tem faixa bruta de tela ou câmera para editar.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">Este espaço de trabalho ainda não tem projetos de vídeo.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Pelo Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>Aperto</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>Linha do tempo</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>Régua da linha do tempo</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>Zoom da linha do tempo</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>Timer</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>Cor do timer</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>Para capturar sua tela ou uma janela</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>Para acompanhar o ritmo neste computador, a gravação de tela de “%@” manteve um quadro a cada dois a partir de %@, e a gravação da câmera, a partir de %@.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>Para acompanhar o ritmo neste computador, a gravação de tela de “%@” manteve um quadro a cada dois a partir de %@.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>Para: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>Tolerância</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Em cima</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>Margem superior e inferior</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>Em cima no centro</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>Em cima à esquerda</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>Em cima à direita</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>Em cima/embaixo</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>Toque</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>Toques feitos no próprio celular não chegam ao computador. Para mostrar toques, use o Espelhamento.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>Transcrever de novo, substituindo as legendas atuais</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>Transcrever o take e cortar palavras de preenchimento como “hã” e “é”</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>Transcrever o take neste computador para criar legendas</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>Transcrevendo neste computador…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>Transcrição</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>Duração da transição</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>Transições</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>As traduções foram geradas por IA e podem conter erros.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>Apare, dê zoom e legende seus takes</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>Tente outras palavras ou limpe a pesquisa.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>Tente outras palavras ou mostre todos os status.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>Experimentar cores aleatórias que combinam</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>Desligar câmera virtual</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>Ligar câmera virtual</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>Ative Mostrar legendas no vídeo para ver o estilo na pré-visualização.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>Girar a sobreposição em torno do centro</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Ligar a câmera virtual automaticamente quando o Zoom, o Meet ou o Teams começar a usá-la</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>Desligar a câmera virtual</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>Ligar a câmera virtual</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>Ligar o som do computador no meio da gravação chega às transmissões na hora; a gravação só o terá se o take começou com ele ligado.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>Digite ou cole o roteiro para ler enquanto apresenta</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>Fonte das legendas</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>Câmera USB</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>Desfazer a última edição (Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>Não listado</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>Cima/baixo</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>Atualizar com a configuração atual</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>Atualizado</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Atualizações</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>Enviar e anexar</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>Enviar e guardar como rascunho no Drovik para revisar depois</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Enviá-lo ao Drovik e adicioná-lo onde foi escolhido</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>Enviar o vídeo e publicá-lo agora nas contas escolhidas</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>Enviar o vídeo e salvar a publicação como rascunho no Drovik</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>Enviar o vídeo e agendá-lo nas contas escolhidas</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>Enviar o vídeo ao Drovik e anexá-lo ao destino escolhido</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>Enviar o vídeo que você acabou de exportar para suas contas de redes sociais pelo Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>Enviar este take para suas contas de redes sociais pelo Drovik</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>Enviar este take para suas contas de redes sociais pelo Drovik: publicar agora, agendar ou salvar um rascunho</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>Enviar este vídeo ao Drovik e anexá-lo a uma cena ou ao projeto</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>Enviando %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">Enviando…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>Usar %1$@ nesta cena</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">Usar o movimento %1$@ ao aproximar e afastar o zoom</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>Usar %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>Usar Tela + câmera</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>Usar esta área</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>Usar outro arquivo</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>Usar uma interface clara ou escura, ou seguir a área de trabalho</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>Usar uma chave de transmissão em vez disso</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>Usar um token em vez disso</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>Usar uma imagem sua (PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>Usar o papel de parede atual</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>Usar em todas as cenas</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>Usar em todas as cenas</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>Usar meu nome e cargo</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>Usar uma cor a menos</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>Usar uma margem para todas as bordas, ou definir esquerda/direita e em cima/embaixo separadamente</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>Usar movimento suave ao aproximar e afastar</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>Usar movimento rápido ao aproximar e afastar</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>Usar o layout %1$@ nesta cena</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>Use o botão Laser acima da pré-visualização para apontar coisas; as linhas somem sozinhas.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>Usar o papel de parede atual</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>Usar estes ajustes de tela em todas as cenas</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>Usar este áudio em todas as cenas</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>Usar esta câmera em todas as cenas (cada uma mantém sua própria tela e áudio)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>Usar esta imagem como ponto de partida de uma nova</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>Usar esta proporção no palco</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>Usar esta tela em todas as cenas</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>Usa as configurações recomendadas do %1$@. Reduza a taxa de bits se seu upload for lento.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>Como usar</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Versão</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>Versão %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>A versão %1$@ é a mais recente.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>Posição vertical em que o zoom fixo se centraliza</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>Vertical — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vídeo</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">Projetos de vídeo</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>Os vídeos tocam nos seus alto-falantes enquanto a cena está no palco. O som deles ainda não é mixado nas gravações nem nas transmissões.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>Câmera virtual</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>Enquadramento da câmera virtual</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>Câmera virtual</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>Câmera virtual pronta</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>Visibilidade</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>Visitar %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>Vocabulário</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>Voz</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>Forma de onda da voz</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>Volume</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>Aguardando a captura de tela</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>Aguardando o navegador…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>Aguardando você</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>Papéis de parede</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>Temperatura</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>Assistir à gravação no seu player de vídeo padrão</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>Assistir a este take</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>Marca d'água</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>Marca d'água em todas as cenas…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>Marcas d'água</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>Marcas d'água e logos colocados aqui ficam por cima, seja qual for a cena ou o layout no palco.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>Peso</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>Com o que o novo projeto começa</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>Novidades</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>Ao terminar</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>Ao entrar ao vivo</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>Quando a publicação sai (seu fuso horário)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>Sempre que o reconhecimento ouvir o primeiro texto, as legendas usarão o segundo. Só palavras inteiras, sem diferenciar maiúsculas; várias palavras são permitidas. Vale para novas transcrições.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">Para onde vai o material gravado: o projeto inteiro ou uma cena</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>Onde o timer fica no palco</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>Qual modelo do Pelmora o cria; Automático deixa o Pelmora escolher um bom</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>Qual iPhone ou iPad conectado capturar</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>Em qual canto a bolha da câmera fica</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>Em qual tela a área está</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>De qual lado a câmera fica</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>Quem vê</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>Projeto inteiro</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>Tela inteira</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>Widescreen — YouTube, a maioria das transmissões e chamadas</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Largura</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>Largura como fração do quadro. Você também pode arrastar a alça do canto na pré-visualização.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>Parte da largura na proporção, ex.: 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Janela</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>As janelas são lembradas enquanto ficam abertas. Se um app for fechado, escolha a janela dele de novo.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>Palavra por palavra</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>Espaço de trabalho</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>Gravar um arquivo de legendas separado que players e o YouTube podem carregar</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>Você pode fechar esta aba e voltar ao Quorvane.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>Você tem a versão %1$@. Atualize-a com seu gerenciador de pacotes ou baixe-a em %2$@</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>Você tem a versão %1$@. Atualize-a com seu gerenciador de pacotes.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>Você precisa de pelo menos uma cena</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>Você entrou no YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>Conta do YouTube</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>O YouTube não retornou os detalhes da transmissão.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>O YouTube retornou o erro %1$@.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>O login do YouTube expirou. Entre novamente.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>O login do YouTube não está configurado nesta versão.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Seu nome</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>Seu nome · cargo</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>Seu nome, mostrado na cartela de nome</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>Seu cargo ou empresa, mostrado abaixo do seu nome</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>Suas cenas e seu visual serão substituídos. O que você tem agora é salvo como “%1$@”.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>Não foi possível ler suas configurações, então o Quorvane foi iniciado com as configurações padrão. %@ foi deixado como está, e as alterações feitas agora não serão mantidas.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>Não foi possível ler suas configurações, então o Quorvane foi iniciado com as configurações padrão. O arquivo de configurações antigo está em %@.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>Seu palco é %1$@. Mude-o para %2$@ para que nada seja cortado.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>Seu texto aqui</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>Seu cargo</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>Seu usuário não pode abrir uma câmera. Entre no grupo video (sudo usermod -aG video $USER) e depois saia da sessão e entre de novo.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>Seus</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>Dar zoom nos cliques</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>Dê zoom para escolher qual parte da tela mostrar.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>Dar zoom na tela compartilhada e ficar lá. O zoom automático nos cliques continua funcionando por cima</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>Desfoque de movimento do zoom</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>Aproximar ou afastar a linha do tempo para editar com mais precisão</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>câmera</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>recolhida</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>som do computador</translation>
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
            <translation>Arredondada</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>O Espelhamento do iPhone não está disponível neste computador</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone ou iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>Toques no iPhone</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>Gravando</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>Aberto</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>quadros atrasados %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>microfone</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>movido</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>nenhuma cena salva — abre com as atuais</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>Etapa</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>renderização %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>tela</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>gravacaodetela, tutorial</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>Legenda</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>o servidor respondeu com o status %1$@.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>a resposta do servidor não é um feed de atualizações.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>esta cena</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>Não é possível usar “%1$@”: com %2$@ × %3$@ pixels, é grande demais. Escolha uma imagem de no máximo %4$@ × %5$@ pixels.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>Não é possível usar “%1$@”: o arquivo tem mais de %2$@ MB.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>Não foi possível ler “%1$@”.</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>“%1$@” contém em “%2$@” um número que nenhuma gravação pode ter.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>“%1$@” contém um valor do tipo errado.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>“%1$@” está cortado ou não é JSON.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>“%1$@” está faltando.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>“%1$@” é grande demais para ser de uma gravação.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>“%1$@” não é um arquivo comum.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">“%1$@” desta gravação termina em %2$@ s, antes do resto da gravação (%3$@ s): o vídeo exportado fica sem ele a partir daí. O arquivo foi cortado, talvez ao ser gravado ou copiado.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@” usa o layout %2$@, que não mostra a tela. A fonte acima é usada quando você muda para um layout com a tela.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>Não é possível usar “%@”: não é uma imagem que o Quorvane consiga ler, ou o arquivo está danificado.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>Não é possível usar “%@”: o arquivo não pode ser lido. Verifique se ele ainda existe e se você tem permissão para abri-lo.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@” em “%@”</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@” não é uma predefinição do Quorvane.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>“screen.mov” e “camera.mov” estão faltando na pasta da gravação. Coloque-os de volta lá para editar esta gravação.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”: suas cenas, configurações e takes. As alterações são salvas automaticamente.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 min</translation>
        </message>
    </context>
</TS>
