<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
            <translation>クリックすると新規作成、開く、別名で保存などができます</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> 描画は %1$@ 秒後に消えます。</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · この範囲を送信中 </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation>%1$@ に保存済み。</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> 分の Pelmora クレジットを使用しました。</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> （このシーン）</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · カスタム</translation>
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
            <translation>%1$@（デスクトップのワークスペース切り替えと競合します）</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + 未コミットの変更</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ のコピー</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ はライブ配信ごとに新しい URL とキーを発行します。キーはキーリングに保存されます。</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>%1$@ グラデーション</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ は縦型です</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>%1$@ レイアウト</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ 行。タイムラインで行をクリックするとテキストを修正できます。エクスポート時に .srt ファイルも書き出せます。</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%2$@ の %1$@ は壊れているため一覧に表示できません: %3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>%1$@ 個は別のアプリで使用されています。別のキーを試してください。</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%2$@ の %1$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ は横長の映像しか表示しません</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>%1$@ 書体</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · トラック別保存</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · 接続が切れました</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · 接続できませんでした</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · 準備完了</translation>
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
            <translation>%1$@ — クリックで使用、右クリックで編集</translation>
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
                <numerusform>%2$lld 件中 %1$lld 件のプロジェクト</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ バイト</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d 分</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld 行。タイムラインで行をクリックするとテキストを直せます。書き出しでは .srt ファイルも書き出せます。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>これらのショートカットのうち %lld 個が別のアプリで使用されています。「設定」→「ショートカットと自動化」で別のキーを選んでください。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>これらのショートカットのうち %lld 個が別のアプリで使用されています。そのアプリを終了してから Quorvane を再度開いてください。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>%lld パーセント</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld 件のプロジェクト</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld 個のシーン</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld 個のテイク</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 分</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>0% にすると枠線だけが残ります — 画面上の何かを囲むのに便利です</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 バイト</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 個のシーン</translation>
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
            <translation>30 fps: トークや通話の標準</translation>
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
            <translation>60 fps: 動きがなめらか、ファイルは大きめ</translation>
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
            <translation>「Part 2」と書かれたシンプルなタイトルカード、濃い青</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>新しい構成</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>動画の下に流す音楽トラック</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>このグラデーションを見つけるための名前</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>リストでこのオーバーレイを見つけるための名前</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>スマートフォンの映像はここに届く前に切り抜かれることがあります。より広く映すには、スマートフォンを横向きにしてください。</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>モデルの元になる画像: 再生ヘッド位置の動画フレーム、または以前に作った画像（変更する場合）</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>動画の上に置く画像</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>プリセットにはすべてのシーン（レイアウト、位置、オーバーレイ、画面設定、画面とカメラ）と、外観およびプレゼンター設定が含まれます。読み込むと現在のシーンが置き換えられます。現在の内容は先に自動保存されます。</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>保存済みのプリセット</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>動画の上に置く短いビデオクリップ</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>追加の色が四隅から光るように広がる柔らかなブレンド</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>柔らかな「シュッ」というトランジション音</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>効果音または背景音</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>テキストを読み上げるナレーション</translation>
        </message>
        <message>
            <source>AI</source>
            <translation>AI</translation>
        </message>
        <message>
            <source>AI (Pelmora)</source>
            <translation>AI（Pelmora）</translation>
        </message>
        <message>
            <source>About</source>
            <translation>概要</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>Quorvane について</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>アクセントカラー</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>アクセシビリティ</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>アクセシビリティ · 任意</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>アカウント</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>オーバーレイを追加</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>シーンを追加</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>PNG、JPEG、SVG、アニメーション GIF をこのシーンに追加します。</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>色を追加（最大 4 色）</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>長方形、角丸ボックス、楕円を追加します — 強調や枠に便利です。</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>ズーム中にわずかなブラーをかけて動きをなめらかにします</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>用語を追加（例: Orbisk）</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>このシーンにテキストボックスを追加します。プレビュー上でドラッグして配置します。</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>タイトルと公開対象を入力し、下の「ストリーム URL」と「ストリームキー」をコピーしてください。</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>ウォーターマークを追加…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>再生ヘッド位置にズームブロックを追加（Z）</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>再生ヘッド位置に追加</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>ロゴ、テキスト、ループ動画は「オーバーレイ」タブから上に重ねられます。</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>1 分追加</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>アカウントの追加や再接続は Drovik で行ってください。「更新」の後にここに表示されます。</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>置換を追加</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>Drovik の API キーを追加</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>設定で Drovik の API キーを追加</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">動画プロジェクトを表示するには、設定 → ソーシャル で Drovik の API キーを追加してください。</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>ここに Reelyard のプロジェクトを表示するには、Drovik の API キーを追加してください。</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>インスペクター（プレゼンター → テレプロンプター）で原稿を追加してください。話している間、カメラのすぐ下でスクロールします。</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>ズームを追加</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>追加したサウンド</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>テイクの後、横にある「投稿…」（またはライブラリ内）をクリックするとアップロードできます。キャプションを書き、アカウントを選んで、今すぐ投稿・予約投稿・下書き保存ができます。</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>すべて大文字</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>すべての画像</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">すべての画像 (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>すべてのプロジェクト</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>すべてのステータス</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>すべてのビデオ</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>許可</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>今回のみ許可</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>入力の監視を許可…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>リンクから録画開始、ライブ配信、カメラのオンを許可しますか？</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>カメラ拡張機能を許可すると、通話アプリでステージを Web カメラとして選べるようになります。</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>許可済み</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>許可…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>動画やアプリの通知音など、このコンピューターで再生中の音も録音する</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>字幕を .srt でも保存</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>動画やアプリの通知音など、このコンピューターで再生中の音もこのシーンで送信する</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>常に許可</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>常にダークモードを使用</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>常にライトモードを使用</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>アニメーション</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>別のプログラムが仮想カメラに送信しています。</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>ステージの背後に好きな色を</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>任意の形</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>入力した任意の形</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>誰でも配信を検索・視聴できます</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>外観、言語、アップデート</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>範囲</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>Drovik に完成動画の制作を依頼します。先に確認を求められます</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>エクスポートする動画のアスペクト比</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>日時を指定</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>オーディオ</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>顔を自動でフレーミング</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>自動ズーム</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>自動ズームとカーソルは切り抜いた範囲内でも機能します。</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自動</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>クリックした場所に自動でズームし、その後ゆっくり戻ります</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>離席カード</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>離席メッセージ</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>背面</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>すぐに戻ります</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>プロジェクト一覧に戻る</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>すべてのプロジェクトに戻る（Esc）</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>デフォルトに戻す</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>レイアウト本来の比率に戻す</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>元の字幕スタイルに戻す</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>先頭に戻る</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>背景: %1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>背景ボックス</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>背景ピル</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>バランス</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>バランスのとれたズームの動き</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>動作</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>最高</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>「最高」は輪郭に最も正確に追従しますが、GPU の負荷が高くなります</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>ビットレート</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>ぼかし</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>背後の部屋をぼかす</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>カメラのように、速いズームやパンの間にブラーをかけます。</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>太字</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>枠線</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>枠線の色</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>下中央</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>Box</source>
            <translation>ボックス</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>ボックスの色</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>ボックスの不透明度</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>ブランド</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>ネームカードやその他のオーバーレイに使うブランドカラー</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>明るさ</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>前面へ</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>カットしたフィラーワードを元に戻す</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>カットした無音部分を元に戻す</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>これまでに録画したすべてのテイクを表示</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>ビルド日時</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>字幕を動画に焼き込む</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>ケーブル</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>通話アプリに Quorvane Camera が表示されなくなり、ログイン時にサービスも起動しなくなります。いつでも再インストールできます。</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>チュートリアル向けの落ち着いた Lo-Fi ビート、ボーカルなし</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>カメラとオーディオ</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>カメラと画面を移動</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>カメラとマイク</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>カメラバブルのサイズ（フレームの短辺に対する割合）</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>カメラの調整…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>カメラの高さ</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>カメラの見た目</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>カメラを移動</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>カメラがインストールされていません</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>カメラの位置: </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>カメラのみ</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>カメラの位置</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>カメラサービスが動作していません</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>カメラの割合</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>カメラの側</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>カメラのサイズ</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>カメラを使用できません</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>カメラの幅</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>Drovik に接続できません</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>Pelmora に接続できません</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>YouTube に接続できません: %1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>字幕</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>字幕のスタイル</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>字幕</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>USB ケーブルで接続した iPhone または iPad をキャプチャ</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>ディスプレイ、ウィンドウ、システム音声をキャプチャします。</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>キャプチャがまだ開始されていません。画面収録の権限とソースを確認してください。</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>iPhone ミラーリングのウィンドウをキャプチャ。クリックはタッチとして表示されます</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>iPhone ミラーリングのウィンドウをキャプチャします。スマートフォンはマウスで操作するため、すべてのクリックがタッチとして表示されます。</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>中央</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>センターフレーム</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>背景を変更</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>レイアウトを変更</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>オーバーレイの色を変更</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>シーンを変更</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>設定を変更</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>ステージを変更</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>配信設定を変更</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>範囲を変更…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>AI で変更…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>プラットフォーム、ストリームキー、アカウントを変更</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>シーンを変更</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>再生ヘッド位置のシーンのレイアウトを変更</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>ステージの形を %1$@ に合わせる</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>このグラデーションの色、スタイル、角度を変更</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>変更…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>再確認</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>アップデートを確認…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>キーを確認してソーシャルアカウントを読み込む</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>トークンを確認して接続</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>この権限を確認します。このコンピューターで許可されていない場合は、変更すべき点を Quorvane が案内します</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>このコンピュータで Quorvane に許可されている権限を確認します</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>カメラを確認中…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">アップデートの確認はまだ利用できません。</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>カメラを選択</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>ディスプレイを選択</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>ステージの背後に置く画像を選択</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>シーンで再生する動画を選択</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>ウィンドウを選択</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>画像、SVG、アニメーション GIF を選択</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>背景画像を選択</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>フォーマットと解像度を選んで、編集した動画を MP4 に書き出します</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>プラットフォーム、ストリームキー、画質を選択</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>最寄りのリージョンを選んで「Get URL」をクリックしてください。</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>配信先を選んでアカウントまたはキーを接続</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>クロマキー</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>円</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>クラシック — スライドや古いディスプレイ向け</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>クリーンアップ</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>音声をクリーンアップ</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>音声をクリーンアップ中…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>消去</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>絞り込みを解除</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>検索をクリア</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>検索をクリア</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>タイムラインのブロックをクリックして編集します。端をドラッグするとタイミングを変更できます。「カット」レーンでドラッグすると一部を削除できます。</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>クリックの色</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>クリックまたはドラッグで再生ヘッドを移動</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>クリックのサイズ</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>クリックのスタイル</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>クリックでこのオーバーレイを編集、ドラッグで移動します。</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>クリックでこのシーンを編集します。端をドラッグしてトリミング、Alt を押しながら左端をドラッグするとシーンの開始位置を移動できます。右クリックでレイアウトを変更</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>クリックでこのズームを編集します。ドラッグで移動、端をドラッグでタイミングを変更</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>クリックで編集します。プレビュー上でドラッグすると移動します。</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>クリックでこの字幕のテキストを修正します。ドラッグで移動、端をドラッグでタイミングを変更</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>クリックして「%1$@」の別のカメラを選択します。シーンごとに別のカメラを使えます</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>クリックして別のディスプレイを選択</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>クリックして別のウィンドウを選択</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>クリックして再生</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>クリック</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>クリックと動き</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>クリックとキー入力は XInput 2 で監視します。XInput 2 に対応したサーバーの X11 セッションを使用してください。</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>クリック、自動ズーム、カーソル、キー入力</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>セットアップを閉じてスタジオへ（Enter）</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>セットアップを今すぐ閉じます。権限は後から許可できます（Enter）</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>テレプロンプターを閉じる</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>プレーヤーを閉じる</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>変更せずに閉じる</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>範囲を変更せずに閉じる（Esc）</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>エクスポートせずに閉じる（Esc）</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>ライブ配信せずに閉じる（Esc）</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>投稿せずに閉じる（Esc）</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>保存せずに閉じる</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>リモートを折りたたむ</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>このセクションを折りたたむ</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>色 %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>色の強さ。0% で白黒になります</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>描画（Ctrl+Shift+D）で描く線の色</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>テキストの背後のボックスの色</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>字幕テキストの色</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>クリックハイライトの色</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>レーザーポインターの色</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>文字の縁取りの色</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>画面の枠線の色</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>タイマーの文字色</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>話された単語の色</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>選んだ角度で直線状に色がブレンドされます</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>終了時に実行するコマンド</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>録画開始時またはオンエア時に実行するコマンド</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>コマンド（例: notify-send "Off air"）</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>コマンド（例: notify-send "On air"）</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>%1$@ に接続</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>先に %1$@ に接続してください: サインインするか、ストリームキーを貼り付けます</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>Drovik に接続</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>Drovik を接続して、テイクを SNS アカウントに投稿または予約します</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>先にプラットフォームに接続してください: 「配信」をクリックして設定します。</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>ケーブルで接続し、ロックを解除して「信頼」をタップしてください。</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>先に Drovik アカウントを接続してください。Quorvane は Drovik で連携したソーシャルアカウントを通じて投稿します。</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>Pelmora アカウントを接続すると、AI モデルで画像、ビデオクリップ、ナレーション、サウンドを作成できます。</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>Pelmora アカウントを接続して、エディタでその AI モデルを使います</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>接続済み</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>%@ として接続済み</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>接続済み · %lld 件のアカウント</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>接続中</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>%1$@ に接続中… クリックでキャンセル（Ctrl+Shift+L）</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>接続中…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>続行</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>録画を再開（Ctrl+Shift+P）</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>タイマーを再開</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>コントラスト</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>下の「プライマリストリームキー」をコピーしてください。</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>下の「サーバー URL」と「ストリームキー」をコピーしてください。各キーは 1 回のライブ配信に使えます。</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>下の「ストリーム URL」と「ストリームキー」をコピーしてください。予定されたイベントの最大 1 時間前から表示されます。</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>アドレスをコピー</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>ストリームキーをコピーして下に貼り付けてください。</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>下のストリームキーをコピーしてください。再利用するには「固定ストリームキーを使用」をオンにします。</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>このシーンの角、枠線、切り抜き、色をすべてのシーンにコピー</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>角</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>角の丸み</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>角</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>このシーンで共有する画面の角、枠線、切り抜き、色</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>修正後</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>システム音声をキャプチャできませんでした: </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>キャプチャできませんでした: </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>アップデートを確認できませんでした</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>ディスプレイサーバーに接続できませんでした。</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>フォルダー %@ を作成できませんでした。</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>プリセットをエクスポートできませんでした: </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>テイクを完了できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>ライブ配信を開始できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>プラグインをインストールできませんでした</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>このプロジェクトを読み込めませんでした</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>プロジェクトを読み込めませんでした</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>%1$@ を開けませんでした: %2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>プリセット「%@」を開けませんでした。</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>「%1$@」を開けませんでした</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>ファイルを再生できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>%1$@ に投稿できませんでした: %2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>Drovik の応答を読み取れませんでした: プロジェクト一覧がオブジェクトではありません。</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>Drovik の応答を読み取れませんでした: テキストが JSON ではありません。</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>プリセットの名前を変更できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>プロジェクトの名前を変更できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>プリセットを保存できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>プロジェクトを保存できませんでした: </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>録画を開始できませんでした: </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>カウントダウン</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>設定した長さからゼロまでカウントダウンし、その後は超過時間を表示</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>カウントアップ</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>ゼロからカウントアップ</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>クラッシュレポート</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>作成</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>ライブイベントを作成し（または「今すぐライブ配信」）、「外部配信ツール」を選んでください。</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>Drovik で動画を作成すると、ここに表示され、録画や視聴ができるようになります。</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>プロジェクトを作成して切り替えます。現在のプロジェクトは先に保存されます</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>投稿を作成中…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>切り抜き</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>カメラ映像を切り抜いて拡大</translation>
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
            <translation>カーソル</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>カーソルのサイズ</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>カスタム（%1$@:%2$@）</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>カスタム RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>カスタムカラー</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>カスタムの形</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>カスタム…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>カット</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>グリーンバックのような単色の背景を切り抜きます。輪郭が最もきれいになります</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>ズームの出入りを一瞬で切り替えます</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>下端をこの分だけ切り取ります — パネルを隠すのに便利です</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>キャプチャした画面の左端をこの分だけ切り取ります</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>キャプチャした画面の右端をこの分だけ切り取ります</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>上端をこの分だけ切り取ります — 上部バーを隠すのに便利です</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>あなたを切り抜いて、背後に背景を表示します</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>カット</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>デフォルト</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>デフォルトの比率</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>デフォルトのスタイル</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>シーンを削除</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>字幕を削除</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>オーバーレイを削除</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>このオーバーレイを削除</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>このシーンを削除</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>このテイクを削除します。ゴミ箱に移動します</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>ズームを削除</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>作りたいものを説明してください</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>配信先</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>長い間を検出してカット</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>診断</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>カーソル周辺以外を暗くする（Meta+Alt+S）</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>ブレンドの方向: 0° は左から右、90° は上から下</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>切断</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>YouTube アカウントと Quorvane の接続を解除</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>このメッセージを閉じる</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>ディスプレイ</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>プレビュー中に字幕を動画の上に表示</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>押したキーボードショートカットを画面に表示</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>押したキーをステージに表示</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>許可しない</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>編集を完了</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>下書き</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>下書きの動画</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>ディスプレイ上で長方形をドラッグして、送信する範囲を選択します</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>このレーンをドラッグしてテイクの一部をカット</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>プレビュー上でカメラや画面をドラッグすると、このシーン内で移動できます。ダブルクリックで元に戻ります。</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>プレビュー上でカメラ、画面、オーバーレイをドラッグして配置します。ダブルクリックで元に戻ります。</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>ドラッグして送信する範囲を選択</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>ドラッグしてこのシーンのカメラを移動します。ダブルクリックで元に戻ります。</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>ドラッグしてカメラを移動します。ダブルクリックで元に戻ります。</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>ドラッグしてこのシーンの画面を移動します。ダブルクリックで元に戻ります。</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>ドラッグして画面を移動します。ダブルクリックで元に戻ります。</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>ドラッグしてサイズを変更します。</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>描画</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>描画とレーザー</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>画面上の範囲を破線の枠で囲み、視聴者に見える部分がわかるようにします。この枠は視聴者には見えません</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>どんな背景でも読めるよう、テキストの背後に角丸ボックスを描きます</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>スマートフォンの画面の周りに iPhone のベゼルを描きます</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>文字を縁取る</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>字幕を動画フレームに直接描き込みます</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>他のオーバーレイより前面に描画</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>すぐ前にあるオーバーレイより前面に描画</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>他のオーバーレイより背面に描画</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>すぐ後ろにあるオーバーレイより背面に描画</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>画面に描画</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>画面に描画</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>画面に描画（Ctrl+Shift+D）。Esc で終了、C で消去。</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>動画にマウスポインターを描画</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>ステージにマウスポインターを描画</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>描画</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">画面への描画はまだ利用できません。</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>画面への描画には X11 セッションが必要ですが、このデスクトップセッションは X11 ではありません。</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>描いてからこの時間で消えます。「しない」= 消去するか描画を終えるまで残ります</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>画面の下に柔らかな影を付けて、背景から浮き上がらせます</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik API キー（</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik でそのプロジェクトまたはシーンが見つかりませんでした。</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik のデフォルト</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik はこのシーンの素材を受け付けませんでした。</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik は素材のリンクを受け付けませんでした。</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik は API キーを受け付けませんでした</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik がこのプロジェクトまたはシーンに、このアプリで使えない ID を割り当てました。</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik はまだ完成動画を仕上げていません。これは最新の下書きです。</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik はこの動画をまだ制作中です。</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik はさらなる入力を待っています</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik は録画を待っています</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik から、このアプリで読み取れないプロジェクトが返されました。</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik から予期しないプロジェクト一覧が返されました。</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik がこのプロジェクトの処理を開始します。Drovik のクレジットが使用される場合があります。</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>シーンを複製</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>表示時間</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>各テイクは画面、カメラ、オーディオを別々のトラックとして保存するので、後から編集し直せます。</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>エッジのぼかし</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>オーバーレイを編集</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>タイムラインで選択したブロックを編集</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>「%1$@」を編集…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>エディター</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>編集…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>楕円</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>通話アプリに切り抜かれないよう、映像の周りに余白を取ります</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>左右の端の余白</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>上下の端の余白</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>ライブ配信を終了（Ctrl+Shift+L）</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>視聴者が追えるようにカーソルを拡大します</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>描いたものをすべて消去（C）</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>Esc、Ctrl+Shift+D、または右クリックで終了</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>Esc、右クリック、または「完了」でレーザーを停止</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>すべてのシーン</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>リモートを展開</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>このセクションを展開</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>このデスクトップで Quorvane が画面を録画する権限を得る方法を説明</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>エクスポート</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>現在の構成をエクスポート…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>エクスポートしたプリセットにはデバイスが含まれないため、どのコンピューターでも使えます。オーバーレイの画像や動画はファイルの場所でリンクされます。</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>書き出しました:「%1$@」</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>“%1$@”を書き出しましたが、不完全です。</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失敗</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>高速</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>塗り</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>塗りの色</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>塗りの不透明度</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>フィラー</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>名前でプロジェクトを絞り込む</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>アプリ名またはタイトルでウィンドウを絞り込む</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>完成動画</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>検出</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>名前またはステータスでプロジェクトを検索</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>名前、プロジェクト、字幕内の言葉でテイクを検索</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>ブラウザーで Pelmora へのサインインを完了してください…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>通話アプリに合わせる</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>ステージを通話アプリに合わせる: %1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>この字幕行に表示される言葉を修正</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>固定範囲</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>鏡のようにカメラを左右反転します</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>フォーカス X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>フォーカス Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>ライブ配信開始時の集中モード</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>カーソルを追従</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>フォント</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>テレプロンプターの原稿のフォントサイズ</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>素材</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>素材の送り先</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>ハーフミラー式テレプロンプター用です。</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>ステージにあなたの顔を映すため</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>あなたの声のため</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>このコンピューターから Drovik API キーを削除</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>このコンピューターから Pelmora トークンを削除（すべての場所で無効にするには Pelmora → 設定 → MCP で取り消してください）</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>フォーマット</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>フレーム</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>フレームレート</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>フレーミング</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>通話アプリ向けのフレーミング</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>テイク全体のフレーミング、背景、カーソル、カメラの見た目</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>前面</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>フルフレーム</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>間隔</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>生成</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>話した内容から字幕を生成して編集</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>字幕を生成</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>ゆるやか</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>引数を含めたコマンドを指定します（例: おやすみモードをオンにするコマンド）。Quorvane はシェルを介さずに直接起動します。空白を含む語は二重引用符で囲んでください。</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>このテイクのすべてのシーンに、このシーンと同じカメラ、画面、余白、位置を適用</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>このシーンの名前を変更</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>このテイクに名前を付ける</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>カーソルが揺れずに位置間をなめらかに移動します</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>グローバルなキーボードショートカット、集中モード、Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>ライブ配信</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>%1$@ でライブ配信</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>%1$@ でライブ配信（Ctrl+Shift+L）。右クリックで配信設定</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>通話アプリがカメラを開いたらオンエアにする</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>輪郭は良好、すべてのフレームに追従</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google は YouTube へのアクセスを許可しませんでした。</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google からサインインコードが返されませんでした。</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Google のサインインサービスから想定外の応答がありました。もう一度お試しください。</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>グラデーション</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>グラデーション %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>グラデーション</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>%1$@ へのアクセスを許可します。このコンピューターで変更すべき点を表示します</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>ハロー</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>ハッシュタグ</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>聞き取り</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>太い文字</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>極太</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高さ</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>フレームに対する高さの割合</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>比率の高さ（例: 9）</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>非表示</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>%1$@ を非表示</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>ウォーターマークを非表示</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>通常の入力は表示せず、Ctrl、Meta、Alt の組み合わせ、矢印キー、Enter を表示します。</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>テレプロンプターのウインドウを隠す</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>テレプロンプターを隠します。どちらの場合も視聴者には見えません</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>このオーバーレイを非表示</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>ビットレートを上げると鮮明になりますが、より速いアップロード回線が必要です</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>ハイライト</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>クリックをハイライト</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>ハイライトの色</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>左クリックのハイライト色</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>右クリックのハイライト色</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>%1$@ を押しながらドラッグすると何かを指し示せます — 線は自然に消えます。他のアプリでも使えます。</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>Alt を押している間、カーソル位置にズームします。入力を監視する権限が必要です。</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>これらのキーを押しながらドラッグすると、どのアプリでもレーザーで描けます。離すと終了します</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>これらのキーを押しながら 1〜9 を押すと、そのシーンに切り替わります — どのアプリからでも、録画中、配信中、プレゼン中でも使えます。Meta だけだとデスクトップのワークスペースのショートカットと競合します。</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>ズームを固定</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>カーソル位置でズームを固定  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>固定ズームの中心の水平位置</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>画面に重なるカメラバブルの大きさ</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>字幕テキストの大きさ</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>キーの色とどれだけ違う色まで除去するか。照明にムラがある場合は上げてください。</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>自動ズームで画面を拡大する倍率</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>このズームで画面を拡大する倍率</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>原稿のスクロール速度</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>髪の毛や動きのブレに合わせて、輪郭がどれだけなだらかに消えるか</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>あなたの輪郭が背景にどれだけなだらかに溶け込むか</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>動画の下端から測った字幕の高さ</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>クリックハイライトの表示サイズ</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>各クリックハイライトの表示時間</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>各レーザーの線が消えるまでの時間</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>シーンとズームのトランジションにかかる時間</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>シーン切り替えとレイアウト変更のアニメーション時間</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>結果の長さ。モデルによっては長さを自動で決めます</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>タイマーの長さ。変更は次にタイマーを開始または再スタートしたときに反映されます</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>動画の再生音量</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>あなたの声に対するこのサウンドの音量</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>カメラが 1 秒間に送る画像の枚数</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>カメラが送るピクセル数。多いほど鮮明ですが、コンピューターの負荷が増えます</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>動画内でのマウスクリックのハイライト方法</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>ステージでのマウスクリックのハイライト方法</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>フレームの高さに対してカメラが占める割合</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>フレームの高さに対して画面が占める割合</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>フレームの幅に対してカメラが占める割合</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>フレームの幅に対して画面が占める割合</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>カメラが占める高さの割合。残りは画面になります</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>カメラが占める幅の割合。残りは画面になります</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>画面の角の丸み</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>共有画面の角の丸み</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>オーバーレイの透明度</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>ボックスの不透明度</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>縁取りの不透明度</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>背後の部屋をぼかす強さ</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>ミラーリングした iPhone でのタップのハイライト方法</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>iPhone でのタップのハイライト方法</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>字幕が声に合わせて表示される方法</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>通話アプリが想定するカメラのフレームにステージを収める方法</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>時間の表示形式</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>文字の太さ</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>画面録画を許可する方法</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>字幕が次の行に折り返されるまでの最大幅</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>画面を読み取れない場合、Quorvane には X11 セッションが必要です。</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>画像</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>画像 / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>画像または GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">Pelmora で作成した画像、クリップ、ナレーション、サウンドがここに表示されます。</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>インポート…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>Live Producer で「ストリーミングソフトウェア」を選んでください。</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>TikTok LIVE Producer でタイトルとカテゴリを追加し、「Save &amp; Go LIVE」をクリックしてください。</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>YouTube Studio で「作成」→「ライブ配信を開始」→「エンコーダ配信」を選んでください。</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>どの通話アプリでも</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>進行中</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>エディターで AI タブを開きます。作りたいものを説明し、モデルを選び（または Pelmora に任せ）、必要なら再生ヘッド位置のフレームから始めます。画像とビデオクリップは再生ヘッド位置のシーンに配置され、ナレーションとサウンドは再生ヘッド位置から始まります。</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>クリエイターダッシュボードで 設定 → 配信 を開いてください。</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>このコンピューターの音を含める</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>カメラのコントラストを強める、または弱める</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>インセット</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>インストール</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>カメラをインストール</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>Linux で Stream Deck プラグインを動かす OpenDeck をインストールし、一度開いてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>Stream Deck プラグインをインストール</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>Quorvane プラグインを Stream Deck アプリにインストール</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">Elgato の Stream Deck アプリをインストールしてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>カメラ拡張機能をインストールし、通話アプリでのステージの見え方を調整します</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>カメラ拡張機能をインストールします。このコンピューターで必要なものを Quorvane が案内します</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>カメラをインストール中…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">ここではプラグインをインストールできません。</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>インストール…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>再生ヘッド位置から始まり、あなたの声と一緒に再生されます。</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>再生ヘッド位置のシーンに配置されます。プレビューの「オーバーレイ」でドラッグして移動するか、シーンを分割して表示時間を短くできます。</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>このシーンを前のシーンと結合</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>原稿の先頭に戻る</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>カラオケ</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>現在のものを保持</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>ウォーターマークのように、すべてのシーンの最前面に表示</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>ステージ上のシーンにのみ表示</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>そのタブを開いたままにし、Quorvane の配信が始まったらそこで「ライブ配信を開始」を押してください。</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>範囲の形を固定します。「ステージに合わせる」を選ぶと、ステージが黒帯なしで埋まります</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>オフにするまで、ステージをカーソル位置でズームしたままにします（Meta+Alt+Z）</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>このグラデーションをリストに保存し、ステージの背後に使用</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>動いても中央に適切なサイズで映し続けます。</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>キーの色</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>キーボードショートカット</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>数字キーと一緒に押してシーンを切り替えるキー</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>キー入力</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>テイクで話されている言語。音声認識に使われます</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>ノートパソコンの Web カメラ</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>レーザー</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>レーザーポインター</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>レーザーが消えるまで</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>レーザーキー</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>レーザーポインター: ドラッグすると光る線が描かれ、やがて消えます。Esc で終了</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>レーザーポインター: ドラッグすると光る線が描かれ、やがて消えます。いつでも %@ を押しながらドラッグしても使えます</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>前回の結果で </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>レイアウト</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>ステージ上のシーンのレイアウト、位置、背景、動き</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>各シーンのレイアウト、画面、カメラ、オーディオは右側のタブにあります。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>空にすると番号に戻ります。</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>左クリック</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>左右</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>長さ</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>レンズとズーム</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>Quorvane にキー入力と Alt キーの検知を許可</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>確認なしでリンクによる録画、ライブ配信、カメラのオンを許可</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>自動ズームが入力や Alt 長押しズームに反応できるようにします。</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>倍率</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>ライブラリ</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>共有画面を明るく、または暗くする</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>コンピューターへの負荷が最も軽く、輪郭は粗め</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>行の幅</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>線形</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>ライブ</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>マイクの現在の入力レベル。別のマイクはインスペクターのオーディオ設定で選べます</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>この YouTube チャンネルではライブ配信がまだ有効になっていません。YouTube Studio で有効にしてください（最大 24 時間かかる場合があります）。</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>Quorvane でライブ配信</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>読み込む</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>プリセットを読み込む</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>.qvPreset ファイルを読み込みます。現在の構成は先に自動保存されます。</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>仮想カメラを読み込み、サービスを開始します。デスクトップから一度パスワードを求められます</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>Drovik からアカウントを再読み込み</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>連携済みのソーシャルアカウントを Drovik から再読み込み</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>「%@」を読み込みますか？</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>プロジェクトを読み込み中</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">プロジェクトを読み込み中…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">ローカルプロジェクト: </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>ロゴ</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>ロゴとウォーターマークはオーバーレイになりました。どこにでもドラッグでき、SVG や GIF ファイルも使えます。</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>長い順</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>新しく接続されたカメラを再検索</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>仮想カメラを再検索</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>ループ</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>アニメーションをループ</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>エクスポートでのコンピューター音の音量</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>エクスポートでのあなたの声の音量</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · %2$@/Exports に保存</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>このテイク用に作成</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>このオーバーレイを複製</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>このシーンを複製</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>色を鮮やかに、または落ち着いた色に</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>Pelmora アカウントで画像、ビデオクリップ、ナレーション、サウンドを作成</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>%1$@ の形にする</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>Pelmora で作成します。Pelmora クレジットを消費します</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">カメラバブルの形: </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">カメラバブルを%1$@にする</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>カメラの吹き出しを円にします</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>このシーンでカメラの吹き出しを円にします</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>カメラの吹き出しを角丸の四角にします</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>このシーンでカメラの吹き出しを角丸の四角にします</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>カメラの吹き出しを四角にします</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>このシーンでカメラの吹き出しを四角にします</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>カメラ映像を明るく、または暗くする</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>Pelmora で作成</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>オリジナルのグラデーションを作成</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>プリセットを管理…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>余白</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>ステージに合わせる</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>デスクトップのライト／ダーク設定に合わせる</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>自分と視聴者</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet、Zoom、Teams は、タイルを埋めるためにカメラ映像を切り抜くことがよくあります。映像を 4:3 の安全な中央に収めるか、余白（全体、または左右と上下を別々に）を追加して、重要な部分が切れないようにしましょう。切り抜かれる部分には、視聴者側で柔らかなぼかしが表示されます。</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>ミーティングタイマー</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>前と結合</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>メッシュ</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>メッセージ</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>マイク</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>マイクのレベル</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>マイクはミュート中</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>このシーンで使うマイク。シーンごとに別のマイクを使えます</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>最小ズーム</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>分のみ</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>ミラー</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>文字を反転</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>ミラーリング</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>モデル</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>等幅</translation>
        </message>
        <message>
            <source>More</source>
            <translation>その他</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>このテイクのその他の操作</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>その他のオプションは設定で</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>明暗の差を強める、または弱める</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>動き</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>モーションブラー</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下へ移動</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>オーバーレイを移動</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>シーンを移動</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>上へ移動</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>カーソルを動かしてテイクをプレビュー、クリックで再生</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>ステージ上で移動</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>ズームした表示を左右に移動</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>ズームした表示を上下に移動</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>このシーンをリストの前へ移動</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>このシーンをリストの後ろへ移動</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>このテイクをゴミ箱に移動しますか？</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>ゴミ箱に移動</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>ゴミ箱に移動…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>再生ヘッドへ移動</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>音楽</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>ミュート</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>このシーンでマイクをミュート</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>このシーンではミュート中</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>ネームカード</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>ネームカード、テレプロンプター、ミーティングタイマー</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>現在のシーンと設定から作る新しいプリセットの名前</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>ブランド名や人名など、認識エンジンが想定すべき名前や用語。新しい文字起こしに適用されます。既存の字幕を更新するには字幕を再生成してください。</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>ストリームキー付きの LIVE アクセスが必要です（通常はフォロワー 1,000 人以上。一部の地域では利用不可）。</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>しない</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新規プロジェクト</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>新規プロジェクト…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>新規シーン</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>新しいグラデーション</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>シーンの新しい名前</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>新規シーン</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>新規シーン（ステージ上のシーンのコピーから開始）</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>新しい順</translation>
        </message>
        <message>
            <source>News</source>
            <translation>ニュース</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>Quorvane チームからのお知らせ</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>次へ</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>次の空き枠</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>次のシーン（右矢印）</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>次のステップ</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>次: テイク %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>Reelyard のプロジェクトはまだありません</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>アカウントが見つかりません。Drovik でソーシャルアカウントを連携してから、更新してください。</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>範囲がまだ選択されていません</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>カメラが見つかりません</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>カメラが見つかりません。</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>カメラが見つかりません。接続してから更新してください。</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>ディスプレイが見つかりません。画面収録の権限を確認してください。</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>ファイルなし</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>このコンピュータからは iPhone や iPad を送信できません。iPhone ミラーリングがなく、ケーブルで接続された電話も見つかりません。画面を送信するには、ディスプレイ、ウィンドウ、または範囲を選んでください。</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>このコンピュータからは iPhone や iPad を送信できません。iPhone ミラーリングがなく、ケーブルで接続された電話も見つかりません。前に選んだ画面はそのまま送信されています。</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>マイクなし</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>マイクが見つかりません</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>マイクが見つかりません。</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>ファイルから画像を 1 枚もデコードできません。</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>プリセットはまだありません。上で現在の構成に名前を付けて保存してください。</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>プレビューはまだありません</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>これを開くプログラムがこのコンピューターにありません。xdg-utils（およびファイルマネージャーまたは Web ブラウザー）をインストールしてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>プロジェクトが見つかりません。</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>保存済みのプリセットはまだありません — まずシーンリストから保存してください。</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>Quorvane を受け付けるサウンドサーバーがありません。PulseAudio または PipeWire を起動して（systemctl --user start pipewire-pulse）、もう一度お試しください。</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>リンクされたプロジェクトにはまだテイクもエクスポートもありません。</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">このプロジェクトのローカルプロジェクトには、まだテイクもエクスポートもありません。</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>テイクはまだありません</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>まだ動画はレンダリングされていません。</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>このコンピュータでウェブブラウザが開きませんでした。サインインするには、このアドレスをブラウザにコピーしてください:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>ウィンドウが見つかりません。</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>「%1$@」に一致するウィンドウはありません。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>見つかりません</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>未接続</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>ポストプロダクションを開始するための Drovik クレジットが足りません。</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>未サインイン</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>一致するものはありません</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>このシーンにはまだ何もありません。上からテキスト、図形、画像、GIF、動画を追加してください。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>ON AIR</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>オフ</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>古い順</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>X11 ではどのプログラムも画面を録画でき、与えるべき権限はありません。キャプチャが始まらない場合は、Quorvane がプレゼンするデスクトップで動作しているか確認してください。</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>オンエア</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>instagram.com で「作成」→「ライブ」をクリックしてください（プロアカウントが必要です）。</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>リンクで「常に許可」を選ぶとオンになります。再び確認させるにはオフにします。</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>オン: ウォーターマークのように、すべてのシーンの最前面に表示されます。オフ: このシーンだけに属します。</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>ひとつのステージ。どんな組み合わせでも同時に。</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>テキストの下に柔らかな影だけ</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>自分のみ</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>「自分のみ」にするとタイマーは録画や配信に入りません。「自分と視聴者」ではステージに描画されます</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>このシーンのみ</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>リンクを知っている人だけが視聴できます</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>配信先にできるのは rtmp:// と rtmps:// のサーバーアドレスだけです。</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>開けるのはウェブアドレス（http または https）のみです。</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>あなただけが配信を視聴できます</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>%1$@ をエディターで開く</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>ブラウザーで %1$@ を開いて、ストリーム URL とキーをコピー</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>Drovik を開く</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>Drovik の設定を開く</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>Drovik を開いて API キーを作成</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>Instagram を開く</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>LinkedIn Live を開く</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>Live Producer を開く</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>Pelmora を開いてトークンを作成</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>プロジェクトを開く</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>プロジェクトを開く…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>最近使ったプロジェクト</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>録画フォルダーを開く</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>ブラウザーで Reelyard を開く</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>ブラウザーで Reelyard を開く</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>Drovik のウェブサイトで Reelyard を開く</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>設定を開く（Ctrl+,）</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>ソーシャル設定を開く…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>TikTok LIVE Producer を開く</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>Twitch ダッシュボードを開く</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>YouTube Studio を開く</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>この Drovik プロジェクト用の Quorvane プロジェクトを開き、原稿を読み込んでスタジオへ移動</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>iPhone ミラーリングを開く</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>ブラウザーで開く</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>デフォルトのプレーヤーで開く</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>Drovik で開く</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>ライブページを開く</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>録画フォルダーを開く</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>Drovik のウェブサイトを開く</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>クラッシュログと診断ログのフォルダーを開く</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>ファイルマネージャーで録画フォルダーを開く</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>ウェブブラウザーで動画ファイルを開く</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>このプロジェクトを開く</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>Drovik のウェブサイト（%@）でこのプロジェクトを開く</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">このプロジェクトのローカルプロジェクトを開き、原稿をテレプロンプターに入れてスタジオに移動</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>このテイクをエディターで開く</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>このテイクをエディターで開いて、トリミング、ズーム、字幕付けを行う</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>ブラウザーでライブ配信を開く</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>%1$@ を開いています…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>ブラウザーで %@ を開きます</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>ブラウザーで Pelmora を開いてサインインし、Quorvane を許可します</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>ブラウザーで Pelmora のトークン設定を開きます</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>プロジェクトを開きます</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>任意: クリック、キー入力、Alt ズーム、描画中の Esc</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>quorvane://record、/scene/2、/draw のようなリンクで何でも実行できます。</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>テイクの並び順</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>オリジナル</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>縁取り</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>画面の周りの枠線。0 = なし</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>縁取りの色</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>縁取りの幅</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>出力解像度。4K は時間がかかり、ファイルも大きくなります</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>出力</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>オーバーレイのテキスト</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>オーバーレイ</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>一時停止中</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>余白</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>サインインせずに YouTube Studio のストリームキーを貼り付ける</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>Pelmora → 設定 → MCP で作成したトークンを貼り付けてください</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>%1$@ から貼り付け</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>クリップボードから貼り付けます。URL は「ストリーム URL」に、それ以外はキーに入ります</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>Drovik → アカウント → API キー から API キーを貼り付けてください</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>プラットフォームまたはメディアサーバーのサーバー URL とストリームキーを貼り付けてください。</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>Pelmora → 設定 → MCP からトークンを貼り付けてください</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>一時停止</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>録画を一時停止</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>再生を一時停止（Space）</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>テイクを終了せずに録画を一時停止（Ctrl+Shift+P）</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>原稿を一時停止（Ctrl+Shift+T）</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>タイマーを一時停止</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>一時停止中</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora トークン（</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>ペン</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>ペンが消えるまで</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>パフォーマンスオーバーレイ</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>パフォーマンスオーバーレイ</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>権限</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>スマートフォンの枠</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>録画や配信の間ずっと、すべてのシーンの最前面に表示するロゴや画像（PNG、SVG…）を選択します。</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>すべてのシーンの最前面に表示するロゴを選択します。「オーバーレイ」タブで編集できます。</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>プラットフォームを選択</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>プラットフォームを選び、配信の画質を設定します</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">先にプロジェクトを選択してください</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">先にテイクまたはエクスポートを選択してください</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>編集するテイクを選択</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>カメラから取得</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>一度選ぶだけ。画面、カメラ、ズーム、シーン切り替えなど、ステージに映るものがそのまま通話相手に見えます。画面共有の手順は不要です。</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>画像の形</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>再生ヘッド位置に、もう一度テイクに配置</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>この結果を配置、変更、削除</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>単色 #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>単色</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>再生（Space）</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>再生 / 一時停止  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>このシーン内で動画ファイル（MOV、MP4…）を再生します。シーンがステージ上にある間、再生されます。</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>最初から再生</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>通話で再生</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>再生／一時停止（Space）</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>GIF を繰り返し再生します。オフにすると最後のフレームで止まります</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>編集したテイクを再生（Space）</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>ライブ中のように、このテイクを仮想カメラで再生</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>%1$@ を通話で再生中</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>編集結果の再生にはエディターのプレーヤーが必要ですが、このビルドにはまだありません。再生ヘッドを動かすとフレームを確認できます</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>元のテイクを仮想カメラで再生します</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>プラグイン</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>ポインター</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>投稿日時</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>今すぐ投稿</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>今すぐ投稿…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>%2$@ の %1$@ に投稿</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>%lld 件のアカウントに今すぐ投稿しますか？</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>ソーシャルに投稿…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>ソーシャルに投稿</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>投稿</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>投稿…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>プレゼンター</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>プリセット</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>プリセット名</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>プリセット</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>プリセットと診断</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>プリセット (*.qvPreset);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>プリセット: すべてのシーンと設定を保存、または保存したセットを読み込む</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>プレビューはこのリストを開いたときに撮影した静止画です。</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>前へ</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>前のシーン（左矢印）</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>非公開</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>プログラム</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>プログラムプレビュー</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>プロジェクト</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>プロジェクト名</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">プロジェクト「</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>プロジェクト「%1$@」: シーン、設定、テイク。変更は自動的に保存されます。</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>プロジェクト: %1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>プロジェクト</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>プロンプター</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>公開</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>選んだ日時に公開します</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>選んだアカウントにすぐ公開します</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>パルス</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>Drovik で設定した各アカウントの次の空き投稿枠に入れます</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>フレームの中央に配置</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>カメラと画面をレイアウトの既定の位置に戻す</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>このシーンのカメラと画面をレイアウトの既定の位置に戻す</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>すべてのシーンのナレーションをテレプロンプターに入れる</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>テキストをボックスの上に表示</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>読みやすいよう、タイマーを暗い角丸の背景の上に表示</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">このプロジェクトの原稿をテレプロンプターに入れる</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>クリアな音声で、あなたをステージに。</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>画質</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>待機中</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>素早く、キレのあるズームの動き</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>終了</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>Quorvane を終了</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>Quorvane を終了します。次回、セットアップは中断したところから再開します（Ctrl+Q）</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>Quorvane を終了しますか？</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>Quorvane を終了し、新しい言語で再度開く</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>Stream Deck アプリを終了して再度開いてください。リストに Quorvane のアクションが表示されます。</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ が利用できます</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane Camera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>Quorvane を再起動できませんでした。終了してから手動で開いてください。</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane がブロードキャストを作成し、映像が届くとすぐにライブ配信が始まります。停止すると終了します。</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>前回の実行時に Quorvane が予期せず終了しました。クラッシュの記録を %@ に保存しました。</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>ここで言語を選ばない限り、Quorvane はシステムの言語に従います。変更はアプリを再度開いたときに反映されます。</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane は最新です</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane はこれらを起動中にのみ使用します。配信しない限り、何もこのコンピューターの外に出ません。</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane は X11 経由で画面を読み取ります。ログアウトし、ログイン画面で X11（Xorg）セッションを選んでください。</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane はデフォルト設定で起動しました: %@ は設定ファイルではありません。このファイルはそのまま残されており、今行う変更は保存されません。</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>%@ の録画中に Quorvane が停止しました。テイクは書き込まれた部分まで復元され、プロジェクトのテイクに一覧表示されています。</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane は Drovik を使って、そこで連携したソーシャルアカウント（YouTube、Instagram、TikTok、LinkedIn、X など）に投稿します。Drovik の アカウント → API キー で API キーを作成してください。キーはキーリングに保存されます。</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane は Pelmora アカウントの AI モデルを使って、テイク用の画像、ビデオクリップ、ナレーション、サウンドを作成します。生成には Pelmora クレジットを消費します。サインインすると Quorvane 用のトークンが作成され、Pelmora → 設定 → MCP で確認・取り消しできます。トークンはキーリングに保存されます。</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>録画</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>放射状</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>部屋の一部（椅子のヘッドレストやランプなど）があなたと一緒に映り込む場合は上げてください</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>1:4 から 4:1 までの比率。短辺は 1080p または 4K の設定に従います。</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>カメラ映像の上部の角から背景色を読み取る</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>準備完了</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>推奨</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>「推奨」は各プラットフォームが公開している上限に従います。</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>投稿するには Drovik でこのアカウントを再接続してください</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>録画</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>録画 / 停止</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>まずスタジオでテイクを録画してください。</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>このプロジェクト用に録画</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>このプロジェクト用に録画すると Quorvane プロジェクトがリンクされ、そのテイクとエクスポートがここに表示されます。</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">このプロジェクト用に録画すると、ここにテイクが表示されます。</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>1080p で録画: 高画質でファイルは小さめ</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>4K で録画: 最も鮮明ですが、ファイルが大きくコンピューターの負荷も増えます</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>システム音声を録音</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>録画</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>録画は使えるようになりました。仮想カメラにはステップ 3 が必要です。</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>録画は %1 に保存されます。</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>やり直す</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>元に戻した編集をやり直す（Ctrl+Shift+Z）</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>アカウントを更新</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>ソースを更新</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>字幕を再生成</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>字幕を再生成すると、アニメーションが各単語に合わせられます。それまでは単語が均等な間隔で表示されます。</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>Drovik から Reelyard のプロジェクトを再読み込み（Ctrl+R）</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>リモート</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>カメラを削除</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>オーバーレイを削除</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>すべての余白を削除</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>フィラーワードを削除</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>無音部分を削除</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>無音部分とフィラーワードを削除し、音声のバランスを整える</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>サウンドを削除</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>仮想カメラを削除しますか？</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>この字幕行を削除（Backspace）</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>このカットを削除して、その部分を再び再生する</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>このオーバーレイを削除</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>この置換を削除</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>この用語を削除</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>このズームブロックを削除（Backspace）</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>プロジェクト名を変更</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>シーン名を変更</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>プリセット名を変更</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>シーン名を変更</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>テイク名を変更</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>プロジェクトとテイクのフォルダーの名前を変更</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>このプリセットの名前変更、更新、表示、削除</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>名前を変更…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>MP4 をプロジェクトの Exports フォルダーにレンダリング（Enter）</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>レンダリングにはエディターのエクスポーターが必要ですが、このビルドにはまだありません</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>今すぐ再度開く</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>言語を切り替えるには Quorvane を再度開いてください。</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>置き換える</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>テレプロンプターの原稿を置き換えますか？</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">テレプロンプターのテキストを置き換えますか？</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>シーンと外観をこのプリセットで置き換えます（現在の構成は先に自動保存されます）</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>置換</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>置き換え…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>リセット</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>カメラと画面の位置をリセット</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>位置をリセット</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>オーバーレイのサイズを変更</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>解像度</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>解像度、フレームレート、音声、テイクの保存先</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>再スタート</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>動画を最初から再生し直す</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>この部分を元に戻す</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>再開</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>録画を再開</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>プレビューを撮り直し、新しいディスプレイ、ウィンドウ、デバイスを探す</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>保存したテイクをファイルマネージャーで表示</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>動画ファイルをファイルマネージャーで表示</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>右クリック</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>リング</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>波紋</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>回転</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>角丸</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>ボックスの角の丸み</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>カメラパネルの角の丸み</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>カメラの角の丸み</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>角の丸み</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>ランブルフィルター、プレゼンスの強調、ノイズゲート、軽いコンプレッション。</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>実行中</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S で分割 · Z でズーム追加 · Backspace で削除 · Space で再生</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>配信中</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>安全な中央（4:3）</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>このコンピューターと同じ</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>すべてのシーンで同じマイク、ミュート、コンピューター音を使用（画面とカメラは各シーン独自）</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>すべての端で同じ</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>ゴシック</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>彩度</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>プロジェクトを保存</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>プロジェクトに名前を付けて保存</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>プロジェクトに名前を付けて保存…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>シーンをプリセットとして保存…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>すべてのシーンと外観を、共有やバックアップ用の .qvPreset ファイルに保存</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>すべてのシーンと設定をこの名前のプリセットとして保存</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>保存して使用</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>下書きとして保存</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>現在の構成を保存</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>下書きを保存</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>プリセットを保存</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>現在のプロジェクトを保存して「%1」を開く</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>これらのシーンと設定を新しいプロジェクトとして保存し、切り替える</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>シーンのプリセットの保存・読み込み・共有、ブランドカラー、診断</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>保存済み: %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>Drovik に下書きとして保存しました。</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>キーリングに保存されるので、次回はワンクリックです。</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>保存済みのプリセット</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>保存先</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>すべてのシーンをレイアウト、オーバーレイ、画面、カメラとともに、外観設定も含めて保存します。</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>保存中</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>テイクを保存中…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>最後のテイクを保存中…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>テイクを保存中…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>シーン</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>シーン %1$@: %2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>シーン %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>シーンキー</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>シーンのレイアウト</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>シーンの切り替えとレイアウトの変更は、この時間をかけてアニメーションします。</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>シーン切り替え、移動、ズーム、クリックは各テイクとともに保存されます</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>ライブテイクのシーン切り替え、ズーム、クリックが編集可能なブロックになります。</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>シーン</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>シーン 1〜9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>シーン: </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>予約投稿</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>%1$@ に予約しますか？</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>各アカウントの次の空き枠に予約しますか？</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>%1$@ に予約しました。</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>次の空き枠に予約しました。</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>予約…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>画面</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>画面 + カメラ</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>画面収録</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>画面のキャプチャには X11 セッションが必要です。Wayland セッションにはまだ対応していません: X11 セッションでログインしてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>画面のキャプチャが停止しました: </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>画面の高さ</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>画面を移動</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>画面のみ</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>画面収録</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>画面の幅</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>スクロール</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>プロジェクトを検索</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>テイクと話した内容を検索</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>ウィンドウを検索</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>2 行目</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>%1$@ のシークレットキー。キーリングに保存されます。絶対に共有しないでください</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>新しい Quorvane があるか確認</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>Drovik で投稿を表示</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>範囲を選択…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>ディスプレイ全体を選択</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>選択中: %1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>選択範囲</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>セミボールド</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>背面へ</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>原稿をテレプロンプターに送る</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>ディスプレイ全体を送信</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>%1$@ 全体を送信</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>iPhone または iPad の画面を送信</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>アプリのウィンドウを 1 つ送信（移動しても追従）</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>描いて指定したディスプレイの一部だけを送信</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>この範囲だけを送信（Enter）</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>このウィンドウだけを送信: %1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>ステージを Web カメラとして Zoom、Meet、Teams などの通話アプリに送信（Ctrl+Shift+V）。右クリックでフレーミング</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>ステージを Web カメラとして通話アプリに送信（Ctrl+Shift+V）</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>すべてのシーンでこの画面を送信（カメラは各シーン独自）</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">送信先</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>Drovik に送信</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>Drovik に送信…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>Pelmora に送信中…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">送信中…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>%lld 件のアカウントに送信しました。</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">Drovik に送信しました。</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>カンマまたはスペースで区切ります。# は省略可能です</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>明朝</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>%1$@ のサーバーアドレス。通常は rtmp:// または rtmps:// で始まります</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>適用</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>プラットフォームを設定してライブ配信（Ctrl+Shift+L）</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>一度設定するだけ。同じステージから録画もプレゼンも。</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>シーンを設定して、録画やライブ配信</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>セットアップ · 3 つ中 %1$@ つ完了</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">設定はまだ利用できません。</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>設定 → AI（Pelmora）。ここでトークンを貼り付けることもできます</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>影</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>共有</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>カメラのフレーミングを左右にずらす</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>カメラのフレーミングを上下にずらす</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>画像を暖かいオレンジ寄り、または涼しい青寄りにする</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>ショートカットと自動化</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>ショートカットのみ</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>%1$@ を表示</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>診断フォルダーを表示</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>プリセットフォルダーを表示</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>ウォーターマークを表示</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>シーンと録画を操作するフローティングリモートを表示します。視聴者には見えません</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>クリックした場所に視覚的なパルスを表示</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>%1$@ をすべて表示</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>動画に字幕を表示</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>カーソルを表示</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>%1$@ の表示を減らす</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>フォルダーを表示</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>プレビューにフレームレートとタイミングを表示します。録画には入りません</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>カメラのみのシーンで表示</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>ファイルマネージャーで表示</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>フォルダーに表示</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>キー入力を表示</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>表示を減らす</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>さらに表示</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>すべてのシーンで表示</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>すべてのシーンで表示</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>オーバーレイの表示／非表示</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>すべてのシーンに表示されるウォーターマークとオーバーレイの表示／非表示を切り替え</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>画面上に枠線を表示</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>特定のステータスのプロジェクトを表示</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>テイクのこの部分で %1$@ レイアウトを表示</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">カメラバブルを%1$@で表示</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>カメラの吹き出しを円で表示します</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>カメラの吹き出しを角丸の四角で表示します</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>カメラの吹き出しを四角で表示します</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>カメラをそのまま表示</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>字幕を大文字で表示</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>書き出したムービーをファイルマネージャで表示</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>シーンのプレビュー付きのリモートをすべて表示</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>「プレゼンター」タブの名前と肩書きを表示</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>カメラのみのレイアウトがステージ上にあるときにネームカードを表示</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>オンエア中にリモートを表示</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>カメラの下のフローティングウインドウに原稿を表示します。視聴者には見えません</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>1 つのプロジェクトのテイクを表示</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>このオーバーレイを表示</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>名前と肩書き（「プレゼンター」タブで設定）を下部に表示</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>どの通話アプリでもカメラとして表示されます</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>フレーム内でカメラを縮小し、周りに背景を見せる</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>フレーム内でカメラを縮小し、周りに背景を見せます。その後ドラッグで移動できます</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>リモートをコンパクトなピル型に縮小</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>左右に並べる</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>左右の余白</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>一度サインインすれば、Quorvane が配信ごとにブロードキャストを設定します。キーのコピーは不要です。</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>一度サインインすれば、配信のたびにキーをコピーする必要がなくなります</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>ブラウザーでサインインすると、Quorvane がブロードキャストを作成できるようになります</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>先に YouTube にサインインしてください。</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>Pelmora でサインイン</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>YouTube でサインイン</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>代わりに YouTube でサインイン</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>サインインが完了しませんでした</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>サインインがタイムアウトしました。</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>サインインがキャンセルされました。</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>サインインが中断されました。もう一度お試しください。</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>サインイン済み</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>%1$@ としてサインイン済み</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>無音</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>動画の音声をミュート</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>このシーンの間、あなたの声をミュートします — 離席カードに便利です。録画には無音のトラックが残ります</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>文字のサイズ。プレビューで角のハンドルをドラッグしても変更できます。</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>ステージ上のタイマーのサイズ</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>今はスキップ</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>机の上の製品にゆっくりズーム、柔らかな光</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>ゆったりとしたズームの動き</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>なめらか</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>なめらかな動き</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>カメラバブルを角に吸着（ドラッグした位置は解除されます）</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>カメラバブルを %1$@ の角に吸着</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>キビキビ</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>SNS 投稿</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>背景をぼかしてステージを際立たせます。壁紙、画像、グラデーションで使えます</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>並べ替え</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>サウンド</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>ソース</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>画面の上下の余白</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>共有画面の上下の余白</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>画面の周りの余白</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>画面とカメラの間隔</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>画面の左右の余白</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>共有画面の左右の余白</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>音声認識はこのコンピューター上で行われます。認識エンジンが聞き取れば「um」「uh」「é」「ãh」も検出します。</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>色かぶり除去</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>分割</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>ここで分割</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>シーンを分割</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>再生ヘッド位置でシーンを分割（S）</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>再生ヘッド位置でこのシーンを分割（S）</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>スポットライト</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>正方形</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>正方形 — フィード</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>ステージ</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>ステージの形: %1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>開始</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>ポストプロダクションを開始</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>録画を開始</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>配信を開始</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>タイマーを開始</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>上で設定した長さからやり直す</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>元画像</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>原稿のスクロールを開始／一時停止（Ctrl+Shift+T）</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>タイマーを開始／停止</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>動画が終わったら最初から再生</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>ポストプロダクションを開始しますか？</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>録画を開始</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>ステージの録画を開始（Ctrl+Shift+R）</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>ステージを新しいテイクとして録画開始（Ctrl+Shift+R）</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>原稿のスクロールを開始（Ctrl+Shift+T）</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>配信を開始</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>今すぐステージを %1$@ に配信開始（Enter）</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>タイマーを開始してフローティングパネルに表示</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>このサウンドを再生ヘッドの位置から開始</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>開始時の内容</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>開始 %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>ステータス</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">状態: </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>描画を終了</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>レーザーポインターを終了</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>録画を停止</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>配信を停止</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>タイマーを停止</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>停止してテイクを保存（Ctrl+Shift+R）</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>通話での再生を停止</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>描画を終了して線を消去（Esc または Ctrl+Shift+D）</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>通話へのテイク再生を停止</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>通話へのテイク再生を停止し、ライブのステージに戻る</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>録画を停止</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>録画を停止してテイクを保存（Ctrl+Shift+R）。右クリックで一時停止（Ctrl+Shift+P）</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>フォーマットを変更するには録画を停止してください。</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>ステージの形を変更するには録画を停止してください</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">先に録画、配信、仮想カメラを停止してください</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>先に録画、配信、仮想カメラを停止してください。</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>プロジェクトを切り替えるには、録画、配信、仮想カメラを停止してください。</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>先に録画、配信、または仮想カメラを停止してください</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>通話アプリへのステージ送信を停止（Ctrl+Shift+V）</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>配信を停止</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>書き出しを止めます。途中までのムービーは削除されます</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>レーザーポインタを停止（Esc）</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>テイクを停止してライブのステージに戻る</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>タイマーを停止してパネルを閉じる</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>タイマーを停止してこのパネルを閉じる</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>仮想カメラのサービスを止めて、通話アプリから見えないようにします</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>この処理を止めます。テイクは元のままです</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>ブラウザーの待機をやめる</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>配信</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>Stream Deck がインストールされていません</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream Deck プラグインをインストールしました</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>ストリーム URL</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>ストリームキー</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>配信設定…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>%1$@ に配信</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>%1$@ に配信。接続済み</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>配信</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>強さ</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>線は自然に消えます · Esc で終了</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>スタジオ</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>スタイル</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>色の順序を入れ替える</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>シーンを切り替え</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>どのアプリからでも、録画中やライブ中でもシーンを切り替えられます: %@1〜9。</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>ステージを %1$@ に切り替え</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>このシーンを「画面 + カメラ」レイアウトに切り替え</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>%1$@ に切り替え（%2$@%3$@）</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>%@ に切り替え（%@%lld）。ダブルクリックで名前を変更、右クリックでその他の操作</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>%@ に切り替え。ダブルクリックで名前を変更、右クリックでその他の操作</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>シーンの切り替え</translation>
        </message>
        <message>
            <source>System</source>
            <translation>システム</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>システム音声</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>「システム」はデスクトップのライト／ダーク設定に従います。変更はすべてのウィンドウにすぐ反映されます。</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>テイク</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>テイク %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>テイク %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>テイク 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>すべてのカメラのプレビューを撮り直す</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>1 分減らす</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>このサウンドを動画から外す（ファイルは Generated フォルダーに残ります）</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>テイク</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>テイクは %1$@ 内のこの名前のフォルダーに保存されます</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">テイクは Movies/Quorvane 内のこの名前のフォルダーに保存されます</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>肌、髪、服に映り込んだ背景の色を取り除きます</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>縦長 — Instagram と LinkedIn のフィード投稿</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>字幕に名前を覚えさせ、間違える単語を直します</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>テレプロンプター</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>テレプロンプター（Ctrl+Shift+T で再生／一時停止）</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>テレプロンプターの再生／一時停止</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>テレプロンプターの原稿</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>用語</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>文字色</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>席を外している間、離席シーンに表示するテキスト</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>文字サイズ</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>シーンの上に重ねるテキスト、図形、画像、GIF、動画、ウォーターマーク</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>AAC エンコーダーを使用できません。</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Quorvane が投稿や動画作成を行う Drovik のワークスペース</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>選択した Drovik のワークスペースは利用できなくなりました。Drovik のデフォルトを使用します。</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>H.264 エンコーダーを使用できません。</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Quorvane のカメラサービスが動いていません。インスペクタの「カメラとオーディオ」タブで「仮想カメラ」の「カメラをインストール」を選んで起動してから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>YouTube のサインイン情報をキーリングに保存できませんでした。</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>離席カードには配置するカメラも画面もありません。</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>離席カードの大きな行</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>YouTube で視聴者に表示されるブロードキャストのタイトル</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>カメラは最も広角のレンズであなたを追従します。レンズとズームを自分で選ぶにはオフにしてください</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>カメラのムービー「%1$@」がテイクの %2$@ で早く終わっています。それ以降、書き出しにはカメラの映像がありません。ファイルが途中で切れているか壊れている可能性があります。</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>キャプチャしていたウィンドウが閉じられました。</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>このテイクのクリーンアップした声が破損していて、作り直せませんでした。録音したままの声で再生するには「音声をクリーンアップ」をオフにしてください。</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>除去する背景の色</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>サーバーとの接続が切れました: %1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>%1$@ の編集内容を読み込むことも退避することもできなかったため（%2$@）、変更は保存されません。%3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>%1$@ の編集内容を読み込めなかったため、収録したままの状態で開きました。編集内容は「%2$@」として保管されています。%3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>%1$@ のイベントログが壊れているため、記録された内容（シーン、ズーム、ポインタ）は使われません。編集するまで何も保存されません。%2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>このファイルは動画として開けません。</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>最初の色が中央から最後の色へと広がります</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>フォルダー %@ を作成できません。</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>フォルダーを作成できませんでした。</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>再生ヘッド位置のフレーム</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>ハイライトされた部分がこのシーンで送信される範囲です</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Quorvane のメニューとコントロールの言語</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>自動フレーミングで顔に寄る最小の度合い</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>輪郭が最も精細です。速く動くとわずかに残像が出ることがあります</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>新しいプロジェクトの元になるプリセット</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>現在の状態のプロジェクトではその操作はできません。</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>このプロジェクトでは、これ以上テイク番号を使えません。</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>カメラが送る映像の縦横比。iPhone では、4:3 は 16:9 より上下が広く映ります</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>録画とその編集内容、字幕はゴミ箱に移動します。ゴミ箱から元に戻せます。エクスポートした動画はそのまま残ります。</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>YouTube へのリクエストを書き込めませんでした。</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>画面のムービー「%1$@」がテイクの %2$@ で早く終わっています。それ以降、書き出しには画面の映像がありません。ファイルが途中で切れているか壊れている可能性があります。</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>サーバーが時間内に応答しませんでした。</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>サーバーが配信の受信を停止しました。</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>設定をエンコードできませんでした。</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>ここでは設定ウィンドウを利用できません。</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>メッセージの下の小さな行。そのままにすると名前と肩書きが表示されます。</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>配信を準備できませんでした。</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>配信が終了します。</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>ストリームキーをキーリングに保存できませんでした。「ストリームキー」に貼り付けてください。</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>録画中のテイクは先に停止して保存されます。</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>テイクはまだ録画中です。</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>このテイクは未完了ではありません。</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>60 秒経ってもテイクが完了しなかったため、テイクなしで終了します。</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>テイクのイベントログに、テイクの内容が記されていません。</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>テイクのフォルダを読み込めません。</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>このテイクのマイク音声のコピーが破損していて、“program.mov”から新しく作れませんでした。テイクのムービーがあって読み取れることを確かめてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>テレプロンプターには別の原稿がすでにあります。置き換えると、そのテキストは Drovik の原稿で上書きされます。</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">テレプロンプターには別のテキストがあります。このプロジェクトの原稿で置き換えますか？</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>このウィンドウではテレプロンプターを利用できません</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">テレプロンプターはまだ利用できません。</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>動画と一緒に投稿するテキスト</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>読み上げるテキスト</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>アップデートフィードを読み取れませんでした：%1$@ 後でもう一度お試しください。</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>実行中のバージョン</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>実行中のバージョン。%1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>仮想カメラはまだインストールされていません。インスペクタの「カメラとオーディオ」タブで、「仮想カメラ」の「カメラをインストール」を選んでください。</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>仮想カメラがオフになります。</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>ステージに表示する言葉。Enter で改行します。</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>カーソルが見えるようにズームがパンします</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>ズームは選んだ 1 つの範囲に固定されます</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>テーマ</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>「%@」という名前のプロジェクトは既にあります。</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>これらはすべてのシーンに適用されます。その部分だけを変更するには、タイムラインでシーンを選択してください。</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>これらはレーザーポインターのキーでもあるため、押し続けるとレーザーが表示されます。ここか「ポインター」タブで別のキーを選んでください。</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>現在のシーンと設定</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>これらの設定は「%1$@」のものです。他のシーンは独自の設定を保持します。</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>どのアプリからでも使えます。</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>縁取りの太さ。0 = なし</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>この Drovik アカウントではそのプロジェクトを変更できません。</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>この YouTube アカウントではライブ配信できません。</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>このアカウントは Drovik で再接続が必要です</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>このビルドはアップデートサーバーに接続されていません。</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>このコピーの Quorvane には Stream Deck プラグインが付属していないため、インストールするものはありません。</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>このデスクトップには開けるカメラメニューがありません</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>このファイルは %@ です。Drovik にアップロードできるのは 2 GB までです。エディターで小さいバージョンをエクスポートしてください。</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">このムービーは再生できません。存在しないか壊れています。</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">このページはまだ利用できません。</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>この部分は再生とエクスポートでスキップされます。タイムラインで端をドラッグして調整できます。</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>この部分はスキップされます。クリックで選択、端をドラッグで調整、Backspace で元に戻します</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>このプロジェクトは Drovik 上で変更されたため、今は開始できません。</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>このプロジェクトはその間に Drovik 上で変更されました。更新してもう一度お試しください。</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>このプロジェクトにはまだシーンがありません。</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">このプロジェクトにはまだ原稿がありません</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>このプロジェクトは開いています</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>このプロジェクトは Drovik のクレジット予算を超えています。</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>このプロジェクトはもう開いていません。開いてから素材をもう一度送信してください。</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>このシーン</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>このシーンにはまだ動画がありません。</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>このシーンのカメラとマイク: デバイス、音声、背景、フレーミング、画像</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>このテイクには編集できる元の画面またはカメラのトラックがありません。</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">このワークスペースにはまだ動画プロジェクトがありません。</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>Drovik 経由</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>密着度</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>タイムライン</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>タイムラインのルーラー</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>タイムラインのズーム</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>タイマー</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>タイマーの色</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>タイトル</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>ディスプレイやウィンドウをキャプチャするため</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>このコンピューターで処理が追いつくように、「%@」の画面録画は %@ 以降、カメラ録画は %@ 以降、1 フレームおきに記録されました。</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>このコンピューターで処理が追いつくように、「%@」の画面録画は %@ 以降、1 フレームおきに記録されました。</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>宛先: </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>許容範囲</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>上下の余白</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>上中央</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>Top/bottom</source>
            <translation>上下</translation>
        </message>
        <message>
            <source>Touch</source>
            <translation>タッチ</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>スマートフォン本体でのタッチはコンピューターに届きません。タッチを表示するにはミラーリングを使用してください。</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>字幕を文字起こしし直して、現在の字幕を置き換える</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>テイクを文字起こしして、「えー」「あの」などのフィラーワードをカット</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>このコンピューター上でテイクを文字起こしして字幕を作成</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>このコンピュータで文字起こし中…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>文字起こし</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>トランジションの長さ</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>トランジション</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>翻訳は AI によって生成されたもので、誤りが含まれている可能性があります。</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>テイクのトリミング、ズーム、字幕付け</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>別の言葉を試すか、検索をクリアしてください。</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>別の言葉を試すか、すべてのステータスを表示してください。</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>相性の良い色をランダムに試す</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>仮想カメラをオフ</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>仮想カメラをオン</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>プレビューでスタイルを確認するには「動画に字幕を表示」をオンにしてください。</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>オーバーレイを中心で回転</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>Zoom、Meet、Teams が仮想カメラを使い始めたら自動的にオンにする</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>仮想カメラをオフ</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>仮想カメラをオン</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>録画中にコンピューター音をオンにすると配信にはすぐ反映されますが、録画に含まれるのはテイク開始時にオンだった場合だけです。</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>プレゼン中に読む原稿を入力または貼り付け</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>書体</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>字幕の書体</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB カメラ</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>最後の編集を元に戻す（Ctrl+Z）</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>限定公開</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>無題</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>上下</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>現在の構成で更新</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>更新日時</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>アップデート</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>アップロードして添付</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>アップロードし、あとで確認できるよう Drovik に下書きとして残します</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">Drovik にアップロードして、選んだ場所に追加</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>動画をアップロードし、選んだアカウントに今すぐ投稿します</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>動画をアップロードし、投稿を Drovik に下書きとして保存します</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>動画をアップロードし、選んだアカウントに予約します</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>動画を Drovik にアップロードして、選んだ送り先に添付</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>エクスポートした動画を Drovik 経由でソーシャルアカウントにアップロード</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>このテイクを Drovik 経由でソーシャルアカウントにアップロード</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>このテイクを Drovik 経由でソーシャルアカウントにアップロード: 今すぐ投稿、予約投稿、下書き保存</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>この動画を Drovik にアップロードして、シーンまたはプロジェクトに添付</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>アップロード中 %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">アップロード中…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>このシーンで %1$@ を使用</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">ズームイン／アウトに %1$@ の動きを使用</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>%1$@:%2$@ を使用</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>「画面 + カメラ」を使用</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>この範囲を使用</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>別のファイルを使用</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>ライトまたはダークのインターフェースを使うか、デスクトップに合わせる</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>代わりにストリームキーを使用</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>代わりにトークンを使用</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>自分の画像を使用（PNG、JPEG、HEIC…）</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>現在のデスクトップの壁紙を使用</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>すべてのシーンで使用</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>すべてのシーンで使用</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>自分の名前と肩書きを使用</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>色を 1 つ減らす</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>すべての端に同じ余白を使うか、左右と上下を個別に設定します</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>ズームの出入りをなめらかに動かします</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>ズームの出入りをキビキビ動かします</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>このシーンに %1$@ レイアウトを使用</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>プレビューの上にある「レーザー」ボタンで指し示せます。線は自然に消えます。</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>現在のデスクトップの壁紙を使用</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>この画面設定をすべてのシーンで使用</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>このオーディオをすべてのシーンで使用</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>このカメラをすべてのシーンで使用（画面とオーディオは各シーン独自）</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>この画像を新しい画像の出発点にする</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>この比率をステージに使用</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>この画面をすべてのシーンで使用</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>%1$@ の推奨設定を使用します。アップロードが遅い場合はビットレートを下げてください。</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>使い方</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>バージョン</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>バージョン %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>バージョン %1$@ が最新です。</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>固定ズームの中心の垂直位置</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>縦型 — Reels、Shorts、TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>動画</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">動画プロジェクト</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>シーンがステージ上にある間、動画はスピーカーから再生されます。その音声はまだ録画や配信にはミックスされません。</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>仮想カメラ</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>仮想カメラのフレーミング</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>仮想カメラ</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>仮想カメラの準備完了</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>公開設定</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>%@ にアクセス</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>用語集</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>音声</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>音声の波形</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>画面キャプチャを待機中</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>ブラウザーを待機中…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>あなたの対応待ち</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>壁紙</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>色温度</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>デフォルトの動画プレーヤーで録画を見る</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>このテイクを見る</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>ウォーターマーク</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>すべてのシーンにウォーターマーク…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>ウォーターマーク</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>ここに配置したウォーターマークとロゴは、どのシーンやレイアウトがステージ上にあっても最前面に表示されます。</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>太さ</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>新しいプロジェクトの開始時の内容</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>新機能</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>終了時</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>ライブ配信開始時</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>投稿される日時（あなたのタイムゾーン）</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>認識エンジンが 1 つ目のテキストを聞き取ると、字幕では代わりに 2 つ目のテキストを使います。単語単位のみ、大文字小文字は区別せず、複数の単語も指定できます。新しい文字起こしに適用されます。</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">素材の送り先: プロジェクト全体、または 1 つのシーン</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>ステージ上のタイマーの位置</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>作成に使う Pelmora のモデル。「自動」では Pelmora が適したモデルを選びます</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>キャプチャする接続済みの iPhone または iPad</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>カメラバブルを置く角</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>範囲があるディスプレイ</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>カメラを置く側</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>表示対象</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>プロジェクト全体</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>画面全体</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>ワイド — YouTube、多くの配信や通話</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>幅</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>フレームに対する幅の割合。プレビューで角のハンドルをドラッグしても変更できます。</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>比率の幅（例: 21）</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>ウィンドウ</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>ウィンドウは開いている間は記憶されます。アプリを終了した場合は、ウィンドウをもう一度選んでください。</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>単語ごと</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>ワークスペース</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>プレーヤーや YouTube で読み込める字幕ファイルを別に書き出す</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>このタブを閉じて Quorvane に戻ってください。</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>お使いのバージョンは %1$@ です。パッケージマネージャでアップデートするか、%2$@ から入手してください</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>お使いのバージョンは %1$@ です。パッケージマネージャでアップデートしてください。</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>シーンは少なくとも 1 つ必要です</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>YouTube にサインインしました</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube アカウント</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube から配信の詳細が返されませんでした。</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube からエラー %1$@ が返されました。</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>YouTube のサインインの有効期限が切れました。もう一度サインインしてください。</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>このビルドでは YouTube のサインインが設定されていません。</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>あなたの名前</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>あなたの名前 · 肩書き</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>ネームカードに表示するあなたの名前</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>名前の下に表示する役職や会社名</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>シーンと外観が置き換えられます。現在の内容は「%1$@」として保存されます。</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>設定を読み込めなかったため、Quorvane はデフォルト設定で起動しました。%@ はそのまま残されており、今行う変更は保存されません。</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>設定を読み込めなかったため、Quorvane はデフォルト設定で起動しました。古い設定ファイルは %@ に保存されています。</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>ステージは %1$@ です。何も切り抜かれないよう、%2$@ に切り替えてください。</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>ここにテキストを入力</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>あなたの肩書き</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>このユーザーはカメラを開けません。video グループに参加して（sudo usermod -aG video $USER）、ログアウトしてから再度ログインしてください。</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>マイ背景</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>ズーム</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>クリック時にズーム</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>ズームインして、画面のどの部分を表示するか選びます。</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>共有画面をズームしたまま固定します。クリック時の自動ズームはその上でも機能します</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>ズームのモーションブラー</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>タイムラインをズームイン／アウトして、より細かく編集</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>カメラ</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>折りたたみ</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>コンピューター音</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>ドロップ: %1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>展開</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>丸ゴシック</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>このコンピューターでは iPhone ミラーリングを利用できません</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone または iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone のタップ</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>録画中</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>開いています</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>遅延フレーム %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>マイク</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>移動済み</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>保存済みのシーンなし — 現在のシーンで開きます</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>段階</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>描画 %1$@ ms · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>画面</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>画面録画, チュートリアル</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>キャプション</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>サーバがステータス %1$@ で応答しました。</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>サーバの応答はアップデートフィードではありません。</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>このシーン</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>“%1$@”は使用できません: %2$@ × %3$@ピクセルは大きすぎます。%4$@ × %5$@ピクセル以下の画像を選んでください。</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>“%1$@”は使用できません: ファイルが%2$@ MBを超えています。</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>「%1$@」を読み込めませんでした。</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>「%1$@」の「%2$@」に、どのテイクにもあり得ない数値があります。</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>「%1$@」に誤った種類の値があります。</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>「%1$@」は途中で切れているか、JSON ではありません。</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>「%1$@」がありません。</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>「%1$@」はテイクのファイルとしては大きすぎます。</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>「%1$@」は通常のファイルではありません。</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">このテイクの“%1$@”は%2$@秒で終わり、テイクの他の部分（%3$@秒）より前に終わります。書き出したムービーではそこから先が欠けています。録画中かコピー中にファイルが途中で切れた可能性があります。</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>「%1$@」は %2$@ レイアウトを使っており、画面は表示されません。上のソースは、画面を含むレイアウトに切り替えたときに使われます。</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>“%@”は使用できません: Quorvaneが読み込める画像ではないか、ファイルが破損しています。</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>“%@”は使用できません: ファイルを読み込めません。ファイルがまだ存在し、開く権限があるか確認してください。</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>「%@」（「%@」内）</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>「%@」は Quorvane のプリセットではありません。</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>テイクのフォルダに“screen.mov”と“camera.mov”がありません。このテイクを編集するには、そこに戻してください。</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">」: シーン、設定、テイク。変更は自動で保存されます。</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 分</translation>
        </message>
    </context>
</TS>
