<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
            <translation> 클릭하여 새로 만들기, 열기, 다른 이름으로 저장 등</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> 그림은 %1$@초 후에 사라집니다.</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · 이 영역을 보내는 중 </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation> %1$@에 저장됨.</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> (Pelmora 크레딧).</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> (이 장면)</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · 사용자 지정</translation>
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
            <translation>%1$@(데스크톱의 작업 공간 전환과 충돌)</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + 커밋되지 않은 변경 사항</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ 사본</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@에서는 라이브마다 새 URL과 키를 발급합니다. 키는 키링에 보관됩니다.</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>%1$@ 그라데이션</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ 세로형</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>%1$@ 레이아웃</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@줄. 타임라인에서 줄을 클릭하면 텍스트를 고칠 수 있습니다. 내보내기 시 .srt 파일도 만들 수 있습니다.</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%2$@의 %1$@이(가) 손상되어 목록에 표시할 수 없습니다: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>이 중 %1$@개를 다른 앱이 사용 중입니다. 다른 키를 사용해 보세요.</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%2$@의 %1$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@에서는 가로 영상만 표시됩니다</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>%1$@ 서체</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · 트랙 분리</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · 연결 끊김</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · 연결할 수 없음</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · 준비됨</translation>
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
            <translation>%1$@ — 클릭하여 사용, 오른쪽 클릭하여 편집</translation>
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
                <numerusform>프로젝트 %2$lld개 중 %1$lld개</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@바이트</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d분</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld줄. 타임라인에서 하나를 클릭해 텍스트를 고치세요. 내보내기는 .srt 파일도 쓸 수 있습니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>이 단축키 중 %lld개를 다른 앱이 사용 중입니다. 설정 → 단축키 및 자동화에서 다른 키를 고르세요.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>이 단축키 중 %lld개를 다른 앱이 사용 중입니다. 해당 앱을 종료한 다음 Quorvane을 다시 여세요.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld퍼센트</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>프로젝트 %lld개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>장면 %lld개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>테이크 %lld개</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1분</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>0%로 하면 윤곽선만 남습니다 — 화면의 무언가를 테두리로 강조할 때 유용합니다</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1바이트</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">장면 1개</translation>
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
            <translation>초당 30프레임: 강연과 통화의 표준</translation>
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
            <translation>초당 60프레임: 더 부드러운 움직임, 더 큰 파일</translation>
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
            <translation>“Part 2”라고 적힌 깔끔한 타이틀 카드, 짙은 파란색</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>새로 설정</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>영상 아래에 깔 음악 트랙</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>이 그라데이션을 찾기 위한 이름</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>목록에서 이 오버레이를 찾기 위한 이름</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>휴대폰 화면은 여기에 도착하기 전에 잘릴 수 있습니다. 더 넓게 보려면 휴대폰을 가로로 돌리세요.</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>모델이 기반으로 삼을 그림: 재생 헤드 위치의 영상 프레임 또는 이전에 만든 이미지(수정하려는 경우)</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>영상 위에 놓을 그림</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>프리셋에는 모든 장면(레이아웃, 위치, 오버레이, 화면 설정, 화면과 카메라)과 모양 및 발표자 설정이 담깁니다. 프리셋을 불러오면 현재 장면이 바뀌며, 기존 내용은 먼저 자동 저장됩니다.</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>저장된 프리셋</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>영상 위에 놓을 짧은 비디오 클립</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>추가 색상이 모서리에서 번지는 부드러운 혼합</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>부드러운 휙 소리 전환 효과</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>효과음 또는 배경음</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>입력한 텍스트를 읽어 주는 내레이션</translation>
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
            <translation>정보</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Quorvane 정보</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>강조 색상</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>손쉬운 사용</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>손쉬운 사용 · 선택 사항</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>계정</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>오버레이 추가</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>장면 추가</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>이 장면에 PNG, JPEG, SVG 또는 움직이는 GIF를 추가합니다.</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>색상 추가(최대 4개)</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>사각형, 둥근 상자, 타원을 추가합니다 — 강조 표시나 테두리에 유용합니다.</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>확대하는 동안 약간의 블러를 주어 움직임을 부드럽게 합니다</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>용어 추가(예: Orbisk)</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>이 장면에 텍스트 상자를 추가합니다. 미리보기에서 드래그하여 배치하세요.</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>제목과 시청 대상을 입력한 다음 아래의 스트림 URL과 스트림 키를 복사하세요.</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>워터마크 추가…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>재생 헤드 위치에 줌 블록 추가(Z)</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>재생 헤드 위치에 추가</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>오버레이 탭에서 로고, 텍스트, 반복 영상을 위에 추가할 수 있습니다.</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>1분 추가</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>계정 추가나 재연결은 Drovik에서 하세요. 새로 고침하면 여기에 나타납니다.</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>대체어 추가</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Drovik API 키 추가</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>설정에서 Drovik API 키 추가</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">영상 프로젝트를 보려면 설정 → 소셜에서 Drovik API 키를 추가하세요.</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>여기에서 Reelyard 프로젝트를 보려면 Drovik API 키를 추가하세요.</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>인스펙터(발표자 → 텔레프롬프터)에 원고를 추가하세요. 말하는 동안 카메라 바로 아래에서 스크롤됩니다.</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>줌 추가</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>추가한 사운드</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>테이크를 녹화한 뒤 옆에 있는(또는 라이브러리의) 게시…를 클릭하면 업로드하고, 캡션을 쓰고, 계정을 골라 바로 게시하거나 예약하거나 임시 저장할 수 있습니다.</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>모두 대문자</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>모든 이미지</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">모든 이미지 (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>모든 프로젝트</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>모든 상태</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>모든 동영상</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>허용</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>한 번 허용</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>입력 감시 허용…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>링크로 녹화 시작, 라이브 시작, 카메라 켜기를 허용할까요?</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>카메라 확장 프로그램을 허용하면 통화 앱에서 스테이지를 웹캠으로 선택할 수 있습니다.</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>허용됨</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>허용…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>영상이나 앱 알림음 등 컴퓨터에서 재생되는 소리도 녹음</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>자막을 .srt로도 저장</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>이 장면에서 영상이나 앱 알림음 등 컴퓨터에서 재생되는 소리도 보내기</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>항상 허용</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>항상 어두운 인터페이스 사용</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>항상 밝은 인터페이스 사용</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>각도</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>애니메이션</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>다른 프로그램이 가상 카메라로 보내고 있습니다.</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>스테이지 뒤에 원하는 색상</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>모든 모양</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>직접 입력한 모양</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>누구나 방송을 찾아서 볼 수 있음</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>모양</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>모양, 언어 및 업데이트</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>영역</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Drovik에 최종 영상 제작을 요청합니다. 먼저 확인을 요청합니다</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>내보낼 영상의 화면비</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>지정한 시간에</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>오디오</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>내 얼굴 자동 프레이밍</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>자동 줌</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>자동 줌과 커서는 잘라낸 영역 안에서도 계속 작동합니다.</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>자동</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>클릭한 곳으로 자동으로 확대한 다음 천천히 원래대로 돌아갑니다</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>자리 비움 카드</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>자리 비움 메시지</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>잠시 후 돌아오겠습니다</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>프로젝트로 돌아가기</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>모든 프로젝트로 돌아가기(Esc)</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>기본값으로</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>레이아웃 원래 비율로 되돌리기</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>원래 자막 스타일로 되돌리기</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>맨 위로</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>배경</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>배경: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>배경 상자</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>배경 알약</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>균형</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>균형 잡힌 줌 움직임</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>동작</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>최상</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>최상은 윤곽을 가장 정확히 따라가지만 GPU를 더 많이 사용합니다</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>비트레이트</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>흐림</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>뒤쪽 공간 흐리게</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>실제 카메라처럼 빠른 줌과 패닝 중에 블러를 줍니다.</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>굵게</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>테두리</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>테두리 색상</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>아래</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>아래 가운데</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>왼쪽 아래</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>오른쪽 아래</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>상자</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>상자 색상</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>상자 불투명도</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>브랜드</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>이름 카드와 다른 오버레이에 쓰이는 브랜드 색상</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>밝기</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>앞으로 가져오기</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>잘라낸 필러 단어 되살리기</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>잘라낸 무음 구간 되살리기</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>지금까지 녹화한 모든 테이크 보기</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>빌드</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>자막을 영상에 입히기</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>케이블</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>통화 앱에서 Quorvane Camera가 더 이상 보이지 않고, 로그인할 때 서비스도 시작되지 않습니다. 언제든지 다시 설치할 수 있습니다.</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>튜토리얼용 차분한 로파이 비트, 보컬 없음</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>카메라 및 오디오</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>카메라</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>카메라와 화면 이동</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>카메라와 마이크</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>카메라 버블 크기(프레임 짧은 변 대비 비율)</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>카메라 조정…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>카메라 높이</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>카메라 룩</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>카메라 이동</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>카메라가 설치되지 않음</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>카메라 위치: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>카메라만</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>카메라 위치</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>카메라 서비스가 실행 중이 아님</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>카메라 비율</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>카메라 쪽</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>카메라 크기</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>카메라를 사용할 수 없음</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>카메라 너비</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Drovik에 연결할 수 없음</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Pelmora에 연결할 수 없음</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>YouTube에 연결할 수 없음: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>자막</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>자막 스타일</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>자막</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>USB 케이블로 연결된 iPhone 또는 iPad 캡처</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>디스플레이, 창, 시스템 오디오를 캡처합니다.</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>캡처가 아직 실행되지 않았습니다. 화면 녹화 권한과 소스를 확인하세요.</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>iPhone 미러링 창 캡처. 클릭은 터치로 표시됩니다</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>iPhone 미러링 창을 캡처합니다. 휴대폰을 마우스로 조작하므로 모든 클릭이 터치로 표시됩니다.</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>센터 스테이지</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>배경 변경</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>레이아웃 변경</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>오버레이 색상 변경</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>장면 변경</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>설정 변경</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>스테이지 변경</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>방송 설정 변경</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>영역 변경…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>AI로 변경…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>플랫폼, 스트림 키 또는 계정 변경</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>장면 변경</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>재생 헤드 아래 장면의 레이아웃 변경</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>스테이지 모양을 %1$@에 맞게 변경</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>이 그라데이션의 색상, 스타일, 각도 변경</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>변경…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>다시 확인</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>업데이트 확인…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>키를 확인하고 소셜 계정 불러오기</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>토큰을 확인하고 연결</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>이 권한을 확인합니다. 이 컴퓨터에서 권한을 주지 않으면 무엇을 바꿔야 하는지 Quorvane이 알려 줍니다</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>이 컴퓨터에서 Quorvane에 허용된 권한을 확인합니다</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>카메라 확인 중…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">업데이트 확인은 아직 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>카메라 선택</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>디스플레이 선택</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>스테이지 뒤에 놓을 그림 선택</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>장면에서 재생할 영상 선택</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>창 선택</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>이미지, SVG 또는 움직이는 GIF 선택</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>배경 이미지 선택</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>형식과 해상도를 고른 다음 편집한 영상을 MP4로 렌더링합니다</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>플랫폼, 스트림 키, 화질 선택</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>가장 가까운 지역을 고르고 “Get URL”을 클릭하세요.</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>방송할 곳을 고르고 계정 또는 키 연결</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>크로마 키</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>원</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>클래식 — 슬라이드와 구형 디스플레이</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>정리</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>음성 정리</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>음성 정리 중…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>필터 지우기</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>검색 지우기</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>검색어 지우기</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>타임라인의 블록을 클릭하여 편집하세요. 가장자리를 드래그하면 타이밍을 바꿀 수 있습니다. 컷 레인에서 드래그하면 일부를 잘라냅니다.</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>클릭 색상</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>클릭하거나 드래그하여 재생 헤드 이동</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>클릭 크기</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>클릭 스타일</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>클릭하여 이 오버레이를 편집하고, 드래그하여 이동합니다.</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>클릭하여 이 장면을 편집합니다. 가장자리를 드래그하여 트리밍하거나, Alt를 누른 채 왼쪽 가장자리를 드래그하여 장면 시작 위치를 옮깁니다. 오른쪽 클릭하여 레이아웃 변경</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>클릭하여 이 줌을 편집합니다. 드래그하여 이동하거나 가장자리를 드래그하여 타이밍 변경</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>클릭하여 편집합니다. 미리보기에서 드래그하여 이동합니다.</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>클릭하여 이 자막의 텍스트를 고칩니다. 드래그하여 이동하거나 가장자리를 드래그하여 타이밍 변경</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>클릭하여 “%1$@”에 다른 카메라를 선택합니다. 장면마다 다른 카메라를 쓸 수 있습니다</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>클릭하여 다른 디스플레이 선택</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>클릭하여 다른 창 선택</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>클릭하여 재생</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>클릭</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>클릭 및 움직임</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>클릭과 키 입력은 XInput 2로 감지합니다. XInput 2를 지원하는 서버의 X11 세션을 사용하세요.</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>클릭, 자동 줌, 커서, 키 입력</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>설정을 닫고 스튜디오로 이동(Enter)</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>지금 설정을 닫습니다. 권한은 나중에 허용할 수 있습니다(Enter)</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>텔레프롬프터 닫기</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>플레이어 닫기</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>변경하지 않고 닫기</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>영역을 바꾸지 않고 닫기(Esc)</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>내보내지 않고 닫기(Esc)</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>라이브를 시작하지 않고 닫기(Esc)</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>게시하지 않고 닫기(Esc)</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>저장하지 않고 닫기</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>리모컨 접기</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>이 섹션 접기</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>색상 %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>색의 진하기. 0%는 흑백입니다</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>그리기(Ctrl+Shift+D)로 그린 선의 색상</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>텍스트 뒤 상자의 색상</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>자막 텍스트 색상</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>클릭 강조 색상</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>레이저 포인터 색상</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>글자 외곽선 색상</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>화면 테두리 색상</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>타이머 텍스트 색상</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>말하는 단어의 색상</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>선택한 각도로 색이 직선 방향으로 섞입니다</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>끝났을 때 실행할 명령</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>녹화를 시작하거나 방송을 시작할 때 실행할 명령</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>명령(예: notify-send "Off air")</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>명령(예: notify-send "On air")</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>완료됨</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>연결</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>%1$@ 연결</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>먼저 %1$@에 연결하세요: 로그인하거나 스트림 키를 붙여넣으세요</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Drovik 연결</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Drovik을 연결해 소셜 계정에 테이크를 게시하거나 예약합니다</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>먼저 플랫폼을 연결하세요: 스트리밍을 클릭하여 설정합니다.</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>케이블로 연결하고 잠금을 해제한 다음 ‘신뢰’를 탭하세요.</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>먼저 Drovik 계정을 연결하세요. Quorvane은 Drovik에 연결한 소셜 계정을 통해 게시합니다.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Pelmora 계정을 연결하면 AI 모델로 이미지, 비디오 클립, 내레이션, 사운드를 만들 수 있습니다.</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Pelmora 계정을 연결해 편집기에서 AI 모델을 사용합니다</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>연결됨</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>%@(으)로 연결됨</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>연결됨 · 계정 %lld개</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>연결 중</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>%1$@에 연결 중… 클릭하여 취소(Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>연결 중…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>녹화 계속(Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>타이머 계속</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>대비</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>아래의 기본 스트림 키를 복사하세요.</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>아래의 서버 URL과 스트림 키를 복사하세요. 각 키는 라이브 한 번에만 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>아래의 스트림 URL과 스트림 키를 복사하세요. 예약된 이벤트 시작 최대 1시간 전부터 표시됩니다.</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>주소 복사</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>스트림 키를 복사하여 아래에 붙여넣으세요.</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>아래의 스트림 키를 복사하세요. 다시 쓰려면 “고정 스트림 키 사용”을 켜세요.</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>이 장면의 모서리, 테두리, 자르기, 색상을 모든 장면에 복사</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>모서리</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>모서리 반경</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>모서리</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>이 장면에서 공유하는 화면의 모서리, 테두리, 자르기, 색상</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>올바른 표기</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>시스템 오디오를 캡처할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>캡처할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>업데이트를 확인할 수 없음</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>디스플레이 서버에 연결할 수 없습니다.</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>%@ 폴더를 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>프리셋을 내보낼 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>테이크를 마무리할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>라이브를 시작할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>플러그인을 설치할 수 없음</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>이 프로젝트를 불러올 수 없습니다</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>프로젝트를 불러올 수 없습니다</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>%1$@을(를) 열 수 없습니다: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>“%@” 프리셋을 열 수 없습니다.</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>“%1$@”을(를) 열 수 없음</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>파일을 재생할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>%1$@에 게시할 수 없음: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Drovik의 응답을 읽을 수 없습니다: 프로젝트 목록이 객체가 아닙니다.</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Drovik의 응답을 읽을 수 없습니다: 텍스트가 JSON이 아닙니다.</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>프리셋 이름을 바꿀 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>프로젝트 이름을 바꿀 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>프리셋을 저장할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>프로젝트를 저장할 수 없습니다: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>녹화를 시작할 수 없습니다: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>카운트다운</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>설정한 길이에서 0까지 센 다음 초과 시간 표시</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>카운트업</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>0부터 세기</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>충돌 보고서</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>만들기</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>라이브 이벤트를 만들고(또는 지금 라이브 시작) “외부 스트리밍 도구”를 선택하세요.</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Drovik에서 영상을 만들면 여기에 표시되며, 바로 녹화하고 시청할 수 있습니다.</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>프로젝트를 만들고 전환합니다. 현재 프로젝트는 먼저 저장됩니다</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>게시물 만드는 중…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>자르기</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>카메라 영상을 잘라서 확대</translation>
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
            <translation>커서</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>커서 크기</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>사용자 지정(%1$@:%2$@)</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>사용자 지정 RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>사용자 지정 색상</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>사용자 지정 모양</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>사용자 지정…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>컷</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>그린 스크린 같은 단색 배경을 잘라냅니다. 윤곽이 가장 깔끔합니다</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>확대·축소할 때 바로 전환합니다</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>아래쪽을 이만큼 잘라냅니다 — 패널을 숨길 때 유용합니다</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>캡처한 화면의 왼쪽을 이만큼 잘라냅니다</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>캡처한 화면의 오른쪽을 이만큼 잘라냅니다</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>위쪽을 이만큼 잘라냅니다 — 상단 바를 숨길 때 유용합니다</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>사람만 잘라내고 뒤에 배경을 보여 줍니다</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>컷</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>어둡게</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>기본</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>기본 비율</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>기본 스타일</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>장면 삭제</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>자막 삭제</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>오버레이 삭제</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>이 오버레이 삭제</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>이 장면 삭제</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>이 테이크를 삭제합니다. 휴지통으로 이동됩니다</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>줌 삭제</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>원하는 내용을 설명하세요</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>방송 대상</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>긴 공백을 찾아 잘라내기</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>진단</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>커서 주변을 제외하고 모두 어둡게(Meta+Alt+S)</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>혼합 방향: 0°는 왼쪽에서 오른쪽, 90°는 위에서 아래</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>연결 해제</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>Quorvane에서 YouTube 계정 연결 해제</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>이 메시지 닫기</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>디스플레이</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>미리 보는 동안 영상 위에 자막 표시</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>누른 키보드 단축키를 화면에 표시</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>누른 키를 스테이지에 표시</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>허용 안 함</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>완료</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>편집 완료</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>초안</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>초안 영상</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>디스플레이에서 사각형을 드래그하여 보낼 부분을 고르세요</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>이 레인을 가로질러 드래그하면 테이크의 일부를 잘라냅니다</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>미리보기에서 카메라나 화면을 드래그하면 이 장면 안에서 옮길 수 있습니다. 더블 클릭하면 원래 위치로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>미리보기에서 카메라, 화면, 오버레이를 드래그하여 배치하세요. 더블 클릭하면 원래 위치로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>드래그하여 보낼 영역 선택</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>드래그하여 이 장면의 카메라를 이동합니다. 더블 클릭하면 원래 위치로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>드래그하여 카메라를 이동합니다. 더블 클릭하면 원래 위치로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>드래그하여 이 장면의 화면을 이동합니다. 더블 클릭하면 원래 위치로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>드래그하여 화면을 이동합니다. 더블 클릭하면 원래 위치로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>드래그하여 크기를 조절합니다.</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>그리기</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>그리기 및 레이저</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>화면의 영역 둘레에 점선 테두리를 그려 시청자에게 보이는 부분을 알 수 있게 합니다. 시청자에게는 보이지 않습니다</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>어떤 배경에서도 읽히도록 텍스트 뒤에 둥근 상자를 그립니다</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>휴대폰 화면 둘레에 iPhone 베젤 그리기</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>글자에 외곽선 그리기</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>자막을 영상 프레임에 영구적으로 그리기</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>다른 오버레이보다 위에 그리기</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>바로 앞 오버레이보다 위에 그리기</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>다른 오버레이보다 아래에 그리기</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>바로 뒤 오버레이보다 아래에 그리기</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>화면에 그리기</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>화면에 그리기</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>화면에 그리기(Ctrl+Shift+D). Esc로 중지, C로 지우기.</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>영상에 마우스 포인터 그리기</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>스테이지에 마우스 포인터 그리기</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>그리기</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">화면에 그리기는 아직 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>화면에 그리기에는 X11 세션이 필요한데, 이 데스크톱 세션은 X11이 아닙니다.</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>그린 뒤 이 시간이 지나면 사라집니다. 안 함 = 지우거나 그리기를 멈출 때까지 남습니다</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>화면 아래에 부드러운 그림자를 넣어 배경에서 떠 보이게 합니다</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik API 키(</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik에서 해당 프로젝트나 장면을 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik 기본값</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik에서 이 장면의 영상 소스를 받지 않았습니다.</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik에서 영상 소스 링크를 받지 않았습니다.</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik에서 API 키를 받지 않았습니다</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik이 이 프로젝트나 장면에 이 앱에서 쓸 수 없는 ID를 부여했습니다.</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik에서 아직 최종 영상을 완성하지 않았습니다. 이것은 최신 초안입니다.</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik에서 아직 이 영상을 제작하고 있습니다.</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik에서 추가 입력을 기다리고 있습니다</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik에서 녹화를 기다리고 있습니다</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik이 이 앱에서 읽을 수 없는 프로젝트를 반환했습니다.</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik이 예상하지 못한 프로젝트 목록을 반환했습니다.</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik에서 지금 이 프로젝트를 처리합니다. Drovik 크레딧이 사용될 수 있습니다.</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>복제</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>장면 복제</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>지속 시간</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>각 테이크는 화면, 카메라, 오디오를 별도 트랙으로 보관하므로 나중에 다시 편집할 수 있습니다.</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>가장자리 부드럽게</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>오버레이 편집</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>타임라인에서 선택한 블록 편집</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>“%1$@” 편집…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>편집기</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>편집…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>타원</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>통화 앱이 화면을 자르지 않도록 그림 둘레에 두는 빈 공간</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>왼쪽과 오른쪽 가장자리의 빈 공간</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>위쪽과 아래쪽 가장자리의 빈 공간</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>라이브 방송 종료(Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>시청자가 따라올 수 있도록 커서를 크게 표시</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>그린 내용 모두 지우기(C)</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc, Ctrl+Shift+D 또는 오른쪽 클릭으로 중지</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc, 오른쪽 클릭 또는 완료로 레이저 중지</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>모든 장면</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>리모컨 펼치기</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>이 섹션 펼치기</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>이 데스크톱에서 Quorvane이 화면 녹화 권한을 얻는 방법 설명</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>현재 설정 내보내기…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>내보낸 프리셋에는 장치 정보가 빠지므로 어느 컴퓨터에서나 쓸 수 있습니다. 오버레이의 이미지와 영상은 파일 위치로 연결됩니다.</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>내보냄: “%1$@”</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@”을(를) 내보냈지만 완전하지 않습니다.</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>실패</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>빠름</translation>
        </message>
        <message>
            <source>File</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>채우기</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>채우기 색상</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>채우기 불투명도</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>필러</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>이름으로 프로젝트 필터링</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>앱 이름이나 제목으로 창 필터링</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>최종 영상</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>찾기</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>이름이나 상태로 프로젝트 찾기</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>이름, 프로젝트, 자막 속 단어로 테이크 찾기</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>브라우저에서 Pelmora 로그인을 마무리하세요…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>통화 앱에 맞추기</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>스테이지를 통화 앱에 맞추기: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>이 자막 줄에 표시되는 단어 고치기</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>고정 영역</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>거울처럼 카메라를 좌우로 뒤집기</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>초점 X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>초점 Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>라이브 시 집중 모드</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>커서 따라가기</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>글꼴</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>텔레프롬프터 원고의 글꼴 크기</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>영상 소스</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>영상 소스 보낼 곳</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>빔 스플리터 방식 텔레프롬프터용입니다.</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>스테이지에 얼굴을 보여 주기 위해</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>목소리를 위해</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>이 컴퓨터에서 Drovik API 키 삭제</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>이 컴퓨터에서 Pelmora 토큰 삭제(모든 곳에서 끄려면 Pelmora → 설정 → MCP에서 취소하세요)</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>형식</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>프레임</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>프레임 레이트</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>프레이밍</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>통화 앱용 프레이밍</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>테이크 전체의 프레이밍, 배경, 커서, 카메라 룩</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>앞</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>전체 프레임</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>간격</translation>
        </message>
        <message>
            <source>General</source>
            <translation>일반</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>생성</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>말한 내용으로 자막을 생성하고 편집</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>자막 생성</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>부드럽게</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>인수를 포함한 명령을 입력하세요(예: 방해 금지 모드를 켜는 명령). Quorvane은 셸 없이 직접 실행합니다. 공백이 들어간 단어는 큰따옴표로 묶으세요.</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>이 테이크의 모든 장면에 이 장면과 같은 카메라, 화면, 여백, 위치 적용</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>이 장면의 이름 바꾸기</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>이 테이크에 이름 지정</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>커서가 흔들리지 않고 위치 사이를 부드럽게 이동합니다</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>전역 키보드 단축키, 집중 모드 및 Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>라이브 시작</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>%1$@에서 라이브 시작</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>%1$@에서 라이브 시작(Ctrl+Shift+L). 오른쪽 클릭하여 방송 설정</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>통화 앱이 카메라를 열면 방송 시작</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>괜찮은 윤곽, 모든 프레임에 맞춰 처리</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google에서 YouTube 접근 권한을 주지 않았습니다.</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google에서 로그인 코드를 반환하지 않았습니다.</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Google 로그인 서비스가 예상과 다르게 응답했습니다. 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>그라데이션</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>그라데이션 %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>그라데이션</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>%1$@ 권한을 허용합니다. 이 컴퓨터에서 바꿔야 할 점을 보여 줍니다</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>후광</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>해시태그</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>인식된 말</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>더 굵은 글자</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>아주 굵게</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>높이</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>프레임 대비 높이 비율</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>비율의 높이 값(예: 9)</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>도움말</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>숨기기</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>%1$@ 숨기기</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>워터마크 숨기기</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>일반 입력은 숨기고 Ctrl, Meta, Alt 조합, 화살표 키, Enter는 표시합니다.</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>텔레프롬프터 창 가리기</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>텔레프롬프터를 숨깁니다. 어느 쪽이든 시청자에게는 보이지 않습니다</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>이 오버레이 숨기기</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>비트레이트가 높을수록 선명하지만 더 빠른 업로드 속도가 필요합니다</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>강조</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>클릭 강조</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>강조 색상</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>왼쪽 클릭 강조 색상</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>오른쪽 클릭 강조 색상</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>%1$@ 키를 누른 채 드래그하여 무언가를 가리키세요 — 선은 저절로 사라집니다. 다른 앱에서도 작동합니다.</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Alt를 누르고 있으면 커서 위치를 확대합니다. 입력 감시 권한이 필요합니다.</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>이 키를 누른 채 드래그하면 어떤 앱에서든 레이저로 그릴 수 있습니다. 놓으면 멈춥니다</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>이 키를 누른 채 1–9를 누르면 해당 장면으로 전환됩니다 — 어떤 앱에서든, 녹화·방송·발표 중에도 가능합니다. Meta만 쓰면 데스크톱의 작업 공간 단축키와 충돌합니다.</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>줌 고정</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>커서 위치에 줌 고정  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>가로</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>고정 줌 중심의 가로 위치</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>화면 위 카메라 버블의 크기</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>자막 텍스트의 크기</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>키 색상과 얼마나 다른 색까지 제거할지 정합니다. 조명이 고르지 않으면 높이세요.</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>자동 줌이 화면을 확대하는 정도</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>이 줌이 화면을 확대하는 정도</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>원고가 스크롤되는 속도</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>머리카락과 모션 블러에 맞춰 가장자리가 흐려지는 정도</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>윤곽이 배경에 녹아드는 정도</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>영상 아래쪽부터 잰 자막의 높이</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>클릭 강조가 표시되는 크기</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>각 클릭 강조가 보이는 시간</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>각 레이저 선이 사라지기 전까지 남아 있는 시간</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>장면 및 줌 전환에 걸리는 시간</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>장면 전환과 레이아웃 변경 애니메이션 시간</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>결과물의 길이. 일부 모델은 길이를 직접 정합니다</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>타이머가 작동하는 시간. 변경 사항은 다음에 시작하거나 다시 시작할 때 적용됩니다</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>영상 재생 음량</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>목소리 대비 이 사운드의 음량</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>카메라가 1초에 보내는 화면 수</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>카메라가 보내는 픽셀 수. 많을수록 선명하지만 컴퓨터의 부담이 커집니다</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>영상에서 마우스 클릭을 강조하는 방식</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>스테이지에서 마우스 클릭을 강조하는 방식</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>프레임 높이에서 카메라가 차지하는 비율</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>프레임 높이에서 화면이 차지하는 비율</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>프레임 너비에서 카메라가 차지하는 비율</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>프레임 너비에서 화면이 차지하는 비율</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>카메라가 차지하는 높이 비율. 나머지는 화면이 차지합니다</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>카메라가 차지하는 너비 비율. 나머지는 화면이 차지합니다</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>화면 모서리의 둥근 정도</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>공유 화면 모서리의 둥근 정도</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>오버레이의 투명도</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>상자의 불투명도</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>외곽선의 불투명도</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>뒤쪽 공간을 흐리게 하는 강도</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>미러링한 iPhone의 탭을 강조하는 방식</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>iPhone 탭을 강조하는 방식</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>자막이 목소리를 따라가는 방식</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>통화 앱이 기대하는 카메라 프레임에 스테이지를 맞추는 방식</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>시간 표시 방식</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>글자의 굵기</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>화면 녹화를 허용하는 방법</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>자막이 다음 줄로 넘어가기 전 최대 너비</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>화면을 읽을 수 없다면 Quorvane에는 X11 세션이 필요합니다.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>이미지 / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>이미지 또는 GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Pelmora에서 만든 이미지, 클립, 내레이션, 사운드가 여기에 표시됩니다.</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>가져오기…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Live Producer에서 Streaming software를 선택하세요.</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>TikTok LIVE Producer에서 제목과 카테고리를 추가한 다음 Save &amp; Go LIVE를 누르세요.</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>YouTube 스튜디오에서 만들기 → 라이브 스트리밍 시작 → 스트림을 선택하세요.</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>모든 통화 앱에서</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>진행 중</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>편집기에서 AI 탭을 여세요. 원하는 내용을 설명하고, 모델을 고르고(또는 Pelmora에 맡기고), 필요하면 재생 헤드 위치의 프레임에서 시작합니다. 이미지와 비디오 클립은 재생 헤드 위치의 장면에 배치되고, 내레이션과 사운드는 재생 헤드 위치에서 시작됩니다.</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>크리에이터 대시보드에서 설정 → 스트림을 여세요.</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>이 컴퓨터의 소리 포함</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>카메라 대비를 높이거나 부드럽게</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>인셋</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>설치</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>카메라 설치</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Linux에서 Stream Deck 플러그인을 실행하는 OpenDeck을 설치하고 한 번 연 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Stream Deck 플러그인 설치</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Stream Deck 앱에 Quorvane 플러그인 설치</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Elgato의 Stream Deck 앱을 설치한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>카메라 확장 프로그램을 설치하고 통화 앱에서 스테이지가 보이는 방식을 조정합니다</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>카메라 확장 프로그램을 설치합니다. 이 컴퓨터에 필요한 것을 Quorvane이 알려 줍니다</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>카메라 설치 중…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">여기서는 플러그인을 설치할 수 없습니다.</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>설치…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>재생 헤드 위치에서 시작하여 목소리와 함께 재생됩니다.</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>재생 헤드 위치의 장면에 배치됩니다. 미리보기의 오버레이에서 드래그하여 옮기거나, 장면을 분할하여 표시 시간을 줄이세요.</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>이 장면을 앞 장면과 합치기</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>원고 처음으로 돌아가기</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>가라오케</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>현재 내용 유지</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>워터마크처럼 모든 장면 위에 유지</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>스테이지에 있는 장면에만 유지</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>그 탭을 열어 두고, Quorvane이 스트리밍을 시작하면 거기서 라이브 시작을 누르세요.</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>영역을 고정된 모양으로 유지합니다. “스테이지에 맞춤”은 여백 없이 스테이지를 채웁니다</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>끌 때까지 스테이지를 커서 위치에서 확대된 상태로 유지(Meta+Alt+Z)</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>이 그라데이션을 목록에 보관하고 스테이지 뒤에 사용</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>움직여도 가운데에 알맞은 크기로 유지합니다.</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>키 색상</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>키보드 단축키</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>숫자와 함께 눌러 장면을 전환하는 키</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>키 입력</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>테이크에서 말한 언어. 음성 인식에 사용됩니다</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>노트북 웹캠</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>크게</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>레이저</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>레이저 포인터</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>레이저 사라짐</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>레이저 키</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>레이저 포인터: 드래그하면 빛나는 선이 그려지고 사라집니다. Esc로 중지</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>레이저 포인터: 드래그하면 빛나는 선이 그려지고 사라집니다. 언제든 %@ 키를 누른 채 드래그해도 됩니다</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>지난 결과 비용: </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>레이아웃</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>스테이지에 있는 장면의 레이아웃, 위치, 배경, 움직임</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>각 장면의 레이아웃, 화면, 카메라, 오디오는 오른쪽 탭에 있습니다.</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>자세히 알아보기</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>비워 두면 번호로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>왼쪽</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>왼쪽 클릭</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>좌우</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>길이</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>렌즈 및 줌</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Quorvane이 키 입력과 Alt 키를 볼 수 있도록 허용</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>묻지 않고 링크가 녹화, 라이브 방송, 카메라 켜기를 하도록 허용</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>자동 줌이 타이핑과 Alt 길게 눌러 확대에 반응하게 합니다.</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>배율</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>라이브러리</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>밝게</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>공유 화면을 밝게 하거나 어둡게</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>컴퓨터 부담이 가장 적음. 윤곽이 거친 편입니다</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>줄 너비</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>선형</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>라이브</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>마이크의 실시간 입력 레벨. 다른 마이크는 인스펙터의 오디오 설정에서 고르세요</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>이 YouTube 채널에서는 아직 라이브 스트리밍이 활성화되지 않았습니다. YouTube 스튜디오에서 켜세요(최대 24시간 걸릴 수 있음).</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Quorvane으로 라이브</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>불러오기</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>프리셋 불러오기</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>.qvPreset 파일을 불러옵니다. 현재 설정은 먼저 자동 저장됩니다.</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>가상 카메라를 불러오고 서비스를 시작합니다. 데스크톱이 암호를 한 번 묻습니다</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Drovik에서 계정 다시 불러오기</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>Drovik에서 연결된 소셜 계정 다시 불러오기</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>“%@”을(를) 불러올까요?</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>프로젝트 불러오는 중</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">프로젝트 불러오는 중…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">로컬 프로젝트: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>로고</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>로고와 워터마크는 이제 오버레이이므로 어디로든 드래그할 수 있고 SVG나 GIF 파일도 쓸 수 있습니다.</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>긴 순서</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>룩</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>새로 연결된 카메라 다시 찾기</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>가상 카메라 다시 찾기</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>반복</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>애니메이션 반복</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>내보낸 결과물의 컴퓨터 소리 음량</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>내보낸 결과물의 목소리 음량</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · %2$@/Exports에 저장</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>이 테이크용으로 만든 항목</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>이 오버레이 복제</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>이 장면 복제</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>색을 더 선명하게 또는 더 차분하게</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Pelmora 계정으로 이미지, 비디오 클립, 내레이션, 사운드 만들기</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>%1$@ 모양으로 만들기</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Pelmora로 만듭니다. Pelmora 크레딧이 사용됩니다</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">카메라 버블 모양: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">카메라 버블을 %1$@ 모양으로</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>카메라 버블을 원형으로 만듭니다</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>이 장면에서 카메라 버블을 원형으로 만듭니다</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>카메라 버블을 둥근 사각형으로 만듭니다</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>이 장면에서 카메라 버블을 둥근 사각형으로 만듭니다</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>카메라 버블을 정사각형으로 만듭니다</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>이 장면에서 카메라 버블을 정사각형으로 만듭니다</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>카메라 영상을 밝게 하거나 어둡게</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Pelmora로 만들기</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>나만의 그라데이션 만들기</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>프리셋 관리…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>여백</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>스테이지에 맞춤</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>데스크톱의 밝은 또는 어두운 모양 따르기</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>나와 시청자</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet, Zoom, Teams는 타일을 채우려고 카메라 화면을 자르는 경우가 많습니다. 그림을 4:3 안전 영역 안에 두거나 여백(전체 또는 좌우와 상하 따로)을 추가하여 중요한 부분이 잘리지 않게 하세요. 잘릴 부분에는 시청자에게 부드러운 블러가 보입니다.</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>회의 타이머</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>이전과 합치기</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>메시</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>메시지</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>마이크</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>마이크 레벨</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>마이크 음소거됨</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>이 장면에서 쓰는 마이크. 장면마다 다른 마이크를 쓸 수 있습니다</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>최소 줌</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>분만</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>좌우 반전</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>텍스트 반전</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>미러링</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>모델</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>고정폭</translation>
        </message>
        <message>
            <source>More</source>
            <translation>더 보기</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>이 테이크의 추가 작업</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>설정에서 더 많은 옵션 보기</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>밝고 어두운 부분의 차이를 늘리거나 줄이기</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>움직임</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>모션 블러</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>아래로 이동</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>오버레이 이동</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>장면 이동</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>위로 이동</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>가로로 움직여 테이크 미리 보기, 클릭하여 재생</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>스테이지에서 이동</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>확대된 화면을 좌우로 이동</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>확대된 화면을 위아래로 이동</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>이 장면을 목록에서 앞으로 이동</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>이 장면을 목록에서 뒤로 이동</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>이 테이크를 휴지통으로 옮길까요?</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>휴지통으로 이동</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>휴지통으로 이동…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>재생 헤드로 이동</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>음악</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>음소거</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>이 장면에서 마이크 음소거</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>이 장면에서 음소거됨</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>이름 카드</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>이름 카드, 텔레프롬프터, 회의 타이머</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>현재 장면과 설정으로 만들 새 프리셋의 이름</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>인식기가 예상해야 할 이름과 용어(예: 브랜드, 사람 이름). 새 받아쓰기에 적용됩니다. 기존 자막을 갱신하려면 자막을 다시 생성하세요.</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>스트림 키가 포함된 LIVE 권한이 필요합니다(보통 팔로워 1,000명 이상, 일부 지역 제외).</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>안 함</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>새 프로젝트</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>새 프로젝트…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>새 장면</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>새 그라데이션</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>장면의 새 이름</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>새 장면</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>새 장면, 스테이지에 있는 장면의 복사본으로 시작</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>최신순</translation>
        </message>
        <message>
            <source>News</source>
            <translation>소식</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Quorvane 팀 소식</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>다음</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>다음 빈 시간대</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>다음 장면(오른쪽 화살표)</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>다음 단계</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>다음: 테이크 %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>아직 Reelyard 프로젝트가 없습니다</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>계정이 없습니다. Drovik에서 소셜 계정을 연결한 다음 새로 고치세요.</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>아직 선택한 영역 없음</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>카메라를 찾을 수 없음</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>카메라를 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>카메라를 찾을 수 없습니다. 카메라를 연결한 다음 새로 고치세요.</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>디스플레이를 찾을 수 없습니다. 화면 녹화 권한을 확인하세요.</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>파일 없음</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>이 컴퓨터에서는 iPhone이나 iPad를 보낼 수 없습니다. iPhone 미러링이 없고 케이블로 연결된 전화도 찾을 수 없습니다. 화면을 보내려면 디스플레이, 창 또는 영역을 선택하세요.</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>이 컴퓨터에서는 iPhone이나 iPad를 보낼 수 없습니다. iPhone 미러링이 없고 케이블로 연결된 전화도 찾을 수 없습니다. 이전에 선택한 화면을 계속 보내고 있습니다.</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>마이크 없음</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>마이크를 찾을 수 없음</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>마이크를 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>파일의 어떤 화면도 디코딩할 수 없습니다.</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>아직 프리셋이 없습니다. 위에서 현재 설정에 이름을 붙여 저장하세요.</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>아직 미리보기가 없습니다</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>이 컴퓨터에 이것을 열 프로그램이 없습니다. xdg-utils(및 파일 관리자나 웹 브라우저)를 설치한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>프로젝트가 없습니다.</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>아직 저장된 프리셋이 없습니다 — 먼저 장면 목록에서 하나를 저장하세요.</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Quorvane을 받아 주는 사운드 서버가 없습니다. PulseAudio 또는 PipeWire를 시작한 다음(systemctl --user start pipewire-pulse) 다시 시도하세요.</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>연결된 프로젝트에 아직 테이크나 내보낸 항목이 없습니다.</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">이 프로젝트의 로컬 프로젝트에는 아직 테이크나 내보낸 영상이 없습니다.</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>아직 테이크 없음</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>아직 렌더링된 영상이 없습니다.</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>이 컴퓨터에서 웹 브라우저가 열리지 않았습니다. 로그인하려면 이 주소를 브라우저에 복사하세요:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>창을 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>“%1$@”와(과) 일치하는 창이 없습니다.</translation>
        </message>
        <message>
            <source>None</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>찾을 수 없음</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>아직 연결되지 않음</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>후반 작업을 시작하기에 Drovik 크레딧이 부족합니다.</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>로그인하지 않음</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>일치하는 항목 없음</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>이 장면에는 아직 아무것도 없습니다. 위에서 텍스트, 도형, 이미지, GIF, 영상을 추가하세요.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>ON AIR</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>끔</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>오래된순</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>X11에서는 모든 프로그램이 화면을 녹화할 수 있으므로 허용할 권한이 없습니다. 캡처가 시작되지 않으면 Quorvane이 발표하는 데스크톱에서 실행 중인지 확인하세요.</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>방송 중</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>instagram.com에서 만들기 → 라이브를 클릭하세요(프로페셔널 계정 필요).</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>링크에 대해 '항상 허용'을 선택하면 켜집니다. 다시 묻게 하려면 끄세요.</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>켬: 워터마크처럼 모든 장면 위에 유지됩니다. 끔: 이 장면에만 속합니다.</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>하나의 스테이지. 어떤 조합이든 동시에.</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>텍스트 아래에 부드러운 그림자만</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>나만</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>나만으로 하면 타이머가 녹화와 방송에 나오지 않습니다. 나와 시청자로 하면 스테이지에 그려집니다</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>이 장면에서만</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>링크가 있는 사람만 볼 수 있음</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>rtmp:// 및 rtmps:// 서버 주소로만 스트리밍할 수 있습니다.</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>웹 주소(http 또는 https)만 열 수 있습니다.</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>나만 방송을 볼 수 있음</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>불투명도</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>편집기에서 %1$@ 열기</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>브라우저에서 %1$@을(를) 열어 스트림 URL과 키 복사</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Drovik 열기</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Drovik 설정 열기</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Drovik을 열어 API 키 만들기</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Instagram 열기</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>LinkedIn Live 열기</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Live Producer 열기</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Pelmora를 열어 토큰 만들기</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>프로젝트 열기</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>프로젝트 열기…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>최근 항목 열기</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>녹화 폴더 열기</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>브라우저에서 Reelyard 열기</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>브라우저에서 Reelyard 열기</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Drovik 웹사이트에서 Reelyard 열기</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>설정 열기(Ctrl+,)</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>소셜 설정 열기…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>TikTok LIVE Producer 열기</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Twitch 대시보드 열기</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>YouTube 스튜디오 열기</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>이 Drovik 프로젝트용 Quorvane 프로젝트를 열고 원고를 불러온 다음 스튜디오로 이동</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>iPhone 미러링 열기</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>브라우저에서 열기</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>기본 플레이어로 열기</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Drovik에서 열기</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>라이브 페이지 열기</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>녹화 폴더 열기</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Drovik 웹사이트 열기</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>충돌 및 진단 로그 폴더 열기</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>파일 관리자에서 녹화 폴더 열기</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>웹 브라우저에서 영상 파일 열기</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>이 프로젝트 열기</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Drovik 웹사이트(%@)에서 이 프로젝트 열기</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">이 프로젝트의 로컬 프로젝트를 열고, 원고를 텔레프롬프터에 넣고, 스튜디오로 이동</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>편집기에서 이 테이크 열기</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>편집기에서 이 테이크를 열어 트리밍, 줌, 자막 작업</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>브라우저에서 라이브 방송 열기</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>%1$@ 여는 중…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>브라우저에서 %@ 열기</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>브라우저에서 Pelmora를 열어 로그인하고 Quorvane 허용</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>브라우저에서 Pelmora 토큰 설정 열기</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>프로젝트를 엽니다</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>선택 사항: 클릭, 키 입력, Alt 줌, 그리는 중 Esc</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>quorvane://record, /scene/2, /draw 같은 링크로 무엇이든 실행할 수도 있습니다.</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>테이크 정렬 순서</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>원본</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>외곽선</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>화면 주위 테두리, 0 = 없음</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>외곽선 색상</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>외곽선 두께</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>출력 해상도. 4K는 시간이 더 걸리고 파일이 커집니다</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>출력</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>오버레이 텍스트</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>오버레이</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>일시 정지</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>여백</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>로그인 대신 YouTube 스튜디오의 스트림 키 붙여넣기</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Pelmora → 설정 → MCP에서 만든 토큰을 붙여넣으세요</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>%1$@에서 붙여넣기</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>클립보드에서 붙여넣습니다. URL은 스트림 URL로, 나머지는 키로 들어갑니다</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Drovik → 계정 → API 키에서 API 키를 붙여넣으세요</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>플랫폼이나 미디어 서버의 서버 URL과 스트림 키를 붙여넣으세요.</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Pelmora → 설정 → MCP의 토큰을 붙여넣으세요</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>일시 정지</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>녹화 일시 정지</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>재생 일시 정지(Space)</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>테이크를 끝내지 않고 녹화 일시 정지(Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>원고 일시 정지(Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>타이머 일시 정지</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>일시 정지됨</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora 토큰(</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>펜</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>펜 사라짐</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>성능 오버레이</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>성능 오버레이</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>권한</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>휴대폰 프레임</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>녹화나 방송 내내 모든 장면 위에 표시할 로고나 이미지(PNG, SVG…)를 고르세요.</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>모든 장면 위에 표시할 로고를 고르세요. 오버레이 탭에서 편집할 수 있습니다.</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>플랫폼 선택</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>플랫폼을 고르고 스트리밍 품질을 설정합니다</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">먼저 프로젝트를 선택하세요</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">먼저 테이크나 내보낸 영상을 선택하세요</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>편집할 테이크 선택</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>카메라에서 고르기</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>한 번만 고르면 됩니다. 화면, 카메라, 줌, 장면 전환 등 스테이지에 있는 모든 것이 그대로 통화 상대에게 보이며, 화면 공유 단계가 필요 없습니다.</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>화면 모양</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>재생 헤드 위치에 테이크에 다시 배치</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>이 결과 배치, 변경 또는 삭제</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>단색 #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>단색</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>재생</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>재생(Space)</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>재생 / 일시 정지  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>이 장면 안에서 영상 파일(MOV, MP4…)을 재생합니다. 장면이 스테이지에 있는 동안 재생됩니다.</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>처음부터 재생</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>통화로 재생</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>재생 또는 일시 정지(Space)</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>GIF를 계속 반복 재생합니다. 끄면 마지막 프레임에서 멈춥니다</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>편집한 테이크 재생(Space)</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>라이브 중인 것처럼 이 테이크를 가상 카메라로 재생</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>통화로 %1$@ 재생 중</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>편집본을 재생하려면 편집기의 플레이어가 필요한데, 이 빌드에는 아직 없습니다. 재생 헤드를 움직이면 프레임을 볼 수 있습니다</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>원본 테이크를 가상 카메라로 재생합니다</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>플러그인</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>포인터</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>위치</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>게시 시각</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>지금 게시</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>지금 게시…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>%2$@의 %1$@에 게시</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>계정 %lld개에 지금 게시할까요?</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>소셜에 게시…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>소셜에 게시</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>게시</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>게시…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>발표자</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>프리셋</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>프리셋 이름</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>프리셋</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>프리셋 및 진단</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>프리셋 (*.qvPreset);;모든 파일 (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>프리셋: 모든 장면과 설정을 저장하거나 저장한 세트 불러오기</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>미리보기는 이 목록을 열 때 찍은 정지 화면입니다.</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>이전</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>이전 장면(왼쪽 화살표)</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>비공개</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>프로그램</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>프로그램 미리보기</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>프로젝트</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>프로젝트 이름</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">프로젝트 “</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>프로젝트 “%1$@”: 장면, 설정, 테이크. 변경 사항은 자동으로 저장됩니다.</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>프로젝트: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>프로젝트</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>프롬프터</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>공개</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>선택한 날짜와 시간에 게시합니다</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>선택한 계정에 바로 게시합니다</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>펄스</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Drovik에 설정된 각 계정의 다음 빈 게시 시간대에 넣습니다</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>프레임 가운데에 놓기</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>카메라와 화면을 레이아웃의 기본 위치로 되돌리기</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>이 장면의 카메라와 화면을 레이아웃의 기본 위치로 되돌리기</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>모든 장면의 내레이션을 텔레프롬프터에 넣기</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>텍스트를 상자 위에 놓기</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>타이머를 어두운 둥근 배경 위에 놓아 잘 읽히게 하기</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">이 프로젝트의 원고를 텔레프롬프터에 넣기</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>깨끗한 오디오와 함께 스테이지에 나를 올리세요.</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>화질</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>빠르고 힘 있는 줌 움직임</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quorvane 종료</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quorvane을 종료합니다. 다음에 설정이 멈춘 곳부터 이어집니다(Ctrl+Q)</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quorvane을 종료할까요?</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Quorvane을 종료하고 새 언어로 다시 열기</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Stream Deck 앱을 종료했다가 다시 여세요. 목록에서 Quorvane 동작을 찾을 수 있습니다.</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ 사용 가능</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane Camera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane을 다시 시작할 수 없습니다. 종료한 다음 직접 여세요.</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane이 방송을 만들고, 영상이 도착하는 즉시 라이브가 시작됩니다. 중지하면 종료됩니다.</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>지난번 실행 중 Quorvane이 예기치 않게 종료되었습니다. 충돌 기록이 %@에 저장되었습니다.</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>여기서 언어를 고르지 않으면 Quorvane은 시스템 언어를 따릅니다. 변경 사항은 앱을 다시 열 때 적용됩니다.</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane이 최신 상태입니다</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane은 실행 중일 때만 이 권한을 사용합니다. 스트리밍하지 않는 한 아무것도 이 컴퓨터 밖으로 나가지 않습니다.</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane은 X11을 통해 화면을 읽습니다. 로그아웃한 다음 로그인 화면에서 X11(Xorg) 세션을 고르세요.</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane이 기본 설정으로 시작되었습니다: %@은(는) 설정 파일이 아닙니다. 파일은 그대로 두었으며, 지금 바꾸는 내용은 저장되지 않습니다.</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>%@ 녹화 중에 Quorvane이 멈췄습니다. 테이크는 기록된 부분까지 복구되었으며 프로젝트의 테이크 목록에 있습니다.</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane은 Drovik을 통해 그곳에 연결한 소셜 계정(YouTube, Instagram, TikTok, LinkedIn, X 등)에 게시합니다. Drovik의 계정 → API 키에서 API 키를 만드세요. 키는 키링에 보관됩니다.</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane은 Pelmora 계정의 AI 모델로 테이크에 쓸 이미지, 비디오 클립, 내레이션, 사운드를 만듭니다. 생성에는 Pelmora 크레딧이 사용됩니다. 로그인하면 Quorvane용 토큰이 만들어지며, Pelmora → 설정 → MCP에서 확인하고 취소할 수 있습니다. 토큰은 키링에 보관됩니다.</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>녹화</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>방사형</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>방의 일부(의자 머리 받침, 램프 등)가 함께 화면에 남으면 높이세요</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>1:4에서 4:1 사이의 비율. 짧은 변은 1080p 또는 4K 설정을 따릅니다.</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>카메라 영상 위쪽 모서리에서 배경 색상 읽기</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>준비됨</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>권장</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>권장은 각 플랫폼이 공개한 한도를 따릅니다.</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>이 계정에 게시하려면 Drovik에서 다시 연결하세요</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>녹화</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>녹화 / 중지</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>먼저 스튜디오에서 테이크를 녹화하세요.</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>이 프로젝트용으로 녹화</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>이 프로젝트용으로 녹화하면 Quorvane 프로젝트가 연결됩니다. 그 테이크와 내보낸 항목이 여기에 표시됩니다.</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">이 프로젝트용으로 녹화하면 여기에 테이크가 표시됩니다.</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>1080p로 녹화: 뛰어난 화질, 더 작은 파일</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>4K로 녹화: 가장 선명하지만 파일이 크고 컴퓨터 부담이 커집니다</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>시스템 오디오 녹음</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>녹화</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>이제 녹화할 수 있습니다. 가상 카메라는 3단계가 필요합니다.</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>녹화 파일은 %1에 저장됩니다.</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>다시 실행</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>마지막으로 취소한 편집 다시 실행(Ctrl+Shift+Z)</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>새로 고침</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>계정 새로 고침</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>소스 새로 고침</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>자막 다시 생성</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>자막을 다시 생성하면 애니메이션이 단어마다 맞춰집니다. 그때까지는 단어가 고른 간격으로 표시됩니다.</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>보통</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Drovik에서 Reelyard 프로젝트 다시 불러오기(Ctrl+R)</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>리모컨</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>카메라 제거</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>오버레이 제거</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>모든 여백 제거</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>필러 단어 제거</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>무음 제거</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>무음과 필러 단어를 제거하고 오디오 균형 맞추기</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>사운드 제거</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>가상 카메라를 제거할까요?</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>이 자막 줄 제거(Backspace)</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>이 컷을 없애 해당 부분을 다시 재생</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>이 오버레이 제거</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>이 대체어 제거</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>이 용어 제거</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>이 줌 블록 제거(Backspace)</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>프로젝트 이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>장면 이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>프리셋 이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>장면 이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>테이크 이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>프로젝트와 테이크 폴더의 이름 바꾸기</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>이 프리셋의 이름 바꾸기, 업데이트, 표시 또는 삭제</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>이름 바꾸기…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>프로젝트의 Exports 폴더에 MP4 렌더링(Enter)</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>렌더링하려면 편집기의 내보내기 기능이 필요한데, 이 빌드에는 아직 없습니다</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>지금 다시 열기</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>언어를 바꾸려면 Quorvane을 다시 여세요.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>바꾸기</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>텔레프롬프터 원고를 바꿀까요?</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">텔레프롬프터 텍스트를 바꿀까요?</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>이 프리셋으로 장면과 룩을 바꾸기(현재 설정은 먼저 자동 저장됨)</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>대체어</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>교체…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>재설정</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>카메라 및 화면 위치 재설정</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>위치 재설정</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>오버레이 크기 조절</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>해상도</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>해상도, 프레임률, 오디오 및 테이크 저장 위치</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>다시 시작</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>영상을 처음부터 다시 재생</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>복원</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>이 부분 복원</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>계속</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>녹화 계속</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>미리보기를 다시 찍고 새 디스플레이, 창, 장치 찾기</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>파일 관리자에서 저장된 테이크 보기</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>파일 관리자에서 영상 파일 보기</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>오른쪽</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>오른쪽 클릭</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>링</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>물결</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>회전</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>둥근 모서리</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>상자 모서리의 둥근 정도</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>카메라 패널 모서리의 둥근 정도</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>카메라 모서리의 둥근 정도</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>모서리의 둥근 정도</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>럼블 필터, 존재감 강조, 노이즈 게이트, 가벼운 압축.</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>실행 중</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S 분할 · Z 줌 추가 · Backspace 삭제 · Space 재생</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>스트리밍 중</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>안전 영역(4:3)</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>이 컴퓨터와 같게</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>모든 장면에서 같은 마이크, 음소거, 컴퓨터 소리 사용(화면과 카메라는 장면마다 유지)</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>모든 가장자리 동일</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>산세리프</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>채도</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>프로젝트 저장</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>다른 이름으로 프로젝트 저장</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>다른 이름으로 프로젝트 저장…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>장면을 프리셋으로 저장…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>모든 장면과 룩을 공유하거나 백업할 수 있는 .qvPreset 파일로 저장</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>모든 장면과 설정을 이 이름의 프리셋으로 저장</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>저장 후 사용</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>초안으로 저장</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>현재 설정 저장</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>초안 저장</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>프리셋 저장</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>현재 프로젝트를 저장하고 “%1” 열기</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>이 장면과 설정을 새 프로젝트로 저장하고 전환</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>장면 프리셋 저장·불러오기·공유, 브랜드 색상 및 진단</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>저장됨: %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Drovik에 임시 저장했습니다.</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>키링에 저장되므로 다음에는 클릭 한 번이면 됩니다.</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>저장된 프리셋</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>저장 위치</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>모든 장면을 레이아웃, 오버레이, 화면, 카메라와 함께 저장하고 룩 설정도 저장합니다.</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>저장 중</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>테이크 저장 중…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>마지막 테이크 저장 중…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>테이크 저장 중…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>장면</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>장면 %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>장면 %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>장면 키</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>장면 레이아웃</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>장면 전환과 레이아웃 변경은 이 시간 동안 애니메이션됩니다.</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>장면 전환, 이동, 줌, 클릭이 각 테이크와 함께 저장됩니다</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>라이브 테이크의 장면 전환, 줌, 클릭이 편집 가능한 블록이 됩니다.</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>장면</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>장면 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>장면: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>예약</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>%1$@에 예약할까요?</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>각 계정의 다음 빈 시간대에 예약할까요?</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>%1$@에 예약했습니다.</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>다음 빈 시간대에 예약했습니다.</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>예약…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>화면</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>화면 + 카메라</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>화면 녹화</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>화면 캡처에는 X11 세션이 필요합니다. Wayland 세션은 아직 지원되지 않습니다: X11 세션으로 로그인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>화면 캡처가 중지되었습니다: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>화면 높이</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>화면 이동</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>화면만</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>화면 녹화</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>화면 너비</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>스크롤</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>프로젝트 검색</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>테이크와 말한 내용 검색</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>창 검색</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>두 번째 줄</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>%1$@의 비밀 키. 키링에 저장됩니다. 절대 공유하지 마세요</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>새 버전의 Quorvane이 있는지 확인</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Drovik에서 게시물 보기</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>영역 선택…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>디스플레이 전체 선택</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>선택됨: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>선택 항목</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>세미볼드</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>뒤로 보내기</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>원고를 텔레프롬프터로 보내기</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>디스플레이 전체 보내기</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>%1$@ 전체 보내기</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>iPhone 또는 iPad 화면 보내기</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>앱 창 하나를 보내기(창을 옮겨도 따라감)</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>직접 그린 디스플레이의 일부만 보내기</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>이 영역만 보내기(Enter)</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>이 창만 보내기: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>스테이지를 웹캠으로 Zoom, Meet, Teams 등 통화 앱에 보내기(Ctrl+Shift+V). 오른쪽 클릭하여 프레이밍</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>스테이지를 웹캠으로 통화 앱에 보내기(Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>모든 장면에서 같은 화면 보내기(카메라는 장면마다 유지)</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">보낼 곳</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Drovik으로 보내기</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Drovik으로 보내기…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Pelmora로 보내는 중…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">보내는 중…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>계정 %lld개로 보냈습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Drovik으로 보냈습니다.</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>쉼표나 공백으로 구분하세요. #은 생략할 수 있습니다</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>세리프</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>%1$@의 서버 주소. 보통 rtmp:// 또는 rtmps://로 시작합니다</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>적용</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>플랫폼을 설정하고 라이브 시작(Ctrl+Shift+L)</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>한 번만 설정하세요. 같은 스테이지에서 녹화하고 발표하세요.</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>장면 설정, 녹화, 라이브 방송</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>설정 · 3단계 중 %1$@단계 완료</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>설정…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">설정은 아직 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>설정 → AI(Pelmora). 여기서 토큰을 붙여넣을 수도 있습니다</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>설정…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>그림자</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>모양</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>공유</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>카메라 프레이밍을 좌우로 이동</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>카메라 프레이밍을 위아래로 이동</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>영상을 따뜻한 주황색 또는 차가운 파란색 쪽으로 조정</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>단축키 및 자동화</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>단축키만</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>표시</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>%1$@ 표시</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>진단 폴더 보기</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>프리셋 폴더 보기</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>워터마크 표시</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>장면과 녹화를 조작하는 떠 있는 리모컨을 표시합니다. 시청자에게는 보이지 않습니다</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>클릭한 곳에 시각적인 파동 표시</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>%1$@ 모두 보기</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>영상에 자막 표시</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>커서 표시</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>%1$@ 적게 보기</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>폴더 보기</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>미리보기 위에 프레임 레이트와 타이밍을 표시합니다. 녹화되지 않습니다</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>카메라만 장면에서 표시</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>폴더에서 보기</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>키 입력 표시</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>간단히 보기</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>더 보기</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>모든 장면에 표시</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>모든 장면에 표시</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>오버레이 표시 또는 숨기기</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>모든 장면에 유지되는 워터마크와 오버레이 표시 또는 숨기기</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>화면에 윤곽선 표시</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>한 가지 상태의 프로젝트만 보기</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>테이크의 이 부분에 %1$@ 레이아웃 표시</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">카메라 버블을 %1$@ 모양으로 표시</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>카메라 버블을 원형으로 표시합니다</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>카메라 버블을 둥근 사각형으로 표시합니다</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>카메라 버블을 정사각형으로 표시합니다</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>카메라를 있는 그대로 표시</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>자막을 대문자로 표시</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>내보낸 동영상을 파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>장면 미리보기가 있는 전체 리모컨 표시</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>발표자 탭의 이름과 직함 표시</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>카메라만 레이아웃이 스테이지에 있을 때 이름 카드 표시</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>방송 중에 리모컨 표시</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>카메라 아래 떠 있는 창에 대본을 표시합니다. 시청자에게는 보이지 않습니다</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>한 프로젝트의 테이크 표시</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>이 오버레이 표시</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>이름과 직함(발표자 탭에서 설정)을 아래쪽에 표시</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>모든 통화 앱에서 카메라로 표시됩니다</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>프레임 안에서 카메라를 줄여 주변에 배경이 보이게 하기</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>프레임 안에서 카메라를 줄여 주변에 배경이 보이게 합니다. 그런 다음 드래그할 수 있습니다</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>리모컨을 작은 알약 모양으로 줄이기</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>나란히</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>좌우 여백</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>한 번 로그인하면 Quorvane이 방송마다 설정해 줍니다. 복사할 키가 없습니다.</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>한 번 로그인하면 방송할 때마다 키를 복사하지 않아도 됩니다</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>Quorvane이 방송을 만들 수 있도록 브라우저에서 로그인하세요</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>먼저 YouTube에 로그인하세요.</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Pelmora로 로그인</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>YouTube로 로그인</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>대신 YouTube로 로그인</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>로그아웃</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>로그인이 완료되지 않음</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>로그인 시간이 초과되었습니다.</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>로그인이 취소되었습니다.</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>로그인이 중단되었습니다. 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>로그인됨</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>%1$@(으)로 로그인됨</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>무음</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>영상 소리 음소거</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>이 장면이 켜져 있는 동안 목소리를 음소거합니다 — 자리 비움 카드에 유용합니다. 녹화에는 무음 트랙이 남습니다</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>크기</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>글자 크기. 미리보기에서 모서리 핸들을 드래그해도 됩니다.</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>스테이지의 타이머 크기</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>나중에 하기</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>책상 위 제품으로 천천히 줌인, 부드러운 조명</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>느리고 여유로운 줌 움직임</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>작게</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>부드럽게</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>부드러운 움직임</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>카메라 버블을 모서리에 맞추기(드래그한 위치 해제)</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>카메라 버블을 %1$@ 모서리에 맞추기</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>경쾌하게</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>소셜 게시</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>배경을 부드럽게 하여 스테이지를 돋보이게 합니다. 배경 화면, 이미지, 그라데이션에서 작동합니다</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>정렬</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>사운드</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>소스</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>화면 위아래 공간</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>공유 화면 위아래 공간</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>화면 둘레 공간</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>화면과 카메라 사이 간격</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>화면 좌우 공간</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>공유 화면 좌우 공간</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>음성 인식은 이 컴퓨터에서 실행됩니다. 인식기가 들으면 “um”, “uh”, “é”, “ãh”도 잡아냅니다.</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>속도</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>색 번짐 제거</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>분할</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>여기서 분할</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>장면 분할</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>재생 헤드 위치에서 장면 분할(S)</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>재생 헤드 위치에서 이 장면 분할(S)</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>스포트라이트</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>정사각형</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>정사각형 — 피드</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>스테이지</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>스테이지 모양: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>시작</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>후반 작업 시작</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>녹화 시작</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>스트리밍 시작</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>타이머 시작</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>위에서 설정한 길이부터 다시 시작</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>시작 그림</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>원고 스크롤 시작 또는 일시 정지(Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>타이머 시작 또는 중지</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>영상이 끝나면 처음부터 다시 시작</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>후반 작업을 시작할까요?</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>녹화 시작</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>스테이지 녹화 시작(Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>스테이지를 새 테이크로 녹화 시작(Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>원고 스크롤 시작(Ctrl+Shift+T)</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>스트리밍 시작</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>지금 스테이지를 %1$@(으)로 스트리밍 시작(Enter)</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>타이머를 시작하고 떠 있는 패널에 표시</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>이 사운드를 재생 헤드 위치에서 시작</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>시작 내용</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>시작 %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>상태</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">상태: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>중지</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>그리기 중지</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>레이저 포인터 중지</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>녹화 중지</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>스트리밍 중지</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>타이머 중지</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>중지하고 테이크 저장(Ctrl+Shift+R)</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>통화 재생 중지</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>그리기를 멈추고 선 지우기(Esc 또는 Ctrl+Shift+D)</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>통화로 테이크 재생 중지</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>통화로 테이크 재생을 멈추고 라이브 스테이지로 돌아가기</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>녹화 중지</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>녹화를 중지하고 테이크 저장(Ctrl+Shift+R). 오른쪽 클릭하여 일시 정지(Ctrl+Shift+P)</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>형식을 바꾸려면 녹화를 중지하세요.</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>스테이지 모양을 바꾸려면 녹화를 중지하세요</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">먼저 녹화, 스트리밍, 가상 카메라를 중지하세요</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>먼저 녹화, 스트리밍, 가상 카메라를 중지하세요.</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>프로젝트를 전환하려면 녹화, 스트리밍, 가상 카메라를 중지하세요.</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>먼저 녹화, 스트리밍 또는 가상 카메라를 중지하세요</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>통화 앱으로 스테이지 보내기 중지(Ctrl+Shift+V)</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>스트리밍 중지</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>내보내기를 멈춥니다. 완성되지 않은 동영상은 삭제됩니다</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>레이저 포인터 중지(Esc)</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>테이크를 멈추고 라이브 스테이지로 돌아가기</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>타이머를 멈추고 패널 닫기</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>타이머를 멈추고 이 패널 닫기</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>통화 앱에서 더 이상 보이지 않도록 가상 카메라 서비스를 중지합니다</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>이 작업을 멈춥니다. 테이크는 그대로 남습니다</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>브라우저 기다리기 중지</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>스트리밍</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck이 설치되어 있지 않음</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream Deck 플러그인 설치됨</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>스트림 URL</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>스트림 키</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>방송 설정…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>%1$@(으)로 스트리밍</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>%1$@(으)로 스트리밍. 이미 연결됨</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>스트리밍</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>강도</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>선은 저절로 사라집니다 · Esc로 중지</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>스튜디오</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>스타일</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>색상 순서 바꾸기</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>장면 전환</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>어떤 앱에서든, 녹화나 라이브 중에도 장면을 전환하세요: %@1–9.</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>스테이지를 %1$@(으)로 전환</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>이 장면을 화면 + 카메라 레이아웃으로 전환</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>%1$@(으)로 전환(%2$@%3$@)</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>%@(으)로 전환(%@%lld). 더블 클릭하여 이름 바꾸기, 오른쪽 클릭하여 더 보기</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>%@(으)로 전환. 더블 클릭하여 이름 바꾸기, 오른쪽 클릭하여 더 보기</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>장면 전환</translation>
        </message>
        <message>
            <source>System</source>
            <translation>시스템</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>시스템 오디오</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>시스템은 데스크톱의 밝은 또는 어두운 설정을 따릅니다. 변경 사항은 모든 창에 바로 적용됩니다.</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>테이크</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>테이크 %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>테이크 %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>테이크 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>모든 카메라의 미리보기 다시 찍기</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>1분 빼기</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>영상에서 이 사운드 빼기(파일은 Generated 폴더에 남음)</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>테이크</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>테이크는 %1$@ 안의 이 이름의 폴더에 저장됩니다</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">테이크는 Movies/Quorvane 안의 이 이름의 폴더에 저장됩니다</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>피부, 머리카락, 옷에 비친 배경 색을 없앱니다</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>세로형 — Instagram 및 LinkedIn 피드 게시물</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>자막에 이름을 알려 주고 잘못 인식한 단어를 고칩니다</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>텔레프롬프터</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>텔레프롬프터(Ctrl+Shift+T로 재생 및 일시 정지)</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>텔레프롬프터 재생/일시 정지</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>텔레프롬프터 원고</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>용어</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>텍스트 색상</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>자리를 비운 동안 자리 비움 장면에 표시할 텍스트</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>텍스트 크기</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>장면 위에 올리는 텍스트, 도형, 이미지, GIF, 영상, 워터마크</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>AAC 인코더를 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Quorvane이 게시하고 영상을 만드는 Drovik 작업 공간</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>선택한 Drovik 작업 공간을 더 이상 사용할 수 없습니다. Drovik 기본값을 사용합니다.</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>H.264 인코더를 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Quorvane 카메라 서비스가 실행되고 있지 않습니다. 인스펙터의 '카메라 및 오디오' 탭에서 '가상 카메라' 아래의 '카메라 설치'를 선택해 시작한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>YouTube 로그인 정보를 키링에 저장할 수 없습니다.</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>자리 비움 카드에는 배치할 카메라나 화면이 없습니다.</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>자리 비움 카드의 큰 줄</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>YouTube에서 시청자에게 보이는 방송 제목</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>카메라가 가장 넓은 렌즈로 사용자를 따라갑니다. 렌즈와 줌을 직접 고르려면 끄세요</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>카메라 동영상 “%1$@”이(가) 테이크의 %2$@에서 일찍 끝납니다. 그 이후로는 내보낸 영상에 카메라 화면이 없습니다. 파일이 잘렸거나 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>캡처하던 창이 닫혔습니다.</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>이 테이크의 정리된 목소리가 손상되어 다시 만들 수 없었습니다. 녹음된 그대로 목소리를 재생하려면 “음성 정리”를 끄세요.</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>제거할 배경의 색상</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>서버 연결이 끊어졌습니다: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>%1$@의 편집 내용을 읽거나 따로 보관할 수 없어(%2$@) 변경 사항이 저장되지 않습니다. %3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>%1$@의 편집 내용을 읽을 수 없어 녹화된 그대로 열었습니다. 편집 내용은 “%2$@”(으)로 보관했습니다. %3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>%1$@의 이벤트 기록이 손상되어 기록된 내용(장면, 확대, 포인터)은 빠집니다. 편집하기 전까지는 아무것도 저장되지 않습니다. %2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>이 파일을 동영상으로 열 수 없습니다.</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>첫 번째 색이 가운데에서 마지막 색까지 퍼집니다</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>%@ 폴더를 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>폴더를 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>재생 헤드 위치의 프레임</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>강조된 부분이 이 장면에서 보내는 영역입니다</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Quorvane 메뉴와 컨트롤의 언어</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>자동 프레이밍이 얼굴로 확대하는 최소 정도</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>가장 정밀한 윤곽. 빠르게 움직이면 약간 잔상이 남을 수 있습니다</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>새 프로젝트가 시작할 프리셋</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>현재 상태의 프로젝트에서는 그 작업을 할 수 없습니다.</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>이 프로젝트에는 남은 테이크 번호가 없습니다.</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>카메라가 보내는 화면의 비율. iPhone에서는 4:3이 16:9보다 위아래를 더 많이 보여 줍니다</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>녹화 파일과 편집 내용, 자막이 휴지통으로 이동합니다. 휴지통에서 되살릴 수 있습니다. 내보낸 영상은 그대로 남습니다.</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>YouTube 요청을 작성할 수 없습니다.</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>화면 동영상 “%1$@”이(가) 테이크의 %2$@에서 일찍 끝납니다. 그 이후로는 내보낸 영상에 화면이 없습니다. 파일이 잘렸거나 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>서버가 제시간에 응답하지 않았습니다.</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>서버가 스트림 수신을 멈췄습니다.</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>설정을 인코딩할 수 없습니다.</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>여기서는 설정 창을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>메시지 아래의 작은 줄. 그대로 두면 이름과 직함이 표시됩니다.</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>스트림을 준비할 수 없습니다.</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>방송이 종료됩니다.</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>스트림 키를 키링에 저장할 수 없습니다. 스트림 키 칸에 붙여넣으세요.</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>녹화 중인 테이크는 먼저 중지되고 저장됩니다.</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>테이크가 아직 녹화 중입니다.</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>이 테이크는 미완료 상태가 아닙니다.</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>60초가 지나도 테이크가 마무리되지 않아 테이크 없이 종료합니다.</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>테이크의 이벤트 로그에 테이크가 무엇인지 나와 있지 않습니다.</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>테이크 폴더를 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>이 테이크의 마이크 소리 사본이 손상되었고, “program.mov”에서 새 사본을 만들 수 없었습니다. 테이크의 동영상이 있고 읽을 수 있는지 확인한 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>텔레프롬프터에 이미 다른 원고가 있습니다. 바꾸면 그 텍스트를 Drovik의 원고로 덮어씁니다.</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">텔레프롬프터에 다른 텍스트가 있습니다. 이 프로젝트의 원고로 바꿀까요?</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>이 창에서는 텔레프롬프터를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">텔레프롬프터는 아직 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>영상과 함께 게시할 텍스트</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>읽어 줄 텍스트</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>업데이트 피드를 읽을 수 없습니다: %1$@ 나중에 다시 시도하세요.</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>실행 중인 버전</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>실행 중인 버전. %1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>가상 카메라가 아직 설치되지 않았습니다. 인스펙터의 '카메라 및 오디오' 탭에서 '가상 카메라' 아래의 '카메라 설치'를 선택하세요.</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>가상 카메라가 꺼집니다.</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>스테이지에 표시할 문구. Enter를 누르면 줄이 바뀝니다.</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>커서가 보이도록 줌이 따라 이동합니다</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>줌이 선택한 한 영역에 고정됩니다</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>테마</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>“%@”(이)라는 프로젝트가 이미 있습니다.</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>이 설정은 모든 장면에 적용됩니다. 해당 부분만 바꾸려면 타임라인에서 장면을 선택하세요.</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>이 키는 레이저 포인터 키이기도 해서 누르고 있으면 레이저가 나타납니다. 여기나 포인터 탭에서 다른 키를 고르세요.</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>이 장면과 설정</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>이 설정은 “%1$@”에 속합니다. 다른 장면은 각자의 설정을 유지합니다.</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>어떤 앱에서든 작동합니다.</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>외곽선 두께, 0 = 없음</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>이 Drovik 계정으로는 그 프로젝트를 변경할 수 없습니다.</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>이 YouTube 계정은 라이브 스트리밍을 할 수 없습니다.</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>이 계정은 Drovik에서 다시 연결해야 합니다</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>이 빌드는 업데이트 서버에 연결되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>이 Quorvane 사본에는 Stream Deck 플러그인이 없으므로 설치할 것이 없습니다.</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>이 데스크톱에는 열 수 있는 카메라 메뉴가 없습니다</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>이 파일은 %@입니다. Drovik은 최대 2GB까지 업로드할 수 있습니다. 편집기에서 더 작은 버전을 내보내세요.</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">이 동영상은 재생할 수 없습니다. 없거나 손상되었습니다.</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">이 페이지는 아직 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>이 부분은 재생과 내보내기에서 건너뜁니다. 타임라인에서 가장자리를 드래그하여 조정하세요.</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>이 부분은 건너뜁니다. 클릭하여 선택, 가장자리를 드래그하여 조정, Backspace로 복원</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>이 프로젝트가 Drovik에서 변경되어 지금은 시작할 수 없습니다.</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>그사이 Drovik에서 이 프로젝트가 변경되었습니다. 새로 고친 다음 다시 시도하세요.</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>이 프로젝트에는 아직 장면이 없습니다.</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">이 프로젝트에는 아직 원고가 없습니다</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>이 프로젝트가 열려 있습니다</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>이 프로젝트는 Drovik 크레딧 예산을 넘었습니다.</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>이 프로젝트는 더 이상 열려 있지 않습니다. 프로젝트를 열고 영상 소스를 다시 보내세요.</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>이 장면</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>이 장면에는 아직 영상이 없습니다.</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>이 장면의 카메라와 마이크: 장치, 소리, 배경, 프레이밍, 영상</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>이 테이크에는 편집할 원본 화면 또는 카메라 트랙이 없습니다.</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">이 작업 공간에는 아직 영상 프로젝트가 없습니다.</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Drovik을 통해</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>밀착도</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>타임라인</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>타임라인 눈금자</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>타임라인 확대/축소</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>타이머</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>타이머 색상</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>디스플레이나 창을 캡처하기 위해</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>이 컴퓨터가 따라갈 수 있도록 “%@”의 화면 녹화는 %@부터, 카메라 녹화는 %@부터 한 프레임씩 건너뛰어 저장되었습니다.</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>이 컴퓨터가 따라갈 수 있도록 “%@”의 화면 녹화는 %@부터 한 프레임씩 건너뛰어 저장되었습니다.</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>받는 곳: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>허용 범위</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>위</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>위아래 여백</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>위 가운데</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>왼쪽 위</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>오른쪽 위</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>위아래</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>터치</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>휴대폰 자체에서 한 터치는 컴퓨터에 전달되지 않습니다. 터치를 보여 주려면 미러링을 사용하세요.</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>다시 받아쓰기하여 현재 자막 바꾸기</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>테이크를 받아쓰기하여 “음”, “어” 같은 필러 단어 잘라내기</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>이 컴퓨터에서 테이크를 받아쓰기하여 자막 만들기</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>이 컴퓨터에서 받아쓰는 중…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>받아쓰기</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>전환 길이</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>전환 효과</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>번역은 AI로 생성되었으며 오류가 있을 수 있습니다.</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>테이크 트리밍, 줌, 자막 작업</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>다시 시도</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>다른 단어로 찾거나 검색어를 지우세요.</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>다른 단어로 찾거나 모든 상태를 표시하세요.</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>잘 어울리는 색을 무작위로 시도</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>가상 카메라 끄기</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>가상 카메라 켜기</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>미리보기에서 스타일을 보려면 영상에 자막 표시를 켜세요.</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>오버레이를 중심을 기준으로 회전</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Zoom, Meet, Teams가 가상 카메라를 쓰기 시작하면 자동으로 켜기</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>가상 카메라 끄기</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>가상 카메라 켜기</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>녹화 중에 컴퓨터 소리를 켜면 스트림에는 바로 반영되지만, 녹화에는 테이크를 시작할 때 켜져 있었던 경우에만 들어갑니다.</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>발표하면서 읽을 원고를 입력하거나 붙여넣으세요</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>서체</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>자막 서체</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB 카메라</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>마지막 편집 실행 취소(Ctrl+Z)</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>일부 공개</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>위아래</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>현재 설정으로 업데이트</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>업데이트됨</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>업로드 및 첨부</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>업로드한 뒤 나중에 검토하도록 Drovik에 초안으로 둡니다</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Drovik에 업로드하고 선택한 곳에 추가</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>영상을 업로드하고 선택한 계정에 지금 게시합니다</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>영상을 업로드하고 게시물을 Drovik에 초안으로 저장합니다</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>영상을 업로드하고 선택한 계정에 예약합니다</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>영상을 Drovik에 업로드하고 선택한 대상에 첨부</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>방금 내보낸 영상을 Drovik을 통해 소셜 계정에 업로드</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>이 테이크를 Drovik을 통해 소셜 계정에 업로드</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>이 테이크를 Drovik을 통해 소셜 계정에 업로드: 지금 게시, 예약 또는 임시 저장</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>이 영상을 Drovik에 업로드하고 장면이나 프로젝트에 첨부</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>업로드 중 %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">업로드 중…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>이 장면에서 %1$@ 사용</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">확대 및 축소 시 %1$@ 움직임 사용</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>%1$@:%2$@ 사용</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>화면 + 카메라 사용</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>이 영역 사용</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>다른 파일 사용</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>밝은 또는 어두운 인터페이스를 쓰거나 데스크톱 설정 따르기</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>대신 스트림 키 사용</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>대신 토큰 사용</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>내 이미지 사용(PNG, JPEG, HEIC…)</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>현재 바탕 화면 그림 사용</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>모든 장면에서 사용</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>모든 장면에서 사용</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>내 이름과 직함 사용</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>색 하나 줄이기</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>모든 가장자리에 같은 여백을 쓰거나 좌우와 상하를 따로 설정</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>확대·축소할 때 부드럽게 움직입니다</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>확대·축소할 때 빠르게 움직입니다</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>이 장면에 %1$@ 레이아웃 사용</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>미리보기 위의 레이저 버튼으로 무언가를 가리키세요. 선은 저절로 사라집니다.</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>현재 바탕 화면 그림 사용</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>모든 장면에서 이 화면 설정 사용</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>모든 장면에서 이 오디오 사용</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>모든 장면에서 이 카메라 사용(화면과 오디오는 장면마다 유지)</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>이 그림을 새 그림의 출발점으로 사용</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>스테이지에 이 비율 사용</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>모든 장면에서 이 화면 사용</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>%1$@의 권장 설정을 사용합니다. 업로드가 느리면 비트레이트를 낮추세요.</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>사용 방법</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>버전</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>버전 %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>버전 %1$@이(가) 최신입니다.</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>세로</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>고정 줌 중심의 세로 위치</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>세로형 — Reels, Shorts, TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>영상</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">영상 프로젝트</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>장면이 스테이지에 있는 동안 영상은 스피커로 재생됩니다. 영상 소리는 아직 녹화나 스트림에 섞이지 않습니다.</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>가상 카메라</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>가상 카메라 프레이밍</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>가상 카메라</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>가상 카메라 준비됨</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>공개 범위</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>%@ 방문</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>용어집</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>음성</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>음성 파형</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>음량</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>화면 캡처 기다리는 중</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>브라우저 기다리는 중…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>내 확인 대기 중</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>배경 화면</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>색온도</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>기본 동영상 플레이어로 녹화 보기</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>이 테이크 보기</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>워터마크</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>모든 장면에 워터마크…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>워터마크</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>여기에 둔 워터마크와 로고는 어떤 장면이나 레이아웃이 스테이지에 있어도 맨 위에 유지됩니다.</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>굵기</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>새 프로젝트의 시작 내용</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>새로운 기능</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>끝났을 때</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>라이브를 시작할 때</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>게시물이 올라갈 시각(사용자 시간대)</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>인식기가 첫 번째 텍스트를 들으면 자막에는 대신 두 번째 텍스트를 씁니다. 단어 단위로만, 대소문자 구분 없이 적용되며 여러 단어도 쓸 수 있습니다. 새 받아쓰기에 적용됩니다.</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">영상 소스를 보낼 곳: 프로젝트 전체 또는 장면 하나</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>스테이지에서 타이머가 놓이는 위치</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>결과물을 만들 Pelmora 모델. 자동으로 두면 Pelmora가 알맞은 모델을 고릅니다</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>캡처할 연결된 iPhone 또는 iPad</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>카메라 버블이 놓이는 모서리</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>영역이 있는 디스플레이</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>카메라가 놓이는 쪽</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>표시 대상</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>프로젝트 전체</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>전체 화면</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>와이드 — YouTube, 대부분의 방송과 통화</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>너비</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>프레임 대비 너비 비율. 미리보기에서 모서리 핸들을 드래그해도 됩니다.</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>비율의 너비 값(예: 21)</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>창</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>창은 열려 있는 동안 기억됩니다. 앱을 종료했다면 창을 다시 고르세요.</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>단어별</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>작업 공간</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>플레이어와 YouTube에서 불러올 수 있는 별도 자막 파일 쓰기</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>이 탭을 닫고 Quorvane으로 돌아가도 됩니다.</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>현재 버전은 %1$@입니다. 패키지 관리자로 업데이트하거나 %2$@에서 받으세요</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>현재 버전은 %1$@입니다. 패키지 관리자로 업데이트하세요.</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>장면이 하나 이상 있어야 합니다</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>YouTube에 로그인했습니다</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube 계정</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube에서 스트림 정보를 반환하지 않았습니다.</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube에서 오류 %1$@을(를) 반환했습니다.</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>이 빌드에는 YouTube 로그인이 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>이름</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>이름 · 직함</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>이름 카드에 표시되는 이름</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>이름 아래에 표시되는 역할이나 회사</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>장면과 룩이 바뀝니다. 지금 상태는 “%1$@”(으)로 저장됩니다.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>설정을 읽을 수 없어 Quorvane이 기본 설정으로 시작되었습니다. %@은(는) 그대로 두었으며, 지금 바꾸는 내용은 저장되지 않습니다.</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>설정을 읽을 수 없어 Quorvane이 기본 설정으로 시작되었습니다. 이전 설정 파일은 %@에 보관되어 있습니다.</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>스테이지가 %1$@입니다. 잘리는 부분이 없도록 %2$@(으)로 전환하세요.</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>여기에 텍스트 입력</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>직함</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>사용자 계정이 카메라를 열 수 없습니다. video 그룹에 가입한 다음(sudo usermod -aG video $USER) 로그아웃했다가 다시 로그인하세요.</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>내 배경</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>줌</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>클릭 시 확대</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>확대하여 화면의 어느 부분을 보여 줄지 고르세요.</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>공유 화면을 확대한 상태로 유지합니다. 클릭 시 자동 줌은 그 위에서도 작동합니다</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>줌 모션 블러</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>타임라인을 확대하거나 축소하여 더 정밀하게 편집</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>카메라</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>접힘</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>컴퓨터 소리</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>드롭: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>펼침</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>둥근 글꼴</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>이 컴퓨터에서는 iPhone 미러링을 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone 또는 iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone 탭</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>녹화 중</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>열림</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>지연 프레임 %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>마이크</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>이동됨</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>저장된 장면 없음 — 현재 장면으로 열림</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>단계</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>렌더링 %1$@ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>화면</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>화면녹화, 튜토리얼</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>캡션</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>서버가 상태 %1$@(으)로 응답했습니다.</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>서버의 응답이 업데이트 피드가 아닙니다.</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>이 장면</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>“%1$@”을(를) 사용할 수 없습니다: %2$@ × %3$@ 픽셀은 너무 큽니다. 최대 %4$@ × %5$@ 픽셀의 사진을 선택하세요.</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>“%1$@”을(를) 사용할 수 없습니다: 파일이 %2$@MB보다 큽니다.</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>“%1$@”을(를) 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>“%1$@”의 “%2$@”에 어떤 테이크에도 있을 수 없는 숫자가 있습니다.</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>“%1$@”에 잘못된 종류의 값이 있습니다.</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>“%1$@”이(가) 잘렸거나 JSON이 아닙니다.</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>“%1$@”이(가) 없습니다.</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>“%1$@”은(는) 테이크 파일로 보기에는 너무 큽니다.</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>“%1$@”은(는) 일반 파일이 아닙니다.</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">이 테이크의 “%1$@”은(는) %2$@초에 끝나 테이크의 나머지(%3$@초)보다 먼저 끝납니다. 내보낸 동영상에는 그 이후가 빠져 있습니다. 녹화하거나 복사하는 중에 파일이 잘렸을 수 있습니다.</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@”은(는) %2$@ 레이아웃을 사용하며 화면을 표시하지 않습니다. 위의 소스는 화면이 있는 레이아웃으로 전환할 때 사용됩니다.</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>“%@”을(를) 사용할 수 없습니다: Quorvane이 읽을 수 있는 사진이 아니거나 파일이 손상되었습니다.</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>“%@”을(를) 사용할 수 없습니다: 파일을 읽을 수 없습니다. 파일이 아직 있는지, 열 권한이 있는지 확인하세요.</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@”(“%@” 안)</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@”은(는) Quorvane 프리셋이 아닙니다.</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>테이크 폴더에 “screen.mov”와 “camera.mov”가 없습니다. 이 테이크를 편집하려면 그곳에 다시 넣으세요.</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”: 장면, 설정, 테이크. 변경 사항은 자동으로 저장됩니다.</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1분</translation>
        </message>
    </context>
</TS>
