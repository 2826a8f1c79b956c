<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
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
            <translation>点击可新建、打开、另存为等</translation>
        </message>
        <message>
            <source> Drawings fade after %1$@ s.</source>
            <translation> 绘制内容将在 %1$@ 秒后消失。</translation>
        </message>
        <message>
            <source> Quorvane · sending this area </source>
            <translation> Quorvane · 正在发送此区域 </translation>
        </message>
        <message>
            <source> Saved %1$@.</source>
            <translation>已于 %1$@ 保存。</translation>
        </message>
        <message>
            <source> in Pelmora credits.</source>
            <translation> 的 Pelmora 点数。</translation>
        </message>
        <message>
            <source> in this scene</source>
            <translation type="vanished"> （此场景）</translation>
        </message>
        <message>
            <source> · custom</source>
            <translation> · 自定义</translation>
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
            <translation>%1$@（与桌面的工作区切换冲突）</translation>
        </message>
        <message>
            <source>%1$@ + uncommitted changes</source>
            <translation>%1$@ + 未提交的更改</translation>
        </message>
        <message>
            <source>%1$@ copy</source>
            <translation>%1$@ 副本</translation>
        </message>
        <message>
            <source>%1$@ fps</source>
            <translation>%1$@ fps</translation>
        </message>
        <message>
            <source>%1$@ gives a new URL and key for every live. Keys stay in your keyring.</source>
            <translation>%1$@ 每次直播都会提供新的 URL 和密钥。密钥保存在你的密钥环中。</translation>
        </message>
        <message>
            <source>%1$@ gradient</source>
            <translation>%1$@ 渐变</translation>
        </message>
        <message>
            <source>%1$@ is vertical</source>
            <translation>%1$@ 为竖屏</translation>
        </message>
        <message>
            <source>%1$@ layout</source>
            <translation>%1$@ 布局</translation>
        </message>
        <message>
            <source>%1$@ lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation type="vanished">%1$@ 行。在时间线上点击某一行即可修改文字。导出时也可以写出 .srt 文件。</translation>
        </message>
        <message>
            <source>%1$@ of %2$@ is damaged and can't be listed: %3$@</source>
            <translation>%2$@ 中的 %1$@ 已损坏，无法列出：%3$@</translation>
        </message>
        <message>
            <source>%1$@ of these are taken by another app. Try different keys.</source>
            <translation>其中 %1$@ 个已被其他应用占用。请尝试其他按键。</translation>
        </message>
        <message>
            <source>%1$@ on %2$@</source>
            <translation>%2$@ 上的 %1$@</translation>
        </message>
        <message>
            <source>%1$@ only shows landscape video</source>
            <translation>%1$@ 只显示横屏视频</translation>
        </message>
        <message>
            <source>%1$@ typeface</source>
            <translation>%1$@ 字体</translation>
        </message>
        <message>
            <source>%1$@ · %2$@ fps · separate tracks</source>
            <translation>%1$@ · %2$@ fps · 分轨保存</translation>
        </message>
        <message>
            <source>%1$@ · connection lost</source>
            <translation>%1$@ · 连接已断开</translation>
        </message>
        <message>
            <source>%1$@ · couldn't connect</source>
            <translation>%1$@ · 无法连接</translation>
        </message>
        <message>
            <source>%1$@ · ready</source>
            <translation>%1$@ · 就绪</translation>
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
            <translation>%1$@ — 点击使用，右键点击编辑</translation>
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
                <numerusform>%1$lld / %2$lld 个项目</numerusform>
            </translation>
        </message>
        <message>
            <source>%@ bytes</source>
            <translation>%@ 字节</translation>
        </message>
        <message>
            <source>%d min</source>
            <translation>%d 分钟</translation>
        </message>
        <message>
            <source>%d:%02d</source>
            <translation>%d:%02d</translation>
        </message>
        <message numerus="yes">
            <source>%lld lines. Click one on the timeline to fix its text. Export can also write an .srt file.</source>
            <translation>
                <numerusform>%lld 行。在时间线上点按一行可修改其文字。导出时也可以写出 .srt 文件。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Pick other keys in Settings → Shortcuts &amp; Automation.</source>
            <translation>
                <numerusform>其中 %lld 个快捷键已被其他应用占用。请在“设置 → 快捷键与自动化”中选择其他按键。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld of these shortcuts are taken by another app. Quit the app that holds them, then open Quorvane again.</source>
            <translation type="vanished">
                <numerusform>其中 %lld 个快捷键已被其他应用占用。请退出占用它们的应用，然后重新打开 Quorvane。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld percent</source>
            <translation>
                <numerusform>百分之 %lld</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld projects</source>
            <translation>
                <numerusform>%lld 个项目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld scenes</source>
            <translation>
                <numerusform>%lld 个场景</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%lld takes</source>
            <translation>
                <numerusform>%lld 段录像</numerusform>
            </translation>
        </message>
        <message>
            <source>+1 min</source>
            <translation>+1 分钟</translation>
        </message>
        <message>
            <source>0% leaves only the outline — good for framing something on screen</source>
            <translation>0% 只保留轮廓——适合框出屏幕上的内容</translation>
        </message>
        <message>
            <source>1 byte</source>
            <translation>1 字节</translation>
        </message>
        <message>
            <source>1 scene</source>
            <translation type="vanished">1 个场景</translation>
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
            <translation>每秒 30 帧：演讲和通话的标准</translation>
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
            <translation>每秒 60 帧：动作更流畅，文件更大</translation>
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
            <translation>简洁的标题卡，写着“Part 2”，深蓝色</translation>
        </message>
        <message>
            <source>A fresh setup</source>
            <translation>全新设置</translation>
        </message>
        <message>
            <source>A music track to play under the video</source>
            <translation>在视频下方播放的音乐</translation>
        </message>
        <message>
            <source>A name to find this gradient by</source>
            <translation>用于查找此渐变的名称</translation>
        </message>
        <message>
            <source>A name to find this overlay in the list</source>
            <translation>用于在列表中查找此叠加层的名称</translation>
        </message>
        <message>
            <source>A phone's picture may be cropped before it gets here. For a wider view, turn the phone sideways.</source>
            <translation>手机画面在到达这里之前可能已被裁切。如需更宽的画面，请将手机横置。</translation>
        </message>
        <message>
            <source>A picture the model builds on: the video frame at the playhead, or an image you made before (to change it)</source>
            <translation>模型的参考图片：播放头处的视频帧，或你之前生成的图片（用于修改）</translation>
        </message>
        <message>
            <source>A picture to place on the video</source>
            <translation>放在视频上的图片</translation>
        </message>
        <message>
            <source>A preset holds every scene — layouts, positions, overlays, screen settings, screen and camera — plus the look and presenter settings. Loading one replaces your scenes; what you had is autosaved first.</source>
            <translation>预设包含所有场景（布局、位置、叠加层、屏幕设置、屏幕和摄像头）以及外观和演讲者设置。加载预设会替换你的场景；当前内容会先自动保存。</translation>
        </message>
        <message>
            <source>A saved preset</source>
            <translation>已保存的预设</translation>
        </message>
        <message>
            <source>A short video clip to place on the video</source>
            <translation>放在视频上的短视频片段</translation>
        </message>
        <message>
            <source>A soft blend with the extra colors glowing from the corners</source>
            <translation>柔和的混合，额外的颜色从四角发散</translation>
        </message>
        <message>
            <source>A soft whoosh transition</source>
            <translation>柔和的“嗖”声转场</translation>
        </message>
        <message>
            <source>A sound effect or background sound</source>
            <translation>音效或背景声</translation>
        </message>
        <message>
            <source>A voice-over read from your text</source>
            <translation>朗读你的文字的旁白</translation>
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
            <translation>简介</translation>
        </message>
        <message>
            <source>About Quorvane</source>
            <translation>关于 Quorvane</translation>
        </message>
        <message>
            <source>Accent color</source>
            <translation>强调色</translation>
        </message>
        <message>
            <source>Accessibility</source>
            <translation>辅助功能</translation>
        </message>
        <message>
            <source>Accessibility · optional</source>
            <translation>辅助功能 · 可选</translation>
        </message>
        <message>
            <source>Accounts</source>
            <translation>账号</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Add Overlay</source>
            <translation>添加叠加层</translation>
        </message>
        <message>
            <source>Add Scene</source>
            <translation>添加场景</translation>
        </message>
        <message>
            <source>Add a PNG, JPEG, SVG or animated GIF to this scene.</source>
            <translation>向此场景添加 PNG、JPEG、SVG 或 GIF 动图。</translation>
        </message>
        <message>
            <source>Add a color (up to 4)</source>
            <translation>添加颜色（最多 4 种）</translation>
        </message>
        <message>
            <source>Add a rectangle, rounded box or ellipse — handy for highlights and frames.</source>
            <translation>添加矩形、圆角框或椭圆——适合做强调和边框。</translation>
        </message>
        <message>
            <source>Add a subtle blur while zooming for smoother motion</source>
            <translation>缩放时添加轻微模糊，使动作更流畅</translation>
        </message>
        <message>
            <source>Add a term, e.g. Orbisk</source>
            <translation>添加词语，例如 Orbisk</translation>
        </message>
        <message>
            <source>Add a text box to this scene. Drag it on the preview to place it.</source>
            <translation>向此场景添加文本框。在预览中拖动即可放置。</translation>
        </message>
        <message>
            <source>Add a title and audience, then copy the Stream URL and Stream key below.</source>
            <translation>添加标题和观众范围，然后复制下方的“推流地址”和“推流密钥”。</translation>
        </message>
        <message>
            <source>Add a watermark…</source>
            <translation>添加水印…</translation>
        </message>
        <message>
            <source>Add a zoom block at the playhead (Z)</source>
            <translation>在播放头处添加缩放块（Z）</translation>
        </message>
        <message>
            <source>Add at the playhead</source>
            <translation>添加到播放头处</translation>
        </message>
        <message>
            <source>Add logos, text or a looping video on top from the Overlays tab.</source>
            <translation>可在“叠加层”标签页中于上方添加徽标、文字或循环视频。</translation>
        </message>
        <message>
            <source>Add one minute</source>
            <translation>增加一分钟</translation>
        </message>
        <message>
            <source>Add or reconnect accounts in Drovik; they show up here after Refresh.</source>
            <translation>请在 Drovik 中添加或重新连接账号；刷新后会显示在这里。</translation>
        </message>
        <message>
            <source>Add replacement</source>
            <translation>添加替换</translation>
        </message>
        <message>
            <source>Add your Drovik API key</source>
            <translation>添加你的 Drovik API 密钥</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings</source>
            <translation>在设置中添加你的 Drovik API 密钥</translation>
        </message>
        <message>
            <source>Add your Drovik API key in Settings → Social to see your video projects.</source>
            <translation type="vanished">请在“设置 → 社交”中添加你的 Drovik API 密钥以查看视频项目。</translation>
        </message>
        <message>
            <source>Add your Drovik API key to see your Reelyard projects here.</source>
            <translation>添加你的 Drovik API 密钥，即可在此查看你的 Reelyard 项目。</translation>
        </message>
        <message>
            <source>Add your script in the inspector (Presenter → Teleprompter). It scrolls here while you talk, right under the camera.</source>
            <translation>在检查器中添加你的讲稿（演讲者 → 提词器）。你讲话时它会在这里滚动，就在摄像头正下方。</translation>
        </message>
        <message>
            <source>Add zoom</source>
            <translation>添加缩放</translation>
        </message>
        <message>
            <source>Added sounds</source>
            <translation>已添加的声音</translation>
        </message>
        <message>
            <source>After a take, click Post… next to it (or in the Library) to upload it, write a caption, pick accounts and post now, schedule or save a draft.</source>
            <translation>录制完一段录像后，点击旁边（或媒体库中）的“发布…”即可上传，撰写文案、选择账号，然后立即发布、定时发布或保存为草稿。</translation>
        </message>
        <message>
            <source>All caps</source>
            <translation>全部大写</translation>
        </message>
        <message>
            <source>All images</source>
            <translation>所有图片</translation>
        </message>
        <message>
            <source>All images (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</source>
            <translation type="vanished">所有图片 (*.png *.jpg *.jpeg *.heic *.webp *.tif *.tiff *.bmp *.gif)</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>所有项目</translation>
        </message>
        <message>
            <source>All statuses</source>
            <translation>所有状态</translation>
        </message>
        <message>
            <source>All videos</source>
            <translation>所有视频</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>允许</translation>
        </message>
        <message>
            <source>Allow Once</source>
            <translation>允许一次</translation>
        </message>
        <message>
            <source>Allow input watching…</source>
            <translation>允许监视输入…</translation>
        </message>
        <message>
            <source>Allow links to start recording, go live or turn on the camera?</source>
            <translation>允许链接开始录制、开始直播或打开摄像头吗？</translation>
        </message>
        <message>
            <source>Allow the camera extension so call apps can pick your stage as a webcam.</source>
            <translation>允许摄像头扩展，这样通话应用就能把你的舞台当作网络摄像头使用。</translation>
        </message>
        <message>
            <source>Allowed</source>
            <translation>已允许</translation>
        </message>
        <message>
            <source>Allow…</source>
            <translation>允许…</translation>
        </message>
        <message>
            <source>Also record sounds playing on your computer, like videos and app alerts</source>
            <translation>同时录制电脑上播放的声音，例如视频和应用提示音</translation>
        </message>
        <message>
            <source>Also save captions as .srt</source>
            <translation>同时将字幕保存为 .srt</translation>
        </message>
        <message>
            <source>Also send sounds playing on your computer, like videos and app alerts, in this scene</source>
            <translation>在此场景中同时发送电脑上播放的声音，例如视频和应用提示音</translation>
        </message>
        <message>
            <source>Always Allow</source>
            <translation>始终允许</translation>
        </message>
        <message>
            <source>Always use the dark interface</source>
            <translation>始终使用深色界面</translation>
        </message>
        <message>
            <source>Always use the light interface</source>
            <translation>始终使用浅色界面</translation>
        </message>
        <message>
            <source>Angle</source>
            <translation>角度</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>动画</translation>
        </message>
        <message>
            <source>Another program is sending to the virtual camera.</source>
            <translation>另一个程序正在向虚拟摄像头发送画面。</translation>
        </message>
        <message>
            <source>Any color you like behind the stage</source>
            <translation>舞台背后的任意颜色</translation>
        </message>
        <message>
            <source>Any shape</source>
            <translation>任意形状</translation>
        </message>
        <message>
            <source>Any shape you type in</source>
            <translation>你输入的任意形状</translation>
        </message>
        <message>
            <source>Anyone can find and watch the stream</source>
            <translation>任何人都能找到并观看直播</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Appearance, language and updates</source>
            <translation>外观、语言和更新</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>区域</translation>
        </message>
        <message>
            <source>Ask Drovik to produce the final video. You will be asked to confirm first</source>
            <translation>请 Drovik 制作最终视频。系统会先请你确认</translation>
        </message>
        <message>
            <source>Aspect ratio of the exported video</source>
            <translation>导出视频的宽高比</translation>
        </message>
        <message>
            <source>At a time</source>
            <translation>指定时间</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>Auto-frame my face</source>
            <translation>自动框选我的脸</translation>
        </message>
        <message>
            <source>Auto-zoom</source>
            <translation>自动缩放</translation>
        </message>
        <message>
            <source>Auto-zoom and the cursor keep working inside the cropped area.</source>
            <translation>自动缩放和光标在裁切区域内仍然有效。</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>Automatically zoom toward where you click, then ease back out</source>
            <translation>自动向你点击的位置放大，然后缓缓恢复</translation>
        </message>
        <message>
            <source>Away card</source>
            <translation>暂离卡</translation>
        </message>
        <message>
            <source>Away message</source>
            <translation>暂离消息</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>置后</translation>
        </message>
        <message>
            <source>Back in a few minutes</source>
            <translation>马上回来</translation>
        </message>
        <message>
            <source>Back to Projects</source>
            <translation>返回项目</translation>
        </message>
        <message>
            <source>Back to all projects (Escape)</source>
            <translation>返回所有项目（Esc）</translation>
        </message>
        <message>
            <source>Back to defaults</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Back to the layout's own proportions</source>
            <translation>恢复布局本身的比例</translation>
        </message>
        <message>
            <source>Back to the original caption look</source>
            <translation>恢复原始字幕样式</translation>
        </message>
        <message>
            <source>Back to top</source>
            <translation>回到顶部</translation>
        </message>
        <message>
            <source>Backdrop</source>
            <translation>背景</translation>
        </message>
        <message>
            <source>Backdrop: %1$@</source>
            <translation>背景：%1$@</translation>
        </message>
        <message>
            <source>Background box</source>
            <translation>背景框</translation>
        </message>
        <message>
            <source>Background pill</source>
            <translation>背景胶囊</translation>
        </message>
        <message>
            <source>Balanced</source>
            <translation>平衡</translation>
        </message>
        <message>
            <source>Balanced zoom movement</source>
            <translation>均衡的缩放动作</translation>
        </message>
        <message>
            <source>Behavior</source>
            <translation>行为</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>最佳</translation>
        </message>
        <message>
            <source>Best follows edges most closely but uses more of the GPU</source>
            <translation>“最佳”对边缘的跟随最精确，但会占用更多 GPU</translation>
        </message>
        <message>
            <source>Bitrate</source>
            <translation>码率</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>模糊</translation>
        </message>
        <message>
            <source>Blur the room behind you</source>
            <translation>模糊你身后的房间</translation>
        </message>
        <message>
            <source>Blurs during fast zooms and pans, like a real camera.</source>
            <translation>像真实摄像机一样，在快速缩放和平移时产生模糊。</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>粗体</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>边框</translation>
        </message>
        <message>
            <source>Border color</source>
            <translation>边框颜色</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Bottom center</source>
            <translation>底部居中</translation>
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
            <translation>框</translation>
        </message>
        <message>
            <source>Box color</source>
            <translation>框颜色</translation>
        </message>
        <message>
            <source>Box opacity</source>
            <translation>框不透明度</translation>
        </message>
        <message>
            <source>Brand</source>
            <translation>品牌</translation>
        </message>
        <message>
            <source>Brand color used for name cards and other overlays</source>
            <translation>用于姓名卡和其他叠加层的品牌色</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>亮度</translation>
        </message>
        <message>
            <source>Bring Forward</source>
            <translation>上移一层</translation>
        </message>
        <message>
            <source>Bring back the filler words that were cut</source>
            <translation>恢复被剪掉的语气词</translation>
        </message>
        <message>
            <source>Bring back the silent parts that were cut</source>
            <translation>恢复被剪掉的静音部分</translation>
        </message>
        <message>
            <source>Browse every take you've recorded</source>
            <translation>浏览你录制的所有录像</translation>
        </message>
        <message>
            <source>Built</source>
            <translation>构建时间</translation>
        </message>
        <message>
            <source>Burn captions into the video</source>
            <translation>将字幕烧录到视频中</translation>
        </message>
        <message>
            <source>Cable</source>
            <translation>数据线</translation>
        </message>
        <message>
            <source>Call apps will no longer see Quorvane Camera, and its service won't start when you log in. You can install it again at any time.</source>
            <translation>通话应用将不再看到 Quorvane Camera，登录时也不会再启动它的服务。你可以随时重新安装。</translation>
        </message>
        <message>
            <source>Calm lo-fi beat for a tutorial, no vocals</source>
            <translation>适合教程的舒缓 Lo-Fi 节拍，无人声</translation>
        </message>
        <message>
            <source>Cam &amp; Audio</source>
            <translation>摄像头和音频</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>摄像头</translation>
        </message>
        <message>
            <source>Camera &amp; screen moved</source>
            <translation>已移动摄像头和屏幕</translation>
        </message>
        <message>
            <source>Camera and microphone</source>
            <translation>摄像头和麦克风</translation>
        </message>
        <message>
            <source>Camera bubble size, as a share of the frame's short side</source>
            <translation>摄像头气泡大小，以画面短边的比例表示</translation>
        </message>
        <message>
            <source>Camera controls…</source>
            <translation>摄像头控制…</translation>
        </message>
        <message>
            <source>Camera height</source>
            <translation>摄像头高度</translation>
        </message>
        <message>
            <source>Camera look</source>
            <translation>摄像头外观</translation>
        </message>
        <message>
            <source>Camera moved</source>
            <translation>已移动摄像头</translation>
        </message>
        <message>
            <source>Camera not installed</source>
            <translation>摄像头未安装</translation>
        </message>
        <message>
            <source>Camera on the </source>
            <translation>摄像头位置： </translation>
        </message>
        <message>
            <source>Camera only</source>
            <translation>仅摄像头</translation>
        </message>
        <message>
            <source>Camera position</source>
            <translation>摄像头位置</translation>
        </message>
        <message>
            <source>Camera service not running</source>
            <translation>摄像头服务未运行</translation>
        </message>
        <message>
            <source>Camera share</source>
            <translation>摄像头占比</translation>
        </message>
        <message>
            <source>Camera side</source>
            <translation>摄像头所在侧</translation>
        </message>
        <message>
            <source>Camera size</source>
            <translation>摄像头大小</translation>
        </message>
        <message>
            <source>Camera unavailable</source>
            <translation>摄像头不可用</translation>
        </message>
        <message>
            <source>Camera width</source>
            <translation>摄像头宽度</translation>
        </message>
        <message>
            <source>Can't reach Drovik</source>
            <translation>无法连接 Drovik</translation>
        </message>
        <message>
            <source>Can't reach Pelmora</source>
            <translation>无法连接 Pelmora</translation>
        </message>
        <message>
            <source>Can't reach YouTube: %1$@</source>
            <translation>无法连接 YouTube：%1$@</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Caption</source>
            <translation>字幕</translation>
        </message>
        <message>
            <source>Caption style</source>
            <translation>字幕样式</translation>
        </message>
        <message>
            <source>Captions</source>
            <translation>字幕</translation>
        </message>
        <message>
            <source>Capture an iPhone or iPad connected by USB cable</source>
            <translation>采集通过 USB 数据线连接的 iPhone 或 iPad</translation>
        </message>
        <message>
            <source>Capture displays, windows and system audio.</source>
            <translation>采集显示器、窗口和系统音频。</translation>
        </message>
        <message>
            <source>Capture isn't running yet. Check Screen Recording permission and your source.</source>
            <translation>采集尚未运行。请检查屏幕录制权限和你的来源。</translation>
        </message>
        <message>
            <source>Capture the iPhone Mirroring window. Clicks show as touches</source>
            <translation>采集 iPhone 镜像窗口。点击会显示为触摸</translation>
        </message>
        <message>
            <source>Captures the iPhone Mirroring window. You control the phone with the mouse, so every click shows as a touch.</source>
            <translation>采集 iPhone 镜像窗口。你用鼠标控制手机，因此每次点击都会显示为触摸。</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>居中</translation>
        </message>
        <message>
            <source>Center Stage</source>
            <translation>人物居中</translation>
        </message>
        <message>
            <source>Change Backdrop</source>
            <translation>更改背景</translation>
        </message>
        <message>
            <source>Change Layout</source>
            <translation>更改布局</translation>
        </message>
        <message>
            <source>Change Overlay Colour</source>
            <translation>更改叠加层颜色</translation>
        </message>
        <message>
            <source>Change Scene</source>
            <translation>更改场景</translation>
        </message>
        <message>
            <source>Change Settings</source>
            <translation>更改设置</translation>
        </message>
        <message>
            <source>Change Stage</source>
            <translation>更改舞台</translation>
        </message>
        <message>
            <source>Change Stream Setup</source>
            <translation>更改直播设置</translation>
        </message>
        <message>
            <source>Change area…</source>
            <translation>更改区域…</translation>
        </message>
        <message>
            <source>Change it with AI…</source>
            <translation>用 AI 修改…</translation>
        </message>
        <message>
            <source>Change platform, stream key or account</source>
            <translation>更改平台、推流密钥或账号</translation>
        </message>
        <message>
            <source>Change scene</source>
            <translation>更改场景</translation>
        </message>
        <message>
            <source>Change the layout of the scene under the playhead</source>
            <translation>更改播放头所在场景的布局</translation>
        </message>
        <message>
            <source>Change the stage shape to match %1$@</source>
            <translation>将舞台形状改为适合 %1$@</translation>
        </message>
        <message>
            <source>Change this gradient's colors, style and angle</source>
            <translation>更改此渐变的颜色、样式和角度</translation>
        </message>
        <message>
            <source>Change…</source>
            <translation>更改…</translation>
        </message>
        <message>
            <source>Check Again</source>
            <translation>重新检查</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>检查更新…</translation>
        </message>
        <message>
            <source>Check the key and load your social accounts</source>
            <translation>检查密钥并加载你的社交账号</translation>
        </message>
        <message>
            <source>Check the token and connect</source>
            <translation>检查令牌并连接</translation>
        </message>
        <message>
            <source>Check this permission. Quorvane tells you what to change if this computer withholds it</source>
            <translation>检查此权限。如果这台电脑未授予该权限，Quorvane 会告诉你需要更改什么</translation>
        </message>
        <message>
            <source>Check which permissions Quorvane has on your computer</source>
            <translation>查看 Quorvane 在这台电脑上拥有哪些权限</translation>
        </message>
        <message>
            <source>Checking camera…</source>
            <translation>正在检查摄像头…</translation>
        </message>
        <message>
            <source>Checking for updates isn't available yet.</source>
            <translation type="vanished">暂不支持检查更新。</translation>
        </message>
        <message>
            <source>Choose a camera</source>
            <translation>选择摄像头</translation>
        </message>
        <message>
            <source>Choose a display</source>
            <translation>选择显示器</translation>
        </message>
        <message>
            <source>Choose a picture for behind the stage</source>
            <translation>选择放在舞台背后的图片</translation>
        </message>
        <message>
            <source>Choose a video to play in the scene</source>
            <translation>选择要在场景中播放的视频</translation>
        </message>
        <message>
            <source>Choose a window</source>
            <translation>选择窗口</translation>
        </message>
        <message>
            <source>Choose an image, SVG or animated GIF</source>
            <translation>选择图片、SVG 或 GIF 动图</translation>
        </message>
        <message>
            <source>Choose backdrop image</source>
            <translation>选择背景图片</translation>
        </message>
        <message>
            <source>Choose format and resolution, then render the edited video to an MP4</source>
            <translation>选择格式和分辨率，然后将编辑后的视频渲染为 MP4</translation>
        </message>
        <message>
            <source>Choose the platform, stream key and quality</source>
            <translation>选择平台、推流密钥和画质</translation>
        </message>
        <message>
            <source>Choose the region closest to you and click Get URL.</source>
            <translation>选择离你最近的地区，然后点击“Get URL”。</translation>
        </message>
        <message>
            <source>Choose where to stream and connect your account or key</source>
            <translation>选择直播平台并连接你的账号或密钥</translation>
        </message>
        <message>
            <source>Chroma key</source>
            <translation>色度键</translation>
        </message>
        <message>
            <source>Circle</source>
            <translation>圆形</translation>
        </message>
        <message>
            <source>Classic — slides and older displays</source>
            <translation>经典——适合幻灯片和旧显示器</translation>
        </message>
        <message>
            <source>Clean up</source>
            <translation>清理</translation>
        </message>
        <message>
            <source>Clean up voice</source>
            <translation>清理人声</translation>
        </message>
        <message>
            <source>Cleaning up voice…</source>
            <translation>正在清理人声…</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Clear Filters</source>
            <translation>清除筛选</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>清除搜索</translation>
        </message>
        <message>
            <source>Clear the search</source>
            <translation>清除搜索</translation>
        </message>
        <message>
            <source>Click a block on the timeline to edit it. Drag edges to retime. Drag in the Cuts lane to remove a part.</source>
            <translation>点击时间线上的块进行编辑。拖动边缘可调整时间。在“剪切”轨道上拖动可删除一部分。</translation>
        </message>
        <message>
            <source>Click color</source>
            <translation>点击颜色</translation>
        </message>
        <message>
            <source>Click or drag to move the playhead</source>
            <translation>点击或拖动以移动播放头</translation>
        </message>
        <message>
            <source>Click size</source>
            <translation>点击大小</translation>
        </message>
        <message>
            <source>Click style</source>
            <translation>点击样式</translation>
        </message>
        <message>
            <source>Click to edit this overlay; drag to move it.</source>
            <translation>点击编辑此叠加层；拖动可移动。</translation>
        </message>
        <message>
            <source>Click to edit this scene. Drag its edges to trim it, or hold Alt and drag its left edge to move where the scene starts. Right-click to change the layout</source>
            <translation>点击编辑此场景。拖动边缘可修剪，按住 Alt 拖动左边缘可移动场景的开始位置。右键点击可更改布局</translation>
        </message>
        <message>
            <source>Click to edit this zoom. Drag to move it or drag its edges to retime it</source>
            <translation>点击编辑此缩放。拖动可移动，拖动边缘可调整时间</translation>
        </message>
        <message>
            <source>Click to edit. Drag it on the preview to move it.</source>
            <translation>点击编辑。在预览中拖动可移动。</translation>
        </message>
        <message>
            <source>Click to fix this caption's text. Drag to move it or drag its edges to retime it</source>
            <translation>点击修改此字幕的文字。拖动可移动，拖动边缘可调整时间</translation>
        </message>
        <message>
            <source>Click to pick another camera for “%1$@”. Each scene can use a different one</source>
            <translation>点击为“%1$@”选择其他摄像头。每个场景可使用不同的摄像头</translation>
        </message>
        <message>
            <source>Click to pick another display</source>
            <translation>点击选择其他显示器</translation>
        </message>
        <message>
            <source>Click to pick another window</source>
            <translation>点击选择其他窗口</translation>
        </message>
        <message>
            <source>Click to play</source>
            <translation>点击即可播放</translation>
        </message>
        <message>
            <source>Clicks</source>
            <translation>点击</translation>
        </message>
        <message>
            <source>Clicks &amp; motion</source>
            <translation>点击和动作</translation>
        </message>
        <message>
            <source>Clicks and keys are observed through XInput 2. Use an X11 session whose server offers it.</source>
            <translation>点击和按键通过 XInput 2 监测。请使用服务器支持它的 X11 会话。</translation>
        </message>
        <message>
            <source>Clicks, auto-zoom, cursor and keystrokes</source>
            <translation>点击、自动缩放、光标和按键</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Close setup and go to the studio (Return)</source>
            <translation>关闭设置并进入工作室（Enter）</translation>
        </message>
        <message>
            <source>Close setup now. You can grant permissions later (Return)</source>
            <translation>立即关闭设置。你可以稍后授予权限（Enter）</translation>
        </message>
        <message>
            <source>Close teleprompter</source>
            <translation>关闭提词器</translation>
        </message>
        <message>
            <source>Close the player</source>
            <translation>关闭播放器</translation>
        </message>
        <message>
            <source>Close without changes</source>
            <translation>关闭且不做更改</translation>
        </message>
        <message>
            <source>Close without changing the area (Esc)</source>
            <translation>关闭且不更改区域（Esc）</translation>
        </message>
        <message>
            <source>Close without exporting (Esc)</source>
            <translation>关闭且不导出（Esc）</translation>
        </message>
        <message>
            <source>Close without going live (Esc)</source>
            <translation>关闭且不开始直播（Esc）</translation>
        </message>
        <message>
            <source>Close without posting (Esc)</source>
            <translation>关闭且不发布（Esc）</translation>
        </message>
        <message>
            <source>Close without saving</source>
            <translation>关闭且不保存</translation>
        </message>
        <message>
            <source>Collapse remote</source>
            <translation>收起遥控器</translation>
        </message>
        <message>
            <source>Collapse this section</source>
            <translation>收起此部分</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Color %1$@</source>
            <translation>颜色 %1$@</translation>
        </message>
        <message>
            <source>Color intensity; 0% is black and white</source>
            <translation>色彩浓度；0% 为黑白</translation>
        </message>
        <message>
            <source>Color of drawings made with Draw (Ctrl+Shift+D)</source>
            <translation>使用绘制（Ctrl+Shift+D）时的线条颜色</translation>
        </message>
        <message>
            <source>Color of the box behind the text</source>
            <translation>文字背后框的颜色</translation>
        </message>
        <message>
            <source>Color of the caption text</source>
            <translation>字幕文字的颜色</translation>
        </message>
        <message>
            <source>Color of the click highlight</source>
            <translation>点击高亮的颜色</translation>
        </message>
        <message>
            <source>Color of the laser pointer</source>
            <translation>激光笔的颜色</translation>
        </message>
        <message>
            <source>Color of the outline around the letters</source>
            <translation>文字描边的颜色</translation>
        </message>
        <message>
            <source>Color of the outline around the screen</source>
            <translation>屏幕边框的颜色</translation>
        </message>
        <message>
            <source>Color of the timer text</source>
            <translation>计时器文字的颜色</translation>
        </message>
        <message>
            <source>Color of the words as they're spoken</source>
            <translation>说到的词语的颜色</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Colors blend in a line, at the angle you choose</source>
            <translation>颜色按你选择的角度线性混合</translation>
        </message>
        <message>
            <source>Command to run when you finish</source>
            <translation>结束时运行的命令</translation>
        </message>
        <message>
            <source>Command to run when you start recording or go on air</source>
            <translation>开始录制或开播时运行的命令</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "Off air"</source>
            <translation>命令，例如 notify-send "Off air"</translation>
        </message>
        <message>
            <source>Command, e.g. notify-send "On air"</source>
            <translation>命令，例如 notify-send "On air"</translation>
        </message>
        <message>
            <source>Completed</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Connect %1$@</source>
            <translation>连接 %1$@</translation>
        </message>
        <message>
            <source>Connect %1$@ first: sign in or paste a stream key</source>
            <translation>请先连接 %1$@：登录或粘贴推流密钥</translation>
        </message>
        <message>
            <source>Connect Drovik</source>
            <translation>连接 Drovik</translation>
        </message>
        <message>
            <source>Connect Drovik to post or schedule your takes on your social accounts</source>
            <translation>连接 Drovik，将录像发布或定时发布到社交账号</translation>
        </message>
        <message>
            <source>Connect a platform first: click Stream to set it up.</source>
            <translation>请先连接平台：点击“直播”进行设置。</translation>
        </message>
        <message>
            <source>Connect with a cable, unlock it and tap Trust.</source>
            <translation>用数据线连接，解锁设备并轻点“信任”。</translation>
        </message>
        <message>
            <source>Connect your Drovik account first. Quorvane posts through the social accounts you've linked in Drovik.</source>
            <translation>请先连接你的 Drovik 账号。Quorvane 通过你在 Drovik 中关联的社交账号发布内容。</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to make images, video clips, voice-overs and sounds with its AI models.</source>
            <translation>连接你的 Pelmora 账号，即可用其 AI 模型生成图片、视频片段、旁白和声音。</translation>
        </message>
        <message>
            <source>Connect your Pelmora account to use its AI models in the editor</source>
            <translation>连接 Pelmora 账号，在编辑器中使用其 AI 模型</translation>
        </message>
        <message>
            <source>Connected</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Connected as %@</source>
            <translation>已以 %@ 身份连接</translation>
        </message>
        <message numerus="yes">
            <source>Connected · %lld accounts</source>
            <translation>
                <numerusform>已连接 · %lld 个账号</numerusform>
            </translation>
        </message>
        <message>
            <source>Connecting</source>
            <translation>正在连接</translation>
        </message>
        <message>
            <source>Connecting to %1$@… Click to cancel (Ctrl+Shift+L)</source>
            <translation>正在连接 %1$@… 点击取消（Ctrl+Shift+L）</translation>
        </message>
        <message>
            <source>Connecting…</source>
            <translation>正在连接…</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Continue recording (Ctrl+Shift+P)</source>
            <translation>继续录制（Ctrl+Shift+P）</translation>
        </message>
        <message>
            <source>Continue the timer</source>
            <translation>继续计时</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>对比度</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Copy the Primary Stream key below.</source>
            <translation>复制下方的主推流密钥。</translation>
        </message>
        <message>
            <source>Copy the Server URL and Stream key below. Each key works for one live.</source>
            <translation>复制下方的服务器 URL 和推流密钥。每个密钥只能用于一次直播。</translation>
        </message>
        <message>
            <source>Copy the Stream URL and Stream key below. They appear up to 1 hour before a scheduled event.</source>
            <translation>复制下方的推流地址和推流密钥。它们最早在预定活动开始前 1 小时出现。</translation>
        </message>
        <message>
            <source>Copy the address</source>
            <translation>拷贝地址</translation>
        </message>
        <message>
            <source>Copy the stream key and paste it below.</source>
            <translation>复制推流密钥并粘贴到下方。</translation>
        </message>
        <message>
            <source>Copy the stream key below. Turn on “Use a persistent stream key” to reuse it.</source>
            <translation>复制下方的推流密钥。打开“使用固定推流密钥”即可重复使用。</translation>
        </message>
        <message>
            <source>Copy this scene's corners, border, crop and color to all scenes</source>
            <translation>将此场景的圆角、边框、裁切和颜色复制到所有场景</translation>
        </message>
        <message>
            <source>Corner</source>
            <translation>角落</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>圆角半径</translation>
        </message>
        <message>
            <source>Corners</source>
            <translation>圆角</translation>
        </message>
        <message>
            <source>Corners, border, crop and color of the shared screen in this scene</source>
            <translation>此场景中共享屏幕的圆角、边框、裁切和颜色</translation>
        </message>
        <message>
            <source>Correct</source>
            <translation>更正为</translation>
        </message>
        <message>
            <source>Couldn't capture system audio: </source>
            <translation>无法采集系统音频： </translation>
        </message>
        <message>
            <source>Couldn't capture: </source>
            <translation>无法采集： </translation>
        </message>
        <message>
            <source>Couldn't check for updates</source>
            <translation>无法检查更新</translation>
        </message>
        <message>
            <source>Couldn't connect to the display server.</source>
            <translation>无法连接到显示服务器。</translation>
        </message>
        <message>
            <source>Couldn't create the folder %@.</source>
            <translation>无法创建文件夹 %@。</translation>
        </message>
        <message>
            <source>Couldn't export the preset: </source>
            <translation>无法导出预设： </translation>
        </message>
        <message>
            <source>Couldn't finish the take: </source>
            <translation>无法完成录像： </translation>
        </message>
        <message>
            <source>Couldn't go live: </source>
            <translation>无法开始直播： </translation>
        </message>
        <message>
            <source>Couldn't install the plugin</source>
            <translation>无法安装插件</translation>
        </message>
        <message>
            <source>Couldn't load this project</source>
            <translation>无法加载此项目</translation>
        </message>
        <message>
            <source>Couldn't load your projects</source>
            <translation>无法加载你的项目</translation>
        </message>
        <message>
            <source>Couldn't open %1$@: %2$@</source>
            <translation>无法打开 %1$@：%2$@</translation>
        </message>
        <message>
            <source>Couldn't open the preset “%@”.</source>
            <translation>无法打开预设“%@”。</translation>
        </message>
        <message>
            <source>Couldn't open “%1$@”</source>
            <translation>无法打开“%1$@”</translation>
        </message>
        <message>
            <source>Couldn't play the file: </source>
            <translation>无法播放文件： </translation>
        </message>
        <message>
            <source>Couldn't post %1$@: %2$@</source>
            <translation>无法发布 %1$@：%2$@</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the project list isn't an object.</source>
            <translation>无法读取 Drovik 的响应：项目列表不是对象。</translation>
        </message>
        <message>
            <source>Couldn't read Drovik's answer: the text isn't JSON.</source>
            <translation>无法读取 Drovik 的响应：文本不是 JSON。</translation>
        </message>
        <message>
            <source>Couldn't rename the preset: </source>
            <translation>无法重命名预设： </translation>
        </message>
        <message>
            <source>Couldn't rename the project: </source>
            <translation>无法重命名项目： </translation>
        </message>
        <message>
            <source>Couldn't save the preset: </source>
            <translation>无法保存预设： </translation>
        </message>
        <message>
            <source>Couldn't save the project: </source>
            <translation>无法保存项目： </translation>
        </message>
        <message>
            <source>Couldn't start recording: </source>
            <translation>无法开始录制： </translation>
        </message>
        <message>
            <source>Count down</source>
            <translation>倒计时</translation>
        </message>
        <message>
            <source>Count down from the length to zero, then show overtime</source>
            <translation>从设定时长倒数到零，然后显示超时</translation>
        </message>
        <message>
            <source>Count up</source>
            <translation>正计时</translation>
        </message>
        <message>
            <source>Count up from zero</source>
            <translation>从零开始正计时</translation>
        </message>
        <message>
            <source>Crash reports</source>
            <translation>崩溃报告</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source>Create a live event (or Go live now) and pick “External streaming tool”.</source>
            <translation>创建直播活动（或“立即直播”），然后选择“外部直播工具”。</translation>
        </message>
        <message>
            <source>Create a video in Drovik and it shows up here, ready to record for and to watch.</source>
            <translation>在 Drovik 中创建视频后，它会显示在这里，可供录制和观看。</translation>
        </message>
        <message>
            <source>Create the project and switch to it. The current project is saved first</source>
            <translation>创建项目并切换到该项目。当前项目会先保存</translation>
        </message>
        <message>
            <source>Creating the post…</source>
            <translation>正在创建帖子…</translation>
        </message>
        <message>
            <source>Crop</source>
            <translation>裁切</translation>
        </message>
        <message>
            <source>Crop in on the camera image</source>
            <translation>放大裁切摄像头画面</translation>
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
            <translation>光标</translation>
        </message>
        <message>
            <source>Cursor size</source>
            <translation>光标大小</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
        <message>
            <source>Custom (%1$@:%2$@)</source>
            <translation>自定义（%1$@:%2$@）</translation>
        </message>
        <message>
            <source>Custom RTMP</source>
            <translation>自定义 RTMP</translation>
        </message>
        <message>
            <source>Custom color</source>
            <translation>自定义颜色</translation>
        </message>
        <message>
            <source>Custom shape</source>
            <translation>自定义形状</translation>
        </message>
        <message>
            <source>Custom…</source>
            <translation>自定义…</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Cut out a flat colored backdrop, like a green screen, for the cleanest edges</source>
            <translation>抠除纯色背景（如绿幕），边缘最干净</translation>
        </message>
        <message>
            <source>Cut straight in and out when zooming</source>
            <translation>缩放时直接切入切出</translation>
        </message>
        <message>
            <source>Cut this much off the bottom — handy for hiding the panel</source>
            <translation>从底部裁掉这么多——适合隐藏面板</translation>
        </message>
        <message>
            <source>Cut this much off the left of the captured screen</source>
            <translation>从采集屏幕的左侧裁掉这么多</translation>
        </message>
        <message>
            <source>Cut this much off the right of the captured screen</source>
            <translation>从采集屏幕的右侧裁掉这么多</translation>
        </message>
        <message>
            <source>Cut this much off the top — handy for hiding a top bar</source>
            <translation>从顶部裁掉这么多——适合隐藏顶栏</translation>
        </message>
        <message>
            <source>Cut you out and show the backdrop behind you</source>
            <translation>将你抠出来，并在你身后显示背景</translation>
        </message>
        <message>
            <source>Cuts</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Default proportions</source>
            <translation>默认比例</translation>
        </message>
        <message>
            <source>Default style</source>
            <translation>默认样式</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete Scene</source>
            <translation>删除场景</translation>
        </message>
        <message>
            <source>Delete caption</source>
            <translation>删除字幕</translation>
        </message>
        <message>
            <source>Delete overlay</source>
            <translation>删除叠加层</translation>
        </message>
        <message>
            <source>Delete this overlay</source>
            <translation>删除此叠加层</translation>
        </message>
        <message>
            <source>Delete this scene</source>
            <translation>删除此场景</translation>
        </message>
        <message>
            <source>Delete this take; it goes to the Trash</source>
            <translation>删除此录像；它会被移到回收站</translation>
        </message>
        <message>
            <source>Delete zoom</source>
            <translation>删除缩放</translation>
        </message>
        <message>
            <source>Describe what you want</source>
            <translation>描述你想要的内容</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>直播目标</translation>
        </message>
        <message>
            <source>Detect long pauses and cut them out</source>
            <translation>检测长时间停顿并剪掉</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>诊断</translation>
        </message>
        <message>
            <source>Dim everything except around the cursor (Meta+Alt+S)</source>
            <translation>将光标周围以外的区域调暗（Meta+Alt+S）</translation>
        </message>
        <message>
            <source>Direction of the blend: 0° left to right, 90° top to bottom</source>
            <translation>混合方向：0° 从左到右，90° 从上到下</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>断开连接</translation>
        </message>
        <message>
            <source>Disconnect your YouTube account from Quorvane</source>
            <translation>断开你的 YouTube 账号与 Quorvane 的连接</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Dismiss this message</source>
            <translation>关闭此消息</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示器</translation>
        </message>
        <message>
            <source>Display captions over the video while previewing</source>
            <translation>预览时在视频上显示字幕</translation>
        </message>
        <message>
            <source>Display the keyboard shortcuts you pressed on screen</source>
            <translation>在屏幕上显示你按下的键盘快捷键</translation>
        </message>
        <message>
            <source>Display the keys you press on the stage</source>
            <translation>在舞台上显示你按下的按键</translation>
        </message>
        <message>
            <source>Don't Allow</source>
            <translation>不允许</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Done editing</source>
            <translation>完成编辑</translation>
        </message>
        <message>
            <source>Draft</source>
            <translation>草稿</translation>
        </message>
        <message>
            <source>Draft video</source>
            <translation>草稿视频</translation>
        </message>
        <message>
            <source>Drag a rectangle on the display to choose what to send</source>
            <translation>在显示器上拖出一个矩形，选择要发送的内容</translation>
        </message>
        <message>
            <source>Drag across this lane to cut out a part of the take</source>
            <translation>在此轨道上拖动，剪掉录像的一部分</translation>
        </message>
        <message>
            <source>Drag the camera or the screen on the preview to move them in this scene. Double-click one to put it back.</source>
            <translation>在预览中拖动摄像头或屏幕，可在此场景中移动它们。双击可复位。</translation>
        </message>
        <message>
            <source>Drag the camera, screen or overlays in the preview to place them. Double-click one to put it back.</source>
            <translation>在预览中拖动摄像头、屏幕或叠加层来放置它们。双击可复位。</translation>
        </message>
        <message>
            <source>Drag to choose the area to send</source>
            <translation>拖动选择要发送的区域</translation>
        </message>
        <message>
            <source>Drag to move the camera in this scene. Double-click to put it back.</source>
            <translation>拖动以在此场景中移动摄像头。双击可复位。</translation>
        </message>
        <message>
            <source>Drag to move the camera. Double-click to put it back.</source>
            <translation>拖动以移动摄像头。双击可复位。</translation>
        </message>
        <message>
            <source>Drag to move the screen in this scene. Double-click to put it back.</source>
            <translation>拖动以在此场景中移动屏幕。双击可复位。</translation>
        </message>
        <message>
            <source>Drag to move the screen. Double-click to put it back.</source>
            <translation>拖动以移动屏幕。双击可复位。</translation>
        </message>
        <message>
            <source>Drag to resize.</source>
            <translation>拖动以调整大小。</translation>
        </message>
        <message>
            <source>Draw</source>
            <translation>绘制</translation>
        </message>
        <message>
            <source>Draw &amp; laser</source>
            <translation>绘制和激光笔</translation>
        </message>
        <message>
            <source>Draw a dashed frame around the area on your screen so you know what viewers see. Viewers never see it</source>
            <translation>在屏幕上的区域周围画一个虚线框，让你知道观众能看到什么。观众永远看不到这个框</translation>
        </message>
        <message>
            <source>Draw a rounded box behind the text so it reads on any background</source>
            <translation>在文字后面绘制圆角框，使其在任何背景上都清晰可读</translation>
        </message>
        <message>
            <source>Draw an iPhone bezel around the phone screen</source>
            <translation>在手机屏幕周围绘制 iPhone 边框</translation>
        </message>
        <message>
            <source>Draw an outline around the letters</source>
            <translation>为文字添加描边</translation>
        </message>
        <message>
            <source>Draw captions permanently onto the video frames</source>
            <translation>将字幕永久绘制到视频帧上</translation>
        </message>
        <message>
            <source>Draw it above the other overlays</source>
            <translation>置于其他叠加层之上</translation>
        </message>
        <message>
            <source>Draw it above the overlay in front of it</source>
            <translation>置于前一个叠加层之上</translation>
        </message>
        <message>
            <source>Draw it below the other overlays</source>
            <translation>置于其他叠加层之下</translation>
        </message>
        <message>
            <source>Draw it below the overlay behind it</source>
            <translation>置于后一个叠加层之下</translation>
        </message>
        <message>
            <source>Draw on Screen</source>
            <translation>在屏幕上绘制</translation>
        </message>
        <message>
            <source>Draw on screen</source>
            <translation>在屏幕上绘制</translation>
        </message>
        <message>
            <source>Draw on screen (Ctrl+Shift+D). Esc to stop, C to clear.</source>
            <translation>在屏幕上绘制（Ctrl+Shift+D）。按 Esc 停止，按 C 清除。</translation>
        </message>
        <message>
            <source>Draw the mouse pointer in the video</source>
            <translation>在视频中绘制鼠标指针</translation>
        </message>
        <message>
            <source>Draw the mouse pointer on the stage</source>
            <translation>在舞台上绘制鼠标指针</translation>
        </message>
        <message>
            <source>Drawing</source>
            <translation>绘制</translation>
        </message>
        <message>
            <source>Drawing on screen isn't available yet.</source>
            <translation type="vanished">暂不支持在屏幕上绘制。</translation>
        </message>
        <message>
            <source>Drawing on screen needs an X11 session, and this desktop session isn't one.</source>
            <translation>在屏幕上绘图需要 X11 会话，而此桌面会话不是。</translation>
        </message>
        <message>
            <source>Drawings vanish this long after you draw them. Never = they stay until you clear them or stop drawing</source>
            <translation>绘制后经过这段时间消失。永不 = 保留到你清除或停止绘制</translation>
        </message>
        <message>
            <source>Drop a soft shadow under the screen so it lifts off the backdrop</source>
            <translation>在屏幕下方添加柔和阴影，使其从背景中浮起</translation>
        </message>
        <message>
            <source>Drovik</source>
            <translation>Drovik</translation>
        </message>
        <message>
            <source>Drovik API key (</source>
            <translation>Drovik API 密钥（</translation>
        </message>
        <message>
            <source>Drovik Reelyard</source>
            <translation>Drovik Reelyard</translation>
        </message>
        <message>
            <source>Drovik couldn't find that project or scene.</source>
            <translation>Drovik 找不到该项目或场景。</translation>
        </message>
        <message>
            <source>Drovik default</source>
            <translation>Drovik 默认</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage for this scene.</source>
            <translation>Drovik 未接受此场景的素材。</translation>
        </message>
        <message>
            <source>Drovik didn't accept the footage link.</source>
            <translation>Drovik 未接受素材链接。</translation>
        </message>
        <message>
            <source>Drovik didn't accept your API key</source>
            <translation>Drovik 未接受你的 API 密钥</translation>
        </message>
        <message>
            <source>Drovik gave this project or scene an id this app can't use.</source>
            <translation>Drovik 为此项目或场景分配了本应用无法使用的 ID。</translation>
        </message>
        <message>
            <source>Drovik has not finished the final video yet. This is the newest draft.</source>
            <translation>Drovik 尚未完成最终视频。这是最新的草稿。</translation>
        </message>
        <message>
            <source>Drovik is still producing this video.</source>
            <translation>Drovik 仍在制作此视频。</translation>
        </message>
        <message>
            <source>Drovik is waiting for more input from you</source>
            <translation>Drovik 正在等待你提供更多内容</translation>
        </message>
        <message>
            <source>Drovik is waiting for your recording</source>
            <translation>Drovik 正在等待你的录制</translation>
        </message>
        <message>
            <source>Drovik returned a project this app can't read.</source>
            <translation>Drovik 返回了本应用无法读取的项目。</translation>
        </message>
        <message>
            <source>Drovik returned an unexpected project list.</source>
            <translation>Drovik 返回了意外的项目列表。</translation>
        </message>
        <message>
            <source>Drovik will process this project now. This may use your Drovik credits.</source>
            <translation>Drovik 现在将处理此项目。这可能会消耗你的 Drovik 点数。</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Duplicate Scene</source>
            <translation>复制场景</translation>
        </message>
        <message>
            <source>Duration</source>
            <translation>时长</translation>
        </message>
        <message>
            <source>Each take keeps screen, camera and audio as separate tracks, so you can re-edit later.</source>
            <translation>每段录像都将屏幕、摄像头和音频保存为独立轨道，方便日后重新编辑。</translation>
        </message>
        <message>
            <source>Edge softness</source>
            <translation>边缘柔化</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Edit Overlay</source>
            <translation>编辑叠加层</translation>
        </message>
        <message>
            <source>Edit the block selected on the timeline</source>
            <translation>编辑时间线上选中的块</translation>
        </message>
        <message>
            <source>Edit “%1$@”…</source>
            <translation>编辑“%1$@”…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>编辑器</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>编辑…</translation>
        </message>
        <message>
            <source>Ellipse</source>
            <translation>椭圆</translation>
        </message>
        <message>
            <source>Empty space around the picture so call apps don't crop it</source>
            <translation>画面周围的留白，避免被通话应用裁切</translation>
        </message>
        <message>
            <source>Empty space on the left and right edges</source>
            <translation>左右两侧的留白</translation>
        </message>
        <message>
            <source>Empty space on the top and bottom edges</source>
            <translation>上下两侧的留白</translation>
        </message>
        <message>
            <source>End the live stream (Ctrl+Shift+L)</source>
            <translation>结束直播（Ctrl+Shift+L）</translation>
        </message>
        <message>
            <source>Enlarge the cursor so viewers can follow it</source>
            <translation>放大光标，方便观众跟随</translation>
        </message>
        <message>
            <source>Erase everything you've drawn (C)</source>
            <translation>清除你绘制的所有内容（C）</translation>
        </message>
        <message>
            <source>Esc, Ctrl+Shift+D or right-click to stop</source>
            <translation>按 Esc、Ctrl+Shift+D 或右键点击停止</translation>
        </message>
        <message>
            <source>Esc, right-click or Done to stop the laser</source>
            <translation>按 Esc、右键点击或“完成”停止激光</translation>
        </message>
        <message>
            <source>Every scene</source>
            <translation>所有场景</translation>
        </message>
        <message>
            <source>Expand remote</source>
            <translation>展开遥控器</translation>
        </message>
        <message>
            <source>Expand this section</source>
            <translation>展开此部分</translation>
        </message>
        <message>
            <source>Explain how Quorvane gets permission to record the screen on this desktop</source>
            <translation>说明 Quorvane 如何在此桌面上获得录制屏幕的权限</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Export current setup…</source>
            <translation>导出当前设置…</translation>
        </message>
        <message>
            <source>Exported presets leave out every device, so they work on any computer. Images and videos in overlays are linked by file location.</source>
            <translation>导出的预设不包含任何设备，因此可在任何电脑上使用。叠加层中的图片和视频按文件位置链接。</translation>
        </message>
        <message>
            <source>Exported “%1$@”</source>
            <translation>已导出“%1$@”</translation>
        </message>
        <message>
            <source>Exported “%1$@”, but it is incomplete.</source>
            <translation>已导出“%1$@”，但它不完整。</translation>
        </message>
        <message>
            <source>Facebook</source>
            <translation>Facebook</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失败</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>快速</translation>
        </message>
        <message>
            <source>File</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Fill</source>
            <translation>填充</translation>
        </message>
        <message>
            <source>Fill color</source>
            <translation>填充颜色</translation>
        </message>
        <message>
            <source>Fill opacity</source>
            <translation>填充不透明度</translation>
        </message>
        <message>
            <source>Filler</source>
            <translation>语气词</translation>
        </message>
        <message>
            <source>Filter projects by name</source>
            <translation>按名称筛选项目</translation>
        </message>
        <message>
            <source>Filter windows by app or title</source>
            <translation>按应用或标题筛选窗口</translation>
        </message>
        <message>
            <source>Final video</source>
            <translation>最终视频</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>Find projects by name or status</source>
            <translation>按名称或状态查找项目</translation>
        </message>
        <message>
            <source>Find takes by name, project or the words in their captions</source>
            <translation>按名称、项目或字幕中的词语查找录像</translation>
        </message>
        <message>
            <source>Finish signing in to Pelmora in your browser…</source>
            <translation>请在浏览器中完成 Pelmora 登录…</translation>
        </message>
        <message>
            <source>Fit for call apps</source>
            <translation>适配通话应用</translation>
        </message>
        <message>
            <source>Fit the stage for call apps: %1$@</source>
            <translation>让舞台适配通话应用：%1$@</translation>
        </message>
        <message>
            <source>Fix the words shown for this caption line</source>
            <translation>修改此字幕行显示的文字</translation>
        </message>
        <message>
            <source>Fixed area</source>
            <translation>固定区域</translation>
        </message>
        <message>
            <source>Flip the camera horizontally, like looking in a mirror</source>
            <translation>水平翻转摄像头，就像照镜子</translation>
        </message>
        <message>
            <source>Focus X</source>
            <translation>焦点 X</translation>
        </message>
        <message>
            <source>Focus Y</source>
            <translation>焦点 Y</translation>
        </message>
        <message>
            <source>Focus when going live</source>
            <translation>开播时专注</translation>
        </message>
        <message>
            <source>Follow cursor</source>
            <translation>跟随光标</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Font size of the script in the teleprompter</source>
            <translation>提词器中讲稿的字号</translation>
        </message>
        <message>
            <source>Footage</source>
            <translation>素材</translation>
        </message>
        <message>
            <source>Footage goes to</source>
            <translation>素材发送到</translation>
        </message>
        <message>
            <source>For a beam-splitter teleprompter rig.</source>
            <translation>用于分光镜式提词器。</translation>
        </message>
        <message>
            <source>For your face on the stage</source>
            <translation>让你的脸出现在舞台上</translation>
        </message>
        <message>
            <source>For your voice</source>
            <translation>用于收录你的声音</translation>
        </message>
        <message>
            <source>Forget the Drovik API key on this computer</source>
            <translation>在这台电脑上删除 Drovik API 密钥</translation>
        </message>
        <message>
            <source>Forget the Pelmora token on this computer (revoke it in Pelmora → Settings → MCP to turn it off everywhere)</source>
            <translation>在这台电脑上删除 Pelmora 令牌（要在所有地方停用，请在 Pelmora → 设置 → MCP 中撤销）</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>格式</translation>
        </message>
        <message>
            <source>Frame</source>
            <translation>边框</translation>
        </message>
        <message>
            <source>Frame rate</source>
            <translation>帧率</translation>
        </message>
        <message>
            <source>Framing</source>
            <translation>构图</translation>
        </message>
        <message>
            <source>Framing for call apps</source>
            <translation>通话应用的构图</translation>
        </message>
        <message>
            <source>Framing, backdrop, cursor and camera look for the whole take</source>
            <translation>整段录像的构图、背景、光标和摄像头外观</translation>
        </message>
        <message>
            <source>Front</source>
            <translation>置前</translation>
        </message>
        <message>
            <source>Full frame</source>
            <translation>完整画面</translation>
        </message>
        <message>
            <source>Gap</source>
            <translation>间距</translation>
        </message>
        <message>
            <source>General</source>
            <translation>通用</translation>
        </message>
        <message>
            <source>Generate</source>
            <translation>生成</translation>
        </message>
        <message>
            <source>Generate and edit captions from your speech</source>
            <translation>根据你的语音生成并编辑字幕</translation>
        </message>
        <message>
            <source>Generate captions</source>
            <translation>生成字幕</translation>
        </message>
        <message>
            <source>Gentle</source>
            <translation>柔和</translation>
        </message>
        <message>
            <source>Give a command with its arguments, such as one that turns on Do Not Disturb. Quorvane starts it directly, without a shell; put double quotes around a word that holds spaces.</source>
            <translation>输入命令及其参数，例如开启勿扰模式的命令。Quorvane 会直接启动它，不经过 shell；含空格的词请用双引号括起来。</translation>
        </message>
        <message>
            <source>Give every scene of this take the same camera, screen, padding and positions as this one</source>
            <translation>让此录像的所有场景使用与此场景相同的摄像头、屏幕、边距和位置</translation>
        </message>
        <message>
            <source>Give this scene a new name</source>
            <translation>为此场景重新命名</translation>
        </message>
        <message>
            <source>Give this take a name</source>
            <translation>为此录像命名</translation>
        </message>
        <message>
            <source>Glide the cursor between positions instead of jittering</source>
            <translation>光标在位置之间平滑移动，而不是抖动</translation>
        </message>
        <message>
            <source>Global keyboard shortcuts, Focus and Stream Deck</source>
            <translation>全局键盘快捷键、专注模式和 Stream Deck</translation>
        </message>
        <message>
            <source>Go live</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>Go live on %1$@</source>
            <translation>在 %1$@ 上直播</translation>
        </message>
        <message>
            <source>Go live on %1$@ (Ctrl+Shift+L). Right-click for stream settings</source>
            <translation>在 %1$@ 上直播（Ctrl+Shift+L）。右键点击打开直播设置</translation>
        </message>
        <message>
            <source>Go on air when a call app opens the camera</source>
            <translation>当通话应用打开摄像头时开播</translation>
        </message>
        <message>
            <source>Good edges, in step with every frame</source>
            <translation>边缘良好，与每一帧同步</translation>
        </message>
        <message>
            <source>Google didn't grant YouTube access.</source>
            <translation>Google 未授予 YouTube 访问权限。</translation>
        </message>
        <message>
            <source>Google didn't return a sign-in code.</source>
            <translation>Google 未返回登录代码。</translation>
        </message>
        <message>
            <source>Google's sign-in service didn't answer as expected. Try again.</source>
            <translation>Google 登录服务的响应与预期不符。请重试。</translation>
        </message>
        <message>
            <source>Gradient</source>
            <translation>渐变</translation>
        </message>
        <message>
            <source>Gradient %1$@</source>
            <translation>渐变 %1$@</translation>
        </message>
        <message>
            <source>Gradients</source>
            <translation>渐变</translation>
        </message>
        <message>
            <source>Grant %1$@ access. Shows what to change on this computer</source>
            <translation>授予 %1$@ 权限。显示这台电脑上需要更改的内容</translation>
        </message>
        <message>
            <source>Halo</source>
            <translation>光晕</translation>
        </message>
        <message>
            <source>Hashtags</source>
            <translation>话题标签</translation>
        </message>
        <message>
            <source>Heard</source>
            <translation>识别为</translation>
        </message>
        <message>
            <source>Heavier letters</source>
            <translation>更粗的字</translation>
        </message>
        <message>
            <source>Heavy</source>
            <translation>特粗</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>Height as a share of the frame</source>
            <translation>高度占画面的比例</translation>
        </message>
        <message>
            <source>Height part of the ratio, e.g. 9</source>
            <translation>比例中的高度部分，例如 9</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
        <message>
            <source>Hide %1$@</source>
            <translation>隐藏 %1$@</translation>
        </message>
        <message>
            <source>Hide Watermarks</source>
            <translation>隐藏水印</translation>
        </message>
        <message>
            <source>Hide plain typing; show Ctrl, Meta and Alt combinations, arrows and Return.</source>
            <translation>隐藏普通输入；显示 Ctrl、Meta 和 Alt 组合键、方向键和 Enter。</translation>
        </message>
        <message>
            <source>Hide the teleprompter window</source>
            <translation>隐藏提词器窗口</translation>
        </message>
        <message>
            <source>Hide the teleprompter. Viewers never see it either way</source>
            <translation>隐藏提词器。无论如何观众都看不到它</translation>
        </message>
        <message>
            <source>Hide this overlay</source>
            <translation>隐藏此叠加层</translation>
        </message>
        <message>
            <source>Higher bitrate looks sharper but needs a faster upload connection</source>
            <translation>码率越高画面越清晰，但需要更快的上传网速</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>高亮</translation>
        </message>
        <message>
            <source>Highlight clicks</source>
            <translation>高亮点击</translation>
        </message>
        <message>
            <source>Highlight color</source>
            <translation>高亮颜色</translation>
        </message>
        <message>
            <source>Highlight color for left clicks</source>
            <translation>左键点击的高亮颜色</translation>
        </message>
        <message>
            <source>Highlight color for right clicks</source>
            <translation>右键点击的高亮颜色</translation>
        </message>
        <message>
            <source>Hold %1$@ and drag to point at something — the line fades by itself. It works in other apps too.</source>
            <translation>按住 %1$@ 并拖动来指示内容——线条会自动消失。在其他应用中也可使用。</translation>
        </message>
        <message>
            <source>Hold Alt to zoom where the cursor is. Needs permission to watch input.</source>
            <translation>按住 Alt 可在光标处放大。需要监视输入的权限。</translation>
        </message>
        <message>
            <source>Hold these keys and drag to draw with the laser, in any app. Release to stop</source>
            <translation>按住这些键并拖动，即可在任何应用中用激光笔绘制。松开即停止</translation>
        </message>
        <message>
            <source>Hold these keys and press 1–9 to switch to that scene — from any app, while recording, streaming or presenting. Meta alone clashes with the desktop's workspace shortcuts.</source>
            <translation>按住这些键再按 1–9 即可切换到对应场景——在任何应用中、录制、直播或演示时均可使用。单独使用 Meta 会与桌面的工作区快捷键冲突。</translation>
        </message>
        <message>
            <source>Hold zoom</source>
            <translation>保持缩放</translation>
        </message>
        <message>
            <source>Hold zoom at cursor  Meta+Alt+Z</source>
            <translation>在光标处保持缩放  Meta+Alt+Z</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Horizontal position the fixed zoom centers on</source>
            <translation>固定缩放中心的水平位置</translation>
        </message>
        <message>
            <source>How big the camera bubble is over the screen</source>
            <translation>摄像头气泡覆盖在屏幕上的大小</translation>
        </message>
        <message>
            <source>How big the caption text is</source>
            <translation>字幕文字的大小</translation>
        </message>
        <message>
            <source>How different from the key color a shade can be and still be removed. Raise it for uneven lighting.</source>
            <translation>与抠像颜色相差多少的色调仍会被去除。光线不均匀时请调高。</translation>
        </message>
        <message>
            <source>How far auto-zoom magnifies the screen</source>
            <translation>自动缩放放大屏幕的程度</translation>
        </message>
        <message>
            <source>How far this zoom magnifies the screen</source>
            <translation>此缩放放大屏幕的程度</translation>
        </message>
        <message>
            <source>How fast the script scrolls</source>
            <translation>讲稿滚动的速度</translation>
        </message>
        <message>
            <source>How gradually the edge fades, for hair and motion blur</source>
            <translation>边缘渐隐的平缓程度，适用于头发和运动模糊</translation>
        </message>
        <message>
            <source>How gradually your outline fades into the background</source>
            <translation>你的轮廓融入背景的平缓程度</translation>
        </message>
        <message>
            <source>How high the captions sit, measured from the bottom of the video</source>
            <translation>字幕的高度，从视频底部算起</translation>
        </message>
        <message>
            <source>How large the click highlight appears</source>
            <translation>点击高亮显示的大小</translation>
        </message>
        <message>
            <source>How long each click highlight stays visible</source>
            <translation>每次点击高亮保持可见的时长</translation>
        </message>
        <message>
            <source>How long each laser line stays before fading away</source>
            <translation>每条激光线消失前保留的时长</translation>
        </message>
        <message>
            <source>How long scene and zoom transitions take</source>
            <translation>场景和缩放转场的时长</translation>
        </message>
        <message>
            <source>How long scene switches and layout changes take to animate</source>
            <translation>场景切换和布局变化的动画时长</translation>
        </message>
        <message>
            <source>How long the result should be; some models pick their own length</source>
            <translation>结果的时长；有些模型会自行决定时长</translation>
        </message>
        <message>
            <source>How long the timer runs. Changes apply the next time you start or restart it</source>
            <translation>计时器的时长。更改会在下次开始或重新开始时生效</translation>
        </message>
        <message>
            <source>How loud the video plays</source>
            <translation>视频播放的音量</translation>
        </message>
        <message>
            <source>How loud this sound is next to your voice</source>
            <translation>此声音相对于你的声音的音量</translation>
        </message>
        <message>
            <source>How many pictures a second the camera sends</source>
            <translation>摄像头每秒发送的画面数</translation>
        </message>
        <message>
            <source>How many pixels the camera sends. More is sharper, and more work for your computer</source>
            <translation>摄像头发送的像素数。越多越清晰，电脑的负担也越大</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted in the video</source>
            <translation>视频中鼠标点击的高亮方式</translation>
        </message>
        <message>
            <source>How mouse clicks are highlighted on the stage</source>
            <translation>舞台上鼠标点击的高亮方式</translation>
        </message>
        <message>
            <source>How much of the frame's height the camera fills</source>
            <translation>摄像头占画面高度的比例</translation>
        </message>
        <message>
            <source>How much of the frame's height the screen fills</source>
            <translation>屏幕占画面高度的比例</translation>
        </message>
        <message>
            <source>How much of the frame's width the camera fills</source>
            <translation>摄像头占画面宽度的比例</translation>
        </message>
        <message>
            <source>How much of the frame's width the screen fills</source>
            <translation>屏幕占画面宽度的比例</translation>
        </message>
        <message>
            <source>How much of the height the camera takes; the screen gets the rest</source>
            <translation>摄像头占用的高度比例；其余归屏幕</translation>
        </message>
        <message>
            <source>How much of the width the camera takes; the screen gets the rest</source>
            <translation>摄像头占用的宽度比例；其余归屏幕</translation>
        </message>
        <message>
            <source>How rounded the screen's corners are</source>
            <translation>屏幕圆角的程度</translation>
        </message>
        <message>
            <source>How rounded the shared screen's corners are</source>
            <translation>共享屏幕圆角的程度</translation>
        </message>
        <message>
            <source>How see-through the overlay is</source>
            <translation>叠加层的透明程度</translation>
        </message>
        <message>
            <source>How solid the box is</source>
            <translation>框的不透明程度</translation>
        </message>
        <message>
            <source>How solid the outline is</source>
            <translation>描边的不透明程度</translation>
        </message>
        <message>
            <source>How strongly the room behind you is blurred</source>
            <translation>你身后房间的模糊强度</translation>
        </message>
        <message>
            <source>How taps on a mirrored iPhone are highlighted</source>
            <translation>镜像 iPhone 上轻点的高亮方式</translation>
        </message>
        <message>
            <source>How taps on the iPhone are highlighted</source>
            <translation>iPhone 上轻点的高亮方式</translation>
        </message>
        <message>
            <source>How the caption follows your voice</source>
            <translation>字幕跟随你声音的方式</translation>
        </message>
        <message>
            <source>How the stage is fitted into the camera frame call apps expect</source>
            <translation>舞台如何适配通话应用所需的摄像头画面</translation>
        </message>
        <message>
            <source>How the time is written</source>
            <translation>时间的显示方式</translation>
        </message>
        <message>
            <source>How thick the letters are</source>
            <translation>文字的粗细</translation>
        </message>
        <message>
            <source>How to allow screen recording</source>
            <translation>如何允许屏幕录制</translation>
        </message>
        <message>
            <source>How wide a caption can get before it wraps onto another line</source>
            <translation>字幕换行前的最大宽度</translation>
        </message>
        <message>
            <source>If the screen can't be read, Quorvane needs an X11 session.</source>
            <translation>如果无法读取屏幕，Quorvane 需要 X11 会话。</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Image / GIF</source>
            <translation>图片 / GIF</translation>
        </message>
        <message>
            <source>Image or GIF</source>
            <translation>图片或 GIF</translation>
        </message>
        <message>
            <source>Images, clips, voice-overs and sounds from Pelmora come here.</source>
            <translation type="vanished">来自 Pelmora 的图片、片段、旁白和声音会显示在这里。</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>导入…</translation>
        </message>
        <message>
            <source>In Live Producer choose Streaming software.</source>
            <translation>在 Live Producer 中选择“Streaming software”。</translation>
        </message>
        <message>
            <source>In TikTok LIVE Producer add a title and category, then Save &amp; Go LIVE.</source>
            <translation>在 TikTok LIVE Producer 中添加标题和类别，然后点击“Save &amp; Go LIVE”。</translation>
        </message>
        <message>
            <source>In YouTube Studio choose Create → Go live → Stream.</source>
            <translation>在 YouTube Studio 中选择“创建”→“开始直播”→“直播”。</translation>
        </message>
        <message>
            <source>In any call app</source>
            <translation>在任何通话应用中</translation>
        </message>
        <message>
            <source>In progress</source>
            <translation>进行中</translation>
        </message>
        <message>
            <source>In the editor, open the AI tab: describe what you want, pick a model (or let Pelmora choose), and optionally start from the frame at the playhead. Pictures and video clips are placed on the scene at the playhead; voice-overs and sounds start at the playhead.</source>
            <translation>在编辑器中打开 AI 标签页：描述你想要的内容，选择模型（或让 Pelmora 选择），还可以从播放头处的帧开始。图片和视频片段会放在播放头处的场景中；旁白和声音从播放头处开始。</translation>
        </message>
        <message>
            <source>In your Creator Dashboard open Settings → Stream.</source>
            <translation>在你的创作者仪表板中打开“设置 → 直播”。</translation>
        </message>
        <message>
            <source>Include sound from this computer</source>
            <translation>包含这台电脑的声音</translation>
        </message>
        <message>
            <source>Increase or soften the camera's contrast</source>
            <translation>增强或减弱摄像头的对比度</translation>
        </message>
        <message>
            <source>Inset</source>
            <translation>内缩</translation>
        </message>
        <message>
            <source>Instagram</source>
            <translation>Instagram</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Install Camera</source>
            <translation>安装摄像头</translation>
        </message>
        <message>
            <source>Install OpenDeck, which runs Stream Deck plugins on Linux, open it once, then try again.</source>
            <translation>请安装可在 Linux 上运行 Stream Deck 插件的 OpenDeck，打开一次，然后重试。</translation>
        </message>
        <message>
            <source>Install Stream Deck Plugin</source>
            <translation>安装 Stream Deck 插件</translation>
        </message>
        <message>
            <source>Install the Quorvane plugin into the Stream Deck app</source>
            <translation>将 Quorvane 插件安装到 Stream Deck 应用中</translation>
        </message>
        <message>
            <source>Install the Stream Deck app from Elgato, then try again.</source>
            <translation type="vanished">请先安装 Elgato 的 Stream Deck 应用，然后重试。</translation>
        </message>
        <message>
            <source>Install the camera extension and adjust how call apps see your stage</source>
            <translation>安装摄像头扩展，并调整通话应用中舞台的显示方式</translation>
        </message>
        <message>
            <source>Install the camera extension. Quorvane will tell you what this computer needs for it</source>
            <translation>安装摄像头扩展。Quorvane 会告诉你这台电脑需要什么</translation>
        </message>
        <message>
            <source>Installing camera…</source>
            <translation>正在安装摄像头…</translation>
        </message>
        <message>
            <source>Installing the plugin isn't available here.</source>
            <translation type="vanished">此处无法安装插件。</translation>
        </message>
        <message>
            <source>Install…</source>
            <translation>安装…</translation>
        </message>
        <message>
            <source>It starts at the playhead and plays with your voice.</source>
            <translation>它从播放头处开始，与你的声音一起播放。</translation>
        </message>
        <message>
            <source>It's placed on the scene at the playhead. Drag it on the preview's Overlays to move it, or split the scene to show it for less time.</source>
            <translation>它会放在播放头处的场景中。在预览的叠加层中拖动可移动它，或拆分场景以缩短显示时间。</translation>
        </message>
        <message>
            <source>Join this scene with the one before it</source>
            <translation>将此场景与前一个合并</translation>
        </message>
        <message>
            <source>Jump back to the start of the script</source>
            <translation>跳回讲稿开头</translation>
        </message>
        <message>
            <source>Karaoke</source>
            <translation>卡拉 OK</translation>
        </message>
        <message>
            <source>Keep Current</source>
            <translation>保留当前内容</translation>
        </message>
        <message>
            <source>Keep it on top of every scene, like a watermark</source>
            <translation>像水印一样保持在所有场景最上层</translation>
        </message>
        <message>
            <source>Keep it only on the scene on stage</source>
            <translation>仅保留在舞台上的场景中</translation>
        </message>
        <message>
            <source>Keep that tab open, and press Go live there once Quorvane is streaming.</source>
            <translation>保持该标签页打开，在 Quorvane 开始推流后在那里点击“开始直播”。</translation>
        </message>
        <message>
            <source>Keep the area a fixed shape. “Match stage” fills the stage with no bars</source>
            <translation>保持区域形状固定。“匹配舞台”可无黑边地填满舞台</translation>
        </message>
        <message>
            <source>Keep the stage zoomed in on the cursor until you turn it off (Meta+Alt+Z)</source>
            <translation>保持舞台在光标处放大，直到你关闭它（Meta+Alt+Z）</translation>
        </message>
        <message>
            <source>Keep this gradient in your list and use it behind the stage</source>
            <translation>将此渐变保存到你的列表中，并用作舞台背景</translation>
        </message>
        <message>
            <source>Keeps you centered and sized as you move.</source>
            <translation>在你移动时保持居中并调整大小。</translation>
        </message>
        <message>
            <source>Key color</source>
            <translation>抠像颜色</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <translation>键盘快捷键</translation>
        </message>
        <message>
            <source>Keys held with a number to switch scenes</source>
            <translation>与数字一起按下以切换场景的按键</translation>
        </message>
        <message>
            <source>Keystrokes</source>
            <translation>按键</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Language spoken in the take, used for speech recognition</source>
            <translation>录像中所说的语言，用于语音识别</translation>
        </message>
        <message>
            <source>Laptop webcam</source>
            <translation>笔记本电脑摄像头</translation>
        </message>
        <message>
            <source>Large</source>
            <translation>大</translation>
        </message>
        <message>
            <source>Laser</source>
            <translation>激光笔</translation>
        </message>
        <message>
            <source>Laser Pointer</source>
            <translation>激光笔</translation>
        </message>
        <message>
            <source>Laser fades</source>
            <translation>激光消失时间</translation>
        </message>
        <message>
            <source>Laser key</source>
            <translation>激光笔按键</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Esc to stop</source>
            <translation>激光笔：拖动可画出会逐渐消失的发光线条。按 Esc 停止</translation>
        </message>
        <message>
            <source>Laser pointer: drag to draw glowing lines that fade away. Or just hold %@ and drag, anytime</source>
            <translation>激光笔：拖动可画出会逐渐消失的发光线条。也可以随时按住 %@ 并拖动</translation>
        </message>
        <message>
            <source>Last result cost </source>
            <translation>上次结果花费 </translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>布局</translation>
        </message>
        <message>
            <source>Layout, positions, backdrop and motion of the scene on stage</source>
            <translation>舞台上场景的布局、位置、背景和动作</translation>
        </message>
        <message>
            <source>Layout, screen, camera and audio for each scene are in the tabs on the right.</source>
            <translation>每个场景的布局、屏幕、摄像头和音频都在右侧的标签页中。</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>Leave it empty to go back to its number.</source>
            <translation>留空则恢复为编号。</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Left click</source>
            <translation>左键点击</translation>
        </message>
        <message>
            <source>Left/right</source>
            <translation>左右</translation>
        </message>
        <message>
            <source>Length</source>
            <translation>时长</translation>
        </message>
        <message>
            <source>Lens and zoom</source>
            <translation>镜头和变焦</translation>
        </message>
        <message>
            <source>Let Quorvane see keystrokes and the Alt key</source>
            <translation>允许 Quorvane 查看按键和 Alt 键</translation>
        </message>
        <message>
            <source>Let links record, go live and turn on the camera without asking</source>
            <translation>允许链接无需询问即可录制、开始直播和打开摄像头</translation>
        </message>
        <message>
            <source>Lets auto-zoom react to typing and Alt hold-to-zoom.</source>
            <translation>让自动缩放能响应打字和按住 Alt 缩放。</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>倍数</translation>
        </message>
        <message>
            <source>Library</source>
            <translation>媒体库</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Lighten or darken the shared screen</source>
            <translation>调亮或调暗共享屏幕</translation>
        </message>
        <message>
            <source>Lightest on the computer; edges are rougher</source>
            <translation>对电脑负担最小；边缘较粗糙</translation>
        </message>
        <message>
            <source>Line width</source>
            <translation>行宽</translation>
        </message>
        <message>
            <source>Linear</source>
            <translation>线性</translation>
        </message>
        <message>
            <source>LinkedIn</source>
            <translation>LinkedIn</translation>
        </message>
        <message>
            <source>Live</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Live input level of your microphone. Pick a different mic in the inspector's Audio settings</source>
            <translation>麦克风的实时输入电平。可在检查器的音频设置中选择其他麦克风</translation>
        </message>
        <message>
            <source>Live streaming isn't enabled on this YouTube channel yet. Turn it on in YouTube Studio (it can take 24 hours).</source>
            <translation>此 YouTube 频道尚未开通直播。请在 YouTube Studio 中开通（可能需要 24 小时）。</translation>
        </message>
        <message>
            <source>Live with Quorvane</source>
            <translation>使用 Quorvane 直播</translation>
        </message>
        <message>
            <source>Load</source>
            <translation>加载</translation>
        </message>
        <message>
            <source>Load Preset</source>
            <translation>加载预设</translation>
        </message>
        <message>
            <source>Load a .qvPreset file. Your current setup is autosaved first.</source>
            <translation>加载 .qvPreset 文件。当前设置会先自动保存。</translation>
        </message>
        <message>
            <source>Load the virtual camera and start its service; the desktop asks for your password once</source>
            <translation>加载虚拟摄像头并启动其服务；桌面会要求你输入一次密码</translation>
        </message>
        <message>
            <source>Load your accounts from Drovik again</source>
            <translation>重新从 Drovik 加载你的账号</translation>
        </message>
        <message>
            <source>Load your connected social accounts from Drovik again</source>
            <translation>重新从 Drovik 加载你已连接的社交账号</translation>
        </message>
        <message>
            <source>Load “%@”?</source>
            <translation>加载“%@”？</translation>
        </message>
        <message>
            <source>Loading projects</source>
            <translation>正在加载项目</translation>
        </message>
        <message>
            <source>Loading projects…</source>
            <translation type="vanished">正在加载项目…</translation>
        </message>
        <message>
            <source>Local project: </source>
            <translation type="vanished">本地项目： </translation>
        </message>
        <message>
            <source>Logo</source>
            <translation>徽标</translation>
        </message>
        <message>
            <source>Logos and watermarks are overlays now, so you can drag them anywhere and use SVG or GIF files.</source>
            <translation>徽标和水印现在都是叠加层，你可以将它们拖到任何位置，并使用 SVG 或 GIF 文件。</translation>
        </message>
        <message>
            <source>Longest first</source>
            <translation>最长优先</translation>
        </message>
        <message>
            <source>Look</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Look again for newly connected cameras</source>
            <translation>重新查找新连接的摄像头</translation>
        </message>
        <message>
            <source>Look for the virtual camera again</source>
            <translation>重新查找虚拟摄像头</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>循环</translation>
        </message>
        <message>
            <source>Loop animation</source>
            <translation>循环动画</translation>
        </message>
        <message>
            <source>Loudness of sounds from your computer in the export</source>
            <translation>导出中电脑声音的响度</translation>
        </message>
        <message>
            <source>Loudness of your voice in the export</source>
            <translation>导出中你的声音的响度</translation>
        </message>
        <message>
            <source>MP4 · %1$@ · saved to %2$@/Exports</source>
            <translation>MP4 · %1$@ · 保存到 %2$@/Exports</translation>
        </message>
        <message>
            <source>Made for this take</source>
            <translation>为此录像生成</translation>
        </message>
        <message>
            <source>Make a copy of this overlay</source>
            <translation>复制此叠加层</translation>
        </message>
        <message>
            <source>Make a copy of this scene</source>
            <translation>复制此场景</translation>
        </message>
        <message>
            <source>Make colors more vivid or more muted</source>
            <translation>让颜色更鲜艳或更柔和</translation>
        </message>
        <message>
            <source>Make images, video clips, voice-overs and sounds with your Pelmora account</source>
            <translation>使用你的 Pelmora 账号生成图片、视频片段、旁白和声音</translation>
        </message>
        <message>
            <source>Make it a %1$@ shape</source>
            <translation>设为 %1$@ 形状</translation>
        </message>
        <message>
            <source>Make it with Pelmora; it uses your Pelmora credits</source>
            <translation>用 Pelmora 生成；会消耗你的 Pelmora 点数</translation>
        </message>
        <message>
            <source>Make the camera bubble </source>
            <translation type="vanished">摄像头气泡形状： </translation>
        </message>
        <message>
            <source>Make the camera bubble %1$@</source>
            <translation type="vanished">将摄像头气泡设为 %1$@</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle</source>
            <translation>将摄像头气泡设为圆形</translation>
        </message>
        <message>
            <source>Make the camera bubble a circle in this scene</source>
            <translation>在此场景中将摄像头气泡设为圆形</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square</source>
            <translation>将摄像头气泡设为圆角方形</translation>
        </message>
        <message>
            <source>Make the camera bubble a rounded square in this scene</source>
            <translation>在此场景中将摄像头气泡设为圆角方形</translation>
        </message>
        <message>
            <source>Make the camera bubble a square</source>
            <translation>将摄像头气泡设为方形</translation>
        </message>
        <message>
            <source>Make the camera bubble a square in this scene</source>
            <translation>在此场景中将摄像头气泡设为方形</translation>
        </message>
        <message>
            <source>Make the camera image lighter or darker</source>
            <translation>调亮或调暗摄像头画面</translation>
        </message>
        <message>
            <source>Make with Pelmora</source>
            <translation>用 Pelmora 生成</translation>
        </message>
        <message>
            <source>Make your own gradient</source>
            <translation>制作你自己的渐变</translation>
        </message>
        <message>
            <source>Manage Presets…</source>
            <translation>管理预设…</translation>
        </message>
        <message>
            <source>Margin</source>
            <translation>留白</translation>
        </message>
        <message>
            <source>Match stage</source>
            <translation>匹配舞台</translation>
        </message>
        <message>
            <source>Match the desktop's light or dark appearance</source>
            <translation>跟随桌面的浅色或深色外观</translation>
        </message>
        <message>
            <source>Me and the audience</source>
            <translation>我和观众</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中</translation>
        </message>
        <message>
            <source>Meet, Zoom and Teams often crop your camera to fill their tiles. Keep the picture in a 4:3-safe center or add margins (together, or left/right and top/bottom apart) so nothing important gets cut. Viewers see a soft blur where the crop would fall.</source>
            <translation>Meet、Zoom 和 Teams 经常裁切你的摄像头画面以填满画面格。请将画面保持在 4:3 安全中心区内，或添加留白（统一设置，或分别设置左右和上下），以免重要内容被裁掉。观众会在可能被裁切的位置看到柔和的模糊。</translation>
        </message>
        <message>
            <source>Meeting timer</source>
            <translation>会议计时器</translation>
        </message>
        <message>
            <source>Merge with previous</source>
            <translation>与上一个合并</translation>
        </message>
        <message>
            <source>Mesh</source>
            <translation>网格</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>消息</translation>
        </message>
        <message>
            <source>Microphone</source>
            <translation>麦克风</translation>
        </message>
        <message>
            <source>Microphone level</source>
            <translation>麦克风电平</translation>
        </message>
        <message>
            <source>Microphone muted</source>
            <translation>麦克风已静音</translation>
        </message>
        <message>
            <source>Microphone used in this scene. Each scene can use a different one</source>
            <translation>此场景使用的麦克风。每个场景可使用不同的麦克风</translation>
        </message>
        <message>
            <source>Min. zoom</source>
            <translation>最小变焦</translation>
        </message>
        <message>
            <source>Minutes only</source>
            <translation>仅分钟</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>Mirror text</source>
            <translation>镜像文字</translation>
        </message>
        <message>
            <source>Mirroring</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>Model</source>
            <translation>模型</translation>
        </message>
        <message>
            <source>Mono</source>
            <translation>等宽</translation>
        </message>
        <message>
            <source>More</source>
            <translation>更多</translation>
        </message>
        <message>
            <source>More actions for this take</source>
            <translation>此录像的更多操作</translation>
        </message>
        <message>
            <source>More options in Settings</source>
            <translation>更多选项请见设置</translation>
        </message>
        <message>
            <source>More or less difference between light and dark</source>
            <translation>增大或减小明暗差异</translation>
        </message>
        <message>
            <source>Motion</source>
            <translation>动作</translation>
        </message>
        <message>
            <source>Motion blur</source>
            <translation>运动模糊</translation>
        </message>
        <message>
            <source>Move Down</source>
            <translation>下移</translation>
        </message>
        <message>
            <source>Move Overlay</source>
            <translation>移动叠加层</translation>
        </message>
        <message>
            <source>Move Scene</source>
            <translation>移动场景</translation>
        </message>
        <message>
            <source>Move Up</source>
            <translation>上移</translation>
        </message>
        <message>
            <source>Move across to preview the take; click to play it</source>
            <translation>移动鼠标预览录像；点击播放</translation>
        </message>
        <message>
            <source>Move on Stage</source>
            <translation>在舞台上移动</translation>
        </message>
        <message>
            <source>Move the zoomed view left or right</source>
            <translation>左右移动放大的视图</translation>
        </message>
        <message>
            <source>Move the zoomed view up or down</source>
            <translation>上下移动放大的视图</translation>
        </message>
        <message>
            <source>Move this scene earlier in the list</source>
            <translation>将此场景在列表中前移</translation>
        </message>
        <message>
            <source>Move this scene later in the list</source>
            <translation>将此场景在列表中后移</translation>
        </message>
        <message>
            <source>Move this take to the Trash?</source>
            <translation>将此录像移到回收站？</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>移到回收站</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>移到回收站…</translation>
        </message>
        <message>
            <source>Move to playhead</source>
            <translation>移到播放头处</translation>
        </message>
        <message>
            <source>Music</source>
            <translation>音乐</translation>
        </message>
        <message>
            <source>Mute</source>
            <translation>静音</translation>
        </message>
        <message>
            <source>Mute microphone in this scene</source>
            <translation>在此场景中将麦克风静音</translation>
        </message>
        <message>
            <source>Muted in this scene</source>
            <translation>在此场景中已静音</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Name card</source>
            <translation>姓名卡</translation>
        </message>
        <message>
            <source>Name card, teleprompter and meeting timer</source>
            <translation>姓名卡、提词器和会议计时器</translation>
        </message>
        <message>
            <source>Name for a new preset of your current scenes and settings</source>
            <translation>用当前场景和设置新建预设的名称</translation>
        </message>
        <message>
            <source>Names and terms the recognizer should expect, like brands or people. Applies to new transcriptions: generate captions again to update existing ones.</source>
            <translation>识别器应预期的名称和术语，例如品牌或人名。仅适用于新的转写：要更新现有字幕，请重新生成字幕。</translation>
        </message>
        <message>
            <source>Needs LIVE access with a stream key (usually 1,000+ followers; not every region).</source>
            <translation>需要带推流密钥的 LIVE 权限（通常需 1,000 名以上粉丝；并非所有地区都支持）。</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>永不</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>新建项目</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>新建项目…</translation>
        </message>
        <message>
            <source>New Scene</source>
            <translation>新建场景</translation>
        </message>
        <message>
            <source>New gradient</source>
            <translation>新建渐变</translation>
        </message>
        <message>
            <source>New name for the scene</source>
            <translation>场景的新名称</translation>
        </message>
        <message>
            <source>New scene</source>
            <translation>新建场景</translation>
        </message>
        <message>
            <source>New scene, starting as a copy of the one on stage</source>
            <translation>新建场景，以舞台上场景的副本开始</translation>
        </message>
        <message>
            <source>Newest first</source>
            <translation>最新优先</translation>
        </message>
        <message>
            <source>News</source>
            <translation>新闻</translation>
        </message>
        <message>
            <source>News from the Quorvane team</source>
            <translation>来自 Quorvane 团队的新闻</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一个</translation>
        </message>
        <message>
            <source>Next free slot</source>
            <translation>下一个空闲时段</translation>
        </message>
        <message>
            <source>Next scene (Right Arrow)</source>
            <translation>下一个场景（右方向键）</translation>
        </message>
        <message>
            <source>Next steps</source>
            <translation>后续步骤</translation>
        </message>
        <message>
            <source>Next: Take %lld</source>
            <translation>下一段：录像 %lld</translation>
        </message>
        <message>
            <source>No Reelyard projects yet</source>
            <translation>尚无 Reelyard 项目</translation>
        </message>
        <message>
            <source>No accounts found. Connect social accounts in Drovik, then refresh.</source>
            <translation>未找到账号。请在 Drovik 中连接社交账号，然后刷新。</translation>
        </message>
        <message>
            <source>No area chosen yet</source>
            <translation>尚未选择区域</translation>
        </message>
        <message>
            <source>No camera found</source>
            <translation>未找到摄像头</translation>
        </message>
        <message>
            <source>No camera found.</source>
            <translation>未找到摄像头。</translation>
        </message>
        <message>
            <source>No cameras found. Connect one, then refresh.</source>
            <translation>未找到摄像头。请连接一个，然后刷新。</translation>
        </message>
        <message>
            <source>No displays found. Check Screen Recording permission.</source>
            <translation>未找到显示器。请检查屏幕录制权限。</translation>
        </message>
        <message>
            <source>No file</source>
            <translation>无文件</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. Choose Display, Window or Area to send a screen.</source>
            <translation>无法从这台电脑发送 iPhone 或 iPad：它没有 iPhone 镜像，也找不到通过线缆连接的手机。要发送屏幕，请选择“显示器”“窗口”或“区域”。</translation>
        </message>
        <message>
            <source>No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no phone on a cable. The screen you chose before is still being sent.</source>
            <translation>无法从这台电脑发送 iPhone 或 iPad：它没有 iPhone 镜像，也找不到通过线缆连接的手机。之前选择的屏幕仍在发送。</translation>
        </message>
        <message>
            <source>No microphone</source>
            <translation>无麦克风</translation>
        </message>
        <message>
            <source>No microphone found</source>
            <translation>未找到麦克风</translation>
        </message>
        <message>
            <source>No microphone found.</source>
            <translation>未找到麦克风。</translation>
        </message>
        <message>
            <source>No picture of the file can be decoded.</source>
            <translation>无法解码该文件中的任何画面。</translation>
        </message>
        <message>
            <source>No presets yet. Name your current setup above and save it.</source>
            <translation>还没有预设。在上方为当前设置命名并保存。</translation>
        </message>
        <message>
            <source>No preview yet</source>
            <translation>暂无预览</translation>
        </message>
        <message>
            <source>No program on this computer opens it. Install xdg-utils (and a file manager or web browser), then try again.</source>
            <translation>这台电脑上没有能打开它的程序。请安装 xdg-utils（以及文件管理器或网页浏览器），然后重试。</translation>
        </message>
        <message>
            <source>No projects found.</source>
            <translation>未找到项目。</translation>
        </message>
        <message>
            <source>No saved presets yet — save one from the Scenes list first.</source>
            <translation>还没有已保存的预设——请先从场景列表中保存一个。</translation>
        </message>
        <message>
            <source>No sound server accepts Quorvane. Start PulseAudio or PipeWire (systemctl --user start pipewire-pulse), then try again.</source>
            <translation>没有声音服务器接受 Quorvane。请启动 PulseAudio 或 PipeWire（systemctl --user start pipewire-pulse），然后重试。</translation>
        </message>
        <message>
            <source>No takes or exports in the linked project yet.</source>
            <translation>关联的项目中还没有录像或导出内容。</translation>
        </message>
        <message>
            <source>No takes or exports in this project's local project yet.</source>
            <translation type="vanished">此项目的本地项目中还没有录像或导出文件。</translation>
        </message>
        <message>
            <source>No takes yet</source>
            <translation>还没有录像</translation>
        </message>
        <message>
            <source>No video has been rendered yet.</source>
            <translation>尚未渲染任何视频。</translation>
        </message>
        <message>
            <source>No web browser opened on this computer. Copy this address into a browser to sign in:</source>
            <translation>这台电脑上没有打开任何网页浏览器。请将此地址拷贝到浏览器中以登录:</translation>
        </message>
        <message>
            <source>No windows found.</source>
            <translation>未找到窗口。</translation>
        </message>
        <message>
            <source>No windows match “%1$@”.</source>
            <translation>没有与“%1$@”匹配的窗口。</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>None found</source>
            <translation>未找到</translation>
        </message>
        <message>
            <source>Not connected yet</source>
            <translation>尚未连接</translation>
        </message>
        <message>
            <source>Not enough Drovik credits to start post-production.</source>
            <translation>Drovik 点数不足，无法开始后期制作。</translation>
        </message>
        <message>
            <source>Not signed in</source>
            <translation>未登录</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Nothing matches</source>
            <translation>没有匹配项</translation>
        </message>
        <message>
            <source>Nothing on this scene yet. Add text, a shape, an image, a GIF or a video above.</source>
            <translation>此场景中还没有内容。请在上方添加文字、形状、图片、GIF 或视频。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>ON AIR</source>
            <translation>直播中</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>Oldest first</source>
            <translation>最早优先</translation>
        </message>
        <message>
            <source>On X11 every program may record the screen; there is no permission to give. If capture doesn't start, check that Quorvane runs on the desktop you present.</source>
            <translation>在 X11 上任何程序都可以录制屏幕；无需授予权限。如果采集没有开始，请确认 Quorvane 运行在你演示的桌面上。</translation>
        </message>
        <message>
            <source>On air</source>
            <translation>直播中</translation>
        </message>
        <message>
            <source>On instagram.com click Create → Live (needs a Professional account).</source>
            <translation>在 instagram.com 上点击“创建”→“直播”（需要专业账号）。</translation>
        </message>
        <message>
            <source>On once you choose Always Allow for a link. Turn it off to be asked again.</source>
            <translation>为某个链接选择“始终允许”后即开启。关闭后会再次询问。</translation>
        </message>
        <message>
            <source>On: stays on top of every scene, like a watermark. Off: belongs to this scene only.</source>
            <translation>开：像水印一样保持在所有场景最上层。关：仅属于此场景。</translation>
        </message>
        <message>
            <source>One stage. Any combination, at the same time.</source>
            <translation>一个舞台，任意组合，同时进行。</translation>
        </message>
        <message>
            <source>Only a soft shadow under the text</source>
            <translation>仅在文字下方添加柔和阴影</translation>
        </message>
        <message>
            <source>Only me</source>
            <translation>仅我自己</translation>
        </message>
        <message>
            <source>Only me keeps the timer out of recordings and streams. Me and the audience draws it on the stage</source>
            <translation>“仅我自己”不会将计时器录入录像和直播。“我和观众”会将其绘制在舞台上</translation>
        </message>
        <message>
            <source>Only on This Scene</source>
            <translation>仅在此场景</translation>
        </message>
        <message>
            <source>Only people with the link can watch</source>
            <translation>只有拥有链接的人才能观看</translation>
        </message>
        <message>
            <source>Only rtmp:// and rtmps:// server addresses can be streamed to.</source>
            <translation>只能推流到 rtmp:// 和 rtmps:// 服务器地址。</translation>
        </message>
        <message>
            <source>Only web addresses (http or https) can be opened.</source>
            <translation>只能打开网址（http 或 https）。</translation>
        </message>
        <message>
            <source>Only you can watch the stream</source>
            <translation>只有你能观看直播</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Open %1$@ in the editor</source>
            <translation>在编辑器中打开 %1$@</translation>
        </message>
        <message>
            <source>Open %1$@ in your browser to copy the stream URL and key</source>
            <translation>在浏览器中打开 %1$@ 以复制推流地址和密钥</translation>
        </message>
        <message>
            <source>Open Drovik</source>
            <translation>打开 Drovik</translation>
        </message>
        <message>
            <source>Open Drovik Settings</source>
            <translation>打开 Drovik 设置</translation>
        </message>
        <message>
            <source>Open Drovik to create an API key</source>
            <translation>打开 Drovik 创建 API 密钥</translation>
        </message>
        <message>
            <source>Open Instagram</source>
            <translation>打开 Instagram</translation>
        </message>
        <message>
            <source>Open LinkedIn Live</source>
            <translation>打开 LinkedIn Live</translation>
        </message>
        <message>
            <source>Open Live Producer</source>
            <translation>打开 Live Producer</translation>
        </message>
        <message>
            <source>Open Pelmora to create a token</source>
            <translation>打开 Pelmora 创建令牌</translation>
        </message>
        <message>
            <source>Open Project</source>
            <translation>打开项目</translation>
        </message>
        <message>
            <source>Open Project…</source>
            <translation>打开项目…</translation>
        </message>
        <message>
            <source>Open Recent</source>
            <translation>最近打开</translation>
        </message>
        <message>
            <source>Open Recordings Folder</source>
            <translation>打开录像文件夹</translation>
        </message>
        <message>
            <source>Open Reelyard in Browser</source>
            <translation>在浏览器中打开 Reelyard</translation>
        </message>
        <message>
            <source>Open Reelyard in browser</source>
            <translation>在浏览器中打开 Reelyard</translation>
        </message>
        <message>
            <source>Open Reelyard on the Drovik website</source>
            <translation>在 Drovik 网站上打开 Reelyard</translation>
        </message>
        <message>
            <source>Open Settings (Ctrl+,)</source>
            <translation>打开设置（Ctrl+,）</translation>
        </message>
        <message>
            <source>Open Social settings…</source>
            <translation>打开社交设置…</translation>
        </message>
        <message>
            <source>Open TikTok LIVE Producer</source>
            <translation>打开 TikTok LIVE Producer</translation>
        </message>
        <message>
            <source>Open Twitch dashboard</source>
            <translation>打开 Twitch 仪表板</translation>
        </message>
        <message>
            <source>Open YouTube Studio</source>
            <translation>打开 YouTube Studio</translation>
        </message>
        <message>
            <source>Open a Quorvane project for this Drovik project, load the script and go to the Studio</source>
            <translation>为此 Drovik 项目打开一个 Quorvane 项目，载入讲稿并前往工作室</translation>
        </message>
        <message>
            <source>Open iPhone Mirroring</source>
            <translation>打开 iPhone 镜像</translation>
        </message>
        <message>
            <source>Open in Browser</source>
            <translation>在浏览器中打开</translation>
        </message>
        <message>
            <source>Open in Default Player</source>
            <translation>在默认播放器中打开</translation>
        </message>
        <message>
            <source>Open in Drovik</source>
            <translation>在 Drovik 中打开</translation>
        </message>
        <message>
            <source>Open live page</source>
            <translation>打开直播页面</translation>
        </message>
        <message>
            <source>Open recordings folder</source>
            <translation>打开录像文件夹</translation>
        </message>
        <message>
            <source>Open the Drovik website</source>
            <translation>打开 Drovik 网站</translation>
        </message>
        <message>
            <source>Open the folder with crash and diagnostic logs</source>
            <translation>打开存放崩溃和诊断日志的文件夹</translation>
        </message>
        <message>
            <source>Open the recordings folder in the file manager</source>
            <translation>在文件管理器中打开录像文件夹</translation>
        </message>
        <message>
            <source>Open the video file in your web browser</source>
            <translation>在网页浏览器中打开视频文件</translation>
        </message>
        <message>
            <source>Open this project</source>
            <translation>打开此项目</translation>
        </message>
        <message>
            <source>Open this project on the Drovik website at %@</source>
            <translation>在 Drovik 网站（%@）上打开此项目</translation>
        </message>
        <message>
            <source>Open this project's local project, put its script in the teleprompter and go to the studio</source>
            <translation type="vanished">打开此项目的本地项目，将讲稿放入提词器并进入工作室</translation>
        </message>
        <message>
            <source>Open this take in the editor</source>
            <translation>在编辑器中打开此录像</translation>
        </message>
        <message>
            <source>Open this take in the editor to trim, zoom and caption it</source>
            <translation>在编辑器中打开此录像，进行修剪、缩放和添加字幕</translation>
        </message>
        <message>
            <source>Open your live stream in the browser</source>
            <translation>在浏览器中打开你的直播</translation>
        </message>
        <message>
            <source>Opening %1$@…</source>
            <translation>正在打开 %1$@…</translation>
        </message>
        <message>
            <source>Opens %@ in your browser</source>
            <translation>在浏览器中打开 %@</translation>
        </message>
        <message>
            <source>Opens Pelmora in your browser to sign in and allow Quorvane</source>
            <translation>在浏览器中打开 Pelmora 以登录并授权 Quorvane</translation>
        </message>
        <message>
            <source>Opens Pelmora's token settings in your browser</source>
            <translation>在浏览器中打开 Pelmora 的令牌设置</translation>
        </message>
        <message>
            <source>Opens the project</source>
            <translation>打开项目</translation>
        </message>
        <message>
            <source>Optional: clicks, keystrokes, Alt zoom, Esc while drawing</source>
            <translation>可选：点击、按键、Alt 缩放、绘制时按 Esc</translation>
        </message>
        <message>
            <source>Or trigger anything with links like quorvane://record, /scene/2, /draw.</source>
            <translation>也可以用 quorvane://record、/scene/2、/draw 之类的链接触发任何操作。</translation>
        </message>
        <message>
            <source>Order of the takes</source>
            <translation>录像的排列顺序</translation>
        </message>
        <message>
            <source>Original</source>
            <translation>原始</translation>
        </message>
        <message>
            <source>Outline</source>
            <translation>描边</translation>
        </message>
        <message>
            <source>Outline around the screen; 0 = none</source>
            <translation>屏幕四周的边框；0 = 无</translation>
        </message>
        <message>
            <source>Outline color</source>
            <translation>描边颜色</translation>
        </message>
        <message>
            <source>Outline width</source>
            <translation>描边宽度</translation>
        </message>
        <message>
            <source>Output resolution. 4K takes longer and makes bigger files</source>
            <translation>输出分辨率。4K 耗时更长，文件更大</translation>
        </message>
        <message>
            <source>Outputs</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>Overlay text</source>
            <translation>叠加文字</translation>
        </message>
        <message>
            <source>Overlays</source>
            <translation>叠加层</translation>
        </message>
        <message>
            <source>PAUSED</source>
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Padding</source>
            <translation>边距</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Paste a stream key from YouTube Studio instead of signing in</source>
            <translation>粘贴 YouTube Studio 中的推流密钥，无需登录</translation>
        </message>
        <message>
            <source>Paste a token you created in Pelmora → Settings → MCP</source>
            <translation>粘贴你在 Pelmora → 设置 → MCP 中创建的令牌</translation>
        </message>
        <message>
            <source>Paste from %1$@</source>
            <translation>从 %1$@ 粘贴</translation>
        </message>
        <message>
            <source>Paste from the clipboard. URLs go to Stream URL, anything else to the key</source>
            <translation>从剪贴板粘贴。URL 填入推流地址，其他内容填入密钥</translation>
        </message>
        <message>
            <source>Paste the API key from Drovik → Account → API Keys</source>
            <translation>粘贴 Drovik → 账号 → API 密钥 中的 API 密钥</translation>
        </message>
        <message>
            <source>Paste the server URL and stream key from your platform or media server.</source>
            <translation>粘贴你的平台或媒体服务器提供的服务器 URL 和推流密钥。</translation>
        </message>
        <message>
            <source>Paste the token from Pelmora → Settings → MCP</source>
            <translation>粘贴 Pelmora → 设置 → MCP 中的令牌</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>暂停</translation>
        </message>
        <message>
            <source>Pause Recording</source>
            <translation>暂停录制</translation>
        </message>
        <message>
            <source>Pause playback (Space)</source>
            <translation>暂停播放（空格键）</translation>
        </message>
        <message>
            <source>Pause recording without ending the take (Ctrl+Shift+P)</source>
            <translation>暂停录制但不结束录像（Ctrl+Shift+P）</translation>
        </message>
        <message>
            <source>Pause the script (Ctrl+Shift+T)</source>
            <translation>暂停讲稿（Ctrl+Shift+T）</translation>
        </message>
        <message>
            <source>Pause the timer</source>
            <translation>暂停计时</translation>
        </message>
        <message>
            <source>Paused</source>
            <translation>已暂停</translation>
        </message>
        <message>
            <source>Pelmora</source>
            <translation>Pelmora</translation>
        </message>
        <message>
            <source>Pelmora token (</source>
            <translation>Pelmora 令牌（</translation>
        </message>
        <message>
            <source>Pen</source>
            <translation>画笔</translation>
        </message>
        <message>
            <source>Pen fades</source>
            <translation>画笔消失时间</translation>
        </message>
        <message>
            <source>Performance Overlay</source>
            <translation>性能叠加层</translation>
        </message>
        <message>
            <source>Performance overlay</source>
            <translation>性能叠加层</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>权限</translation>
        </message>
        <message>
            <source>Phone frame</source>
            <translation>手机边框</translation>
        </message>
        <message>
            <source>Pick a logo or image (PNG, SVG…) that stays on top of every scene for the whole recording or stream.</source>
            <translation>选择一个徽标或图片（PNG、SVG…），在整个录制或直播过程中保持在所有场景最上层。</translation>
        </message>
        <message>
            <source>Pick a logo that stays on top of every scene. Edit it in the Overlays tab.</source>
            <translation>选择一个保持在所有场景最上层的徽标。可在“叠加层”标签页中编辑。</translation>
        </message>
        <message>
            <source>Pick a platform</source>
            <translation>选择平台</translation>
        </message>
        <message>
            <source>Pick a platform and set your stream quality</source>
            <translation>选择平台并设置直播画质</translation>
        </message>
        <message>
            <source>Pick a project first</source>
            <translation type="vanished">请先选择项目</translation>
        </message>
        <message>
            <source>Pick a take or an export first</source>
            <translation type="vanished">请先选择录像或导出文件</translation>
        </message>
        <message>
            <source>Pick a take to edit</source>
            <translation>选择要编辑的录像</translation>
        </message>
        <message>
            <source>Pick from camera</source>
            <translation>从摄像头取色</translation>
        </message>
        <message>
            <source>Pick it once. Whatever is on your stage — screen, camera, zooms, scene switches — is what the call sees, with no screen-share step.</source>
            <translation>只需选择一次。舞台上的一切——屏幕、摄像头、缩放、场景切换——都会原样呈现在通话中，无需共享屏幕。</translation>
        </message>
        <message>
            <source>Picture shape</source>
            <translation>画面形状</translation>
        </message>
        <message>
            <source>Place it on the take again, at the playhead</source>
            <translation>再次放到录像的播放头处</translation>
        </message>
        <message>
            <source>Place, change or delete this result</source>
            <translation>放置、修改或删除此结果</translation>
        </message>
        <message>
            <source>Plain #%06X</source>
            <translation>纯色 #%06X</translation>
        </message>
        <message>
            <source>Plain color</source>
            <translation>纯色</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Play (Space)</source>
            <translation>播放（空格键）</translation>
        </message>
        <message>
            <source>Play / pause  Ctrl+Shift+T</source>
            <translation>播放 / 暂停  Ctrl+Shift+T</translation>
        </message>
        <message>
            <source>Play a video file (MOV, MP4…) inside this scene. It plays while the scene is on stage.</source>
            <translation>在此场景中播放视频文件（MOV、MP4…）。场景在舞台上时播放。</translation>
        </message>
        <message>
            <source>Play from start</source>
            <translation>从头播放</translation>
        </message>
        <message>
            <source>Play into call</source>
            <translation>播放到通话</translation>
        </message>
        <message>
            <source>Play or pause (Space)</source>
            <translation>播放或暂停（空格键）</translation>
        </message>
        <message>
            <source>Play the GIF over and over; off stops on the last frame</source>
            <translation>循环播放 GIF；关闭后停在最后一帧</translation>
        </message>
        <message>
            <source>Play the edited take (Space)</source>
            <translation>播放编辑后的录像（空格键）</translation>
        </message>
        <message>
            <source>Play this take through the virtual camera, as if you were live</source>
            <translation>通过虚拟摄像头播放此录像，就像正在直播一样</translation>
        </message>
        <message>
            <source>Playing %1$@ into the call</source>
            <translation>正在向通话播放 %1$@</translation>
        </message>
        <message>
            <source>Playing the edit needs the editor's player, which this build doesn't have yet; move the playhead to see a frame</source>
            <translation>播放剪辑需要编辑器的播放器，而此版本尚未提供；移动播放头即可查看画面</translation>
        </message>
        <message>
            <source>Plays the original take through the virtual camera</source>
            <translation>通过虚拟摄像头播放原始录像</translation>
        </message>
        <message>
            <source>Plugin</source>
            <translation>插件</translation>
        </message>
        <message>
            <source>Pointer</source>
            <translation>指针</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>Post at</source>
            <translation>发布时间</translation>
        </message>
        <message>
            <source>Post now</source>
            <translation>立即发布</translation>
        </message>
        <message>
            <source>Post now…</source>
            <translation>立即发布…</translation>
        </message>
        <message>
            <source>Post to %1$@ on %2$@</source>
            <translation>发布到 %2$@ 上的 %1$@</translation>
        </message>
        <message numerus="yes">
            <source>Post to %lld accounts now?</source>
            <translation>
                <numerusform>立即发布到 %lld 个账号？</numerusform>
            </translation>
        </message>
        <message>
            <source>Post to Social…</source>
            <translation>发布到社交平台…</translation>
        </message>
        <message>
            <source>Post to social</source>
            <translation>发布到社交平台</translation>
        </message>
        <message>
            <source>Posting</source>
            <translation>发布</translation>
        </message>
        <message>
            <source>Post…</source>
            <translation>发布…</translation>
        </message>
        <message>
            <source>Presenter</source>
            <translation>演讲者</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Preset name</source>
            <translation>预设名称</translation>
        </message>
        <message>
            <source>Presets</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>Presets &amp; Diagnostics</source>
            <translation>预设与诊断</translation>
        </message>
        <message>
            <source>Presets (*.qvPreset);;All files (*)</source>
            <translation>预设 (*.qvPreset);;所有文件 (*)</translation>
        </message>
        <message>
            <source>Presets: save all your scenes and settings, or load a saved set</source>
            <translation>预设：保存所有场景和设置，或加载已保存的一组</translation>
        </message>
        <message>
            <source>Previews are stills taken when you open this list.</source>
            <translation>预览是你打开此列表时拍摄的静态画面。</translation>
        </message>
        <message>
            <source>Previous</source>
            <translation>上一个</translation>
        </message>
        <message>
            <source>Previous scene (Left Arrow)</source>
            <translation>上一个场景（左方向键）</translation>
        </message>
        <message>
            <source>Private</source>
            <translation>私享</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>节目</translation>
        </message>
        <message>
            <source>Program preview</source>
            <translation>节目预览</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>项目</translation>
        </message>
        <message>
            <source>Project name</source>
            <translation>项目名称</translation>
        </message>
        <message>
            <source>Project “</source>
            <translation type="vanished">项目“</translation>
        </message>
        <message>
            <source>Project “%1$@”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation>项目“%1$@”：包含其场景、设置和录像。更改会自动保存。</translation>
        </message>
        <message>
            <source>Project: %1</source>
            <translation>项目：%1</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>项目</translation>
        </message>
        <message>
            <source>Prompter</source>
            <translation>提词器</translation>
        </message>
        <message>
            <source>Public</source>
            <translation>公开</translation>
        </message>
        <message>
            <source>Publish at a date and time you pick</source>
            <translation>在你选择的日期和时间发布</translation>
        </message>
        <message>
            <source>Publish right away on the chosen accounts</source>
            <translation>立即发布到所选账号</translation>
        </message>
        <message>
            <source>Pulse</source>
            <translation>脉冲</translation>
        </message>
        <message>
            <source>Put it in each account's next free posting slot set up in Drovik</source>
            <translation>放入 Drovik 中为各账号设置的下一个空闲发布时段</translation>
        </message>
        <message>
            <source>Put it in the middle of the frame</source>
            <translation>放在画面中央</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them</source>
            <translation>将摄像头和屏幕放回布局的默认位置</translation>
        </message>
        <message>
            <source>Put the camera and screen back where the layout places them in this scene</source>
            <translation>将此场景中的摄像头和屏幕放回布局的默认位置</translation>
        </message>
        <message>
            <source>Put the narration of every scene into the teleprompter</source>
            <translation>将每个场景的旁白放入提词器</translation>
        </message>
        <message>
            <source>Put the text on a box</source>
            <translation>将文字放在框上</translation>
        </message>
        <message>
            <source>Put the timer on a dark rounded background so it stays readable</source>
            <translation>将计时器放在深色圆角背景上，保持清晰可读</translation>
        </message>
        <message>
            <source>Put this project's script in the teleprompter</source>
            <translation type="vanished">将此项目的讲稿放入提词器</translation>
        </message>
        <message>
            <source>Put yourself on the stage, with clean audio.</source>
            <translation>让你出现在舞台上，声音清晰。</translation>
        </message>
        <message>
            <source>Quality</source>
            <translation>画质</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>排队中</translation>
        </message>
        <message>
            <source>Quick, punchy zoom movement</source>
            <translation>快速、干脆的缩放动作</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Quit Quorvane</source>
            <translation>退出 Quorvane</translation>
        </message>
        <message>
            <source>Quit Quorvane. Setup picks up where it left off next time (Ctrl+Q)</source>
            <translation>退出 Quorvane。下次会从中断处继续设置（Ctrl+Q）</translation>
        </message>
        <message>
            <source>Quit Quorvane?</source>
            <translation>退出 Quorvane？</translation>
        </message>
        <message>
            <source>Quit and reopen Quorvane in the new language</source>
            <translation>退出并以新语言重新打开 Quorvane</translation>
        </message>
        <message>
            <source>Quit and reopen the Stream Deck app. You'll find Quorvane actions in its list.</source>
            <translation>退出并重新打开 Stream Deck 应用。你会在其列表中找到 Quorvane 操作。</translation>
        </message>
        <message>
            <source>Quorvane %1$@ is available</source>
            <translation>Quorvane %1$@ 已推出</translation>
        </message>
        <message>
            <source>Quorvane Camera</source>
            <translation>Quorvane Camera</translation>
        </message>
        <message>
            <source>Quorvane couldn't be started again. Quit it and open it yourself.</source>
            <translation>无法重新启动 Quorvane。请退出后手动打开。</translation>
        </message>
        <message>
            <source>Quorvane creates the broadcast and it goes live as soon as video arrives. It ends when you stop.</source>
            <translation>Quorvane 会创建直播，视频一到达就立即开播。你停止时直播结束。</translation>
        </message>
        <message>
            <source>Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@.</source>
            <translation>Quorvane 上次运行时意外退出。崩溃记录已保存在 %@。</translation>
        </message>
        <message>
            <source>Quorvane follows your system's language unless you pick one here. The change applies when the app reopens.</source>
            <translation>除非你在此处选择语言，否则 Quorvane 会跟随系统语言。更改在应用重新打开后生效。</translation>
        </message>
        <message>
            <source>Quorvane is up to date</source>
            <translation>Quorvane 已是最新版本</translation>
        </message>
        <message>
            <source>Quorvane only uses these while it's open. Nothing leaves this computer unless you stream.</source>
            <translation>Quorvane 仅在运行时使用这些权限。除非你进行直播，否则任何内容都不会离开这台电脑。</translation>
        </message>
        <message>
            <source>Quorvane reads the screen through X11. Log out and pick an X11 (Xorg) session on the login screen.</source>
            <translation>Quorvane 通过 X11 读取屏幕。请注销，并在登录界面选择 X11（Xorg）会话。</translation>
        </message>
        <message>
            <source>Quorvane started with its default settings: %@ is not a settings file. It was left as it is, and changes made now won't be kept.</source>
            <translation>Quorvane 已使用默认设置启动：%@ 不是设置文件。该文件保持原样，现在所做的更改不会被保存。</translation>
        </message>
        <message>
            <source>Quorvane stopped while recording %@. The take was recovered as far as it was written and is listed with the project's takes.</source>
            <translation>Quorvane 在录制 %@ 时停止了。录像已恢复到写入的位置，并列在项目的录像中。</translation>
        </message>
        <message>
            <source>Quorvane uses Drovik to post to the social accounts you've connected there (YouTube, Instagram, TikTok, LinkedIn, X and more). Create an API key in Drovik under Account → API Keys. The key is kept in your Keychain.</source>
            <translation>Quorvane 通过 Drovik 发布到你在那里连接的社交账号（YouTube、Instagram、TikTok、LinkedIn、X 等）。请在 Drovik 的“账号 → API 密钥”中创建 API 密钥。密钥保存在你的密钥环中。</translation>
        </message>
        <message>
            <source>Quorvane uses the AI models of your Pelmora account to make images, video clips, voice-overs and sounds for your takes. Generations use your Pelmora credits. Signing in creates a token for Quorvane that you can see and revoke in Pelmora → Settings → MCP; it's kept in your keyring.</source>
            <translation>Quorvane 使用你 Pelmora 账号中的 AI 模型为你的录像生成图片、视频片段、旁白和声音。生成会消耗你的 Pelmora 点数。登录会为 Quorvane 创建一个令牌，你可以在 Pelmora → 设置 → MCP 中查看和撤销；令牌保存在你的密钥环中。</translation>
        </message>
        <message>
            <source>REC</source>
            <translation>录制</translation>
        </message>
        <message>
            <source>Radial</source>
            <translation>径向</translation>
        </message>
        <message>
            <source>Raise it if parts of the room (a chair's headrest, a lamp) stay in the picture with you</source>
            <translation>如果房间的某些部分（椅子头枕、台灯）和你一起留在画面中，请调高</translation>
        </message>
        <message>
            <source>Ratios between 1:4 and 4:1. The short side keeps your 1080p or 4K setting.</source>
            <translation>比例范围为 1:4 到 4:1。短边保持你的 1080p 或 4K 设置。</translation>
        </message>
        <message>
            <source>Read the backdrop color from the top corners of the camera picture</source>
            <translation>从摄像头画面的上方两角读取背景颜色</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>就绪</translation>
        </message>
        <message>
            <source>Recommended</source>
            <translation>推荐</translation>
        </message>
        <message>
            <source>Recommended follows each platform's published limits.</source>
            <translation>“推荐”遵循各平台公布的上限。</translation>
        </message>
        <message>
            <source>Reconnect this account in Drovik to post to it</source>
            <translation>请在 Drovik 中重新连接此账号以向其发布</translation>
        </message>
        <message>
            <source>Record</source>
            <translation>录制</translation>
        </message>
        <message>
            <source>Record / stop</source>
            <translation>录制 / 停止</translation>
        </message>
        <message>
            <source>Record a take in Studio first.</source>
            <translation>请先在工作室中录制一段录像。</translation>
        </message>
        <message>
            <source>Record for This Project</source>
            <translation>为此项目录制</translation>
        </message>
        <message>
            <source>Record for this project to link a Quorvane project. Its takes and exports will appear here.</source>
            <translation>为此项目录制即可关联一个 Quorvane 项目。其录像和导出内容将显示在这里。</translation>
        </message>
        <message>
            <source>Record for this project to see its takes here.</source>
            <translation type="vanished">为此项目录制后，其录像会显示在这里。</translation>
        </message>
        <message>
            <source>Record in 1080p: great quality, smaller files</source>
            <translation>以 1080p 录制：画质出色，文件较小</translation>
        </message>
        <message>
            <source>Record in 4K: sharpest, but bigger files and more work for your computer</source>
            <translation>以 4K 录制：最清晰，但文件更大，电脑负担也更大</translation>
        </message>
        <message>
            <source>Record system audio</source>
            <translation>录制系统音频</translation>
        </message>
        <message>
            <source>Recording</source>
            <translation>录制</translation>
        </message>
        <message>
            <source>Recording works now. The virtual camera needs step 3.</source>
            <translation>录制功能现已可用。虚拟摄像头需要完成第 3 步。</translation>
        </message>
        <message>
            <source>Recordings are saved to %1.</source>
            <translation>录像保存在 %1。</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Redo the last undone edit (Ctrl+Shift+Z)</source>
            <translation>重做上一次撤销的编辑（Ctrl+Shift+Z）</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Refresh accounts</source>
            <translation>刷新账号</translation>
        </message>
        <message>
            <source>Refresh sources</source>
            <translation>刷新来源</translation>
        </message>
        <message>
            <source>Regenerate captions</source>
            <translation>重新生成字幕</translation>
        </message>
        <message>
            <source>Regenerate captions to time the animation to each word; until then words are paced evenly.</source>
            <translation>重新生成字幕可让动画与每个词对齐；在此之前词语按均匀节奏显示。</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Reload your Reelyard projects from Drovik (Ctrl+R)</source>
            <translation>从 Drovik 重新加载你的 Reelyard 项目（Ctrl+R）</translation>
        </message>
        <message>
            <source>Remote</source>
            <translation>遥控器</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Remove Camera</source>
            <translation>移除摄像头</translation>
        </message>
        <message>
            <source>Remove Overlay</source>
            <translation>移除叠加层</translation>
        </message>
        <message>
            <source>Remove all margins</source>
            <translation>移除所有留白</translation>
        </message>
        <message>
            <source>Remove filler words</source>
            <translation>移除语气词</translation>
        </message>
        <message>
            <source>Remove silences</source>
            <translation>移除静音</translation>
        </message>
        <message>
            <source>Remove silences and filler words, and balance the audio</source>
            <translation>移除静音和语气词，并平衡音频</translation>
        </message>
        <message>
            <source>Remove sound</source>
            <translation>移除声音</translation>
        </message>
        <message>
            <source>Remove the virtual camera?</source>
            <translation>要移除虚拟摄像头吗？</translation>
        </message>
        <message>
            <source>Remove this caption line (Backspace)</source>
            <translation>删除此字幕行（Backspace）</translation>
        </message>
        <message>
            <source>Remove this cut so the part plays again</source>
            <translation>移除此剪切，让该部分重新播放</translation>
        </message>
        <message>
            <source>Remove this overlay</source>
            <translation>移除此叠加层</translation>
        </message>
        <message>
            <source>Remove this replacement</source>
            <translation>移除此替换</translation>
        </message>
        <message>
            <source>Remove this term</source>
            <translation>移除此词语</translation>
        </message>
        <message>
            <source>Remove this zoom block (Backspace)</source>
            <translation>移除此缩放块（Backspace）</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Rename Project</source>
            <translation>重命名项目</translation>
        </message>
        <message>
            <source>Rename Scene</source>
            <translation>重命名场景</translation>
        </message>
        <message>
            <source>Rename preset</source>
            <translation>重命名预设</translation>
        </message>
        <message>
            <source>Rename scene</source>
            <translation>重命名场景</translation>
        </message>
        <message>
            <source>Rename take</source>
            <translation>重命名录像</translation>
        </message>
        <message>
            <source>Rename the project and its folder of takes</source>
            <translation>重命名项目及其录像文件夹</translation>
        </message>
        <message>
            <source>Rename, update, show or delete this preset</source>
            <translation>重命名、更新、显示或删除此预设</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>重命名…</translation>
        </message>
        <message>
            <source>Render the MP4 into the project's Exports folder (Return)</source>
            <translation>将 MP4 渲染到项目的 Exports 文件夹（Enter）</translation>
        </message>
        <message>
            <source>Rendering needs the editor's exporter, which this build doesn't have yet</source>
            <translation>渲染需要编辑器的导出器，而此版本尚未提供</translation>
        </message>
        <message>
            <source>Reopen Now</source>
            <translation>立即重新打开</translation>
        </message>
        <message>
            <source>Reopen Quorvane to switch the language.</source>
            <translation>重新打开 Quorvane 以切换语言。</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Replace the teleprompter script?</source>
            <translation>要替换提词器讲稿吗？</translation>
        </message>
        <message>
            <source>Replace the teleprompter text?</source>
            <translation type="vanished">替换提词器文本？</translation>
        </message>
        <message>
            <source>Replace your scenes and look with this preset (your current setup is autosaved first)</source>
            <translation>用此预设替换你的场景和外观（当前设置会先自动保存）</translation>
        </message>
        <message>
            <source>Replacements</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>替换…</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>Reset Camera &amp; Screen Positions</source>
            <translation>重置摄像头和屏幕位置</translation>
        </message>
        <message>
            <source>Reset positions</source>
            <translation>重置位置</translation>
        </message>
        <message>
            <source>Resize Overlay</source>
            <translation>调整叠加层大小</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <source>Resolution, frame rate, audio and where takes are saved</source>
            <translation>分辨率、帧率、音频和录像的保存位置</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重新开始</translation>
        </message>
        <message>
            <source>Restart the video from the beginning</source>
            <translation>从头重新播放视频</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>Restore this part</source>
            <translation>恢复此部分</translation>
        </message>
        <message>
            <source>Resume</source>
            <translation>继续</translation>
        </message>
        <message>
            <source>Resume Recording</source>
            <translation>继续录制</translation>
        </message>
        <message>
            <source>Retake the previews and look for new displays, windows and devices</source>
            <translation>重新拍摄预览，并查找新的显示器、窗口和设备</translation>
        </message>
        <message>
            <source>Reveal the saved take in the file manager</source>
            <translation>在文件管理器中显示已保存的录像</translation>
        </message>
        <message>
            <source>Reveal the video file in the file manager</source>
            <translation>在文件管理器中显示视频文件</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Right click</source>
            <translation>右键点击</translation>
        </message>
        <message>
            <source>Ring</source>
            <translation>圆环</translation>
        </message>
        <message>
            <source>Ripple</source>
            <translation>涟漪</translation>
        </message>
        <message>
            <source>Rotation</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>Rounded</source>
            <translation>圆角</translation>
        </message>
        <message>
            <source>Roundness of the box corners</source>
            <translation>框的圆角程度</translation>
        </message>
        <message>
            <source>Roundness of the camera panel's corners</source>
            <translation>摄像头面板的圆角程度</translation>
        </message>
        <message>
            <source>Roundness of the camera's corners</source>
            <translation>摄像头的圆角程度</translation>
        </message>
        <message>
            <source>Roundness of the corners</source>
            <translation>圆角程度</translation>
        </message>
        <message>
            <source>Rumble filter, presence lift, noise gate and gentle compression.</source>
            <translation>低频滤波、临场感提升、噪声门和轻度压缩。</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>运行中</translation>
        </message>
        <message>
            <source>S splits · Z adds a zoom · Backspace deletes · Space plays</source>
            <translation>S 拆分 · Z 添加缩放 · Backspace 删除 · 空格键播放</translation>
        </message>
        <message>
            <source>STREAMING</source>
            <translation>直播中</translation>
        </message>
        <message>
            <source>Safe center (4:3)</source>
            <translation>安全中心区（4:3）</translation>
        </message>
        <message>
            <source>Same as this computer</source>
            <translation>与这台电脑相同</translation>
        </message>
        <message>
            <source>Same microphone, mute and computer sound in all scenes (each keeps its own screen and camera)</source>
            <translation>所有场景使用相同的麦克风、静音和电脑声音（各场景保留自己的屏幕和摄像头）</translation>
        </message>
        <message>
            <source>Same on all edges</source>
            <translation>所有边相同</translation>
        </message>
        <message>
            <source>Sans</source>
            <translation>无衬线</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>饱和度</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save Project</source>
            <translation>保存项目</translation>
        </message>
        <message>
            <source>Save Project As</source>
            <translation>项目另存为</translation>
        </message>
        <message>
            <source>Save Project As…</source>
            <translation>项目另存为…</translation>
        </message>
        <message>
            <source>Save Scenes as Preset…</source>
            <translation>将场景保存为预设…</translation>
        </message>
        <message>
            <source>Save all scenes and the look to a .qvPreset file you can share or back up</source>
            <translation>将所有场景和外观保存为 .qvPreset 文件，便于分享或备份</translation>
        </message>
        <message>
            <source>Save all your scenes and settings as a preset with this name</source>
            <translation>将所有场景和设置保存为以此命名的预设</translation>
        </message>
        <message>
            <source>Save and Use</source>
            <translation>保存并使用</translation>
        </message>
        <message>
            <source>Save as draft</source>
            <translation>存为草稿</translation>
        </message>
        <message>
            <source>Save current</source>
            <translation>保存当前设置</translation>
        </message>
        <message>
            <source>Save draft</source>
            <translation>保存草稿</translation>
        </message>
        <message>
            <source>Save preset</source>
            <translation>保存预设</translation>
        </message>
        <message>
            <source>Save the current project and open “%1”</source>
            <translation>保存当前项目并打开“%1”</translation>
        </message>
        <message>
            <source>Save these scenes and settings as a new project and switch to it</source>
            <translation>将这些场景和设置保存为新项目并切换到该项目</translation>
        </message>
        <message>
            <source>Save, load and share presets of your scenes; brand color and diagnostics</source>
            <translation>保存、载入和分享场景预设；品牌颜色和诊断</translation>
        </message>
        <message>
            <source>Saved %@ · %@</source>
            <translation>已保存 %@ · %@</translation>
        </message>
        <message>
            <source>Saved as a draft in Drovik.</source>
            <translation>已在 Drovik 中保存为草稿。</translation>
        </message>
        <message>
            <source>Saved in your keyring, so next time it's one click.</source>
            <translation>已保存在你的密钥环中，下次只需一键。</translation>
        </message>
        <message>
            <source>Saved presets</source>
            <translation>已保存的预设</translation>
        </message>
        <message>
            <source>Saved to</source>
            <translation>保存到</translation>
        </message>
        <message>
            <source>Saves every scene with its layout, overlays, screen and camera, plus the look settings.</source>
            <translation>保存每个场景及其布局、叠加层、屏幕和摄像头，以及外观设置。</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>正在保存</translation>
        </message>
        <message>
            <source>Saving take…</source>
            <translation>正在保存录像…</translation>
        </message>
        <message>
            <source>Saving the last take…</source>
            <translation>正在保存上一段录像…</translation>
        </message>
        <message>
            <source>Saving the take…</source>
            <translation>正在保存录像…</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>场景</translation>
        </message>
        <message>
            <source>Scene %1$@: %2$@</source>
            <translation>场景 %1$@：%2$@</translation>
        </message>
        <message>
            <source>Scene %lld</source>
            <translation>场景 %lld</translation>
        </message>
        <message>
            <source>Scene keys</source>
            <translation>场景按键</translation>
        </message>
        <message>
            <source>Scene layout</source>
            <translation>场景布局</translation>
        </message>
        <message>
            <source>Scene switches and layout changes animate over this time.</source>
            <translation>场景切换和布局变化的动画持续这么长时间。</translation>
        </message>
        <message>
            <source>Scene switches, moves, zooms and clicks are saved with each take</source>
            <translation>场景切换、移动、缩放和点击会随每段录像保存</translation>
        </message>
        <message>
            <source>Scene switches, zooms and clicks from the live take become editable blocks.</source>
            <translation>直播录像中的场景切换、缩放和点击会变成可编辑的块。</translation>
        </message>
        <message>
            <source>Scenes</source>
            <translation>场景</translation>
        </message>
        <message>
            <source>Scenes 1–9</source>
            <translation>场景 1–9</translation>
        </message>
        <message>
            <source>Scenes: </source>
            <translation>场景： </translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>定时发布</translation>
        </message>
        <message>
            <source>Schedule for %1$@?</source>
            <translation>定时在 %1$@ 发布？</translation>
        </message>
        <message>
            <source>Schedule in each account's next free slot?</source>
            <translation>在每个账号的下一个空闲时段定时发布？</translation>
        </message>
        <message>
            <source>Scheduled for %1$@.</source>
            <translation>已定时在 %1$@ 发布。</translation>
        </message>
        <message>
            <source>Scheduled in the next free slot.</source>
            <translation>已定时在下一个空闲时段发布。</translation>
        </message>
        <message>
            <source>Schedule…</source>
            <translation>定时…</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>屏幕</translation>
        </message>
        <message>
            <source>Screen + camera</source>
            <translation>屏幕 + 摄像头</translation>
        </message>
        <message>
            <source>Screen Recording</source>
            <translation>屏幕录制</translation>
        </message>
        <message>
            <source>Screen capture needs an X11 session. Wayland sessions aren't supported yet: log in with an X11 session, then try again.</source>
            <translation>屏幕采集需要 X11 会话。暂不支持 Wayland 会话：请以 X11 会话登录，然后重试。</translation>
        </message>
        <message>
            <source>Screen capture stopped: </source>
            <translation>屏幕采集已停止： </translation>
        </message>
        <message>
            <source>Screen height</source>
            <translation>屏幕高度</translation>
        </message>
        <message>
            <source>Screen moved</source>
            <translation>已移动屏幕</translation>
        </message>
        <message>
            <source>Screen only</source>
            <translation>仅屏幕</translation>
        </message>
        <message>
            <source>Screen recording</source>
            <translation>屏幕录制</translation>
        </message>
        <message>
            <source>Screen width</source>
            <translation>屏幕宽度</translation>
        </message>
        <message>
            <source>Scroll</source>
            <translation>滚动</translation>
        </message>
        <message>
            <source>Search projects</source>
            <translation>搜索项目</translation>
        </message>
        <message>
            <source>Search takes and what was said</source>
            <translation>搜索录像和说过的话</translation>
        </message>
        <message>
            <source>Search windows</source>
            <translation>搜索窗口</translation>
        </message>
        <message>
            <source>Second line</source>
            <translation>第二行</translation>
        </message>
        <message>
            <source>Secret key from %1$@. Stored in your keyring. Never share it</source>
            <translation>来自 %1$@ 的密钥。保存在你的密钥环中。切勿分享</translation>
        </message>
        <message>
            <source>See if a newer Quorvane is available</source>
            <translation>查看是否有更新版本的 Quorvane</translation>
        </message>
        <message>
            <source>See the post in Drovik</source>
            <translation>在 Drovik 中查看帖子</translation>
        </message>
        <message>
            <source>Select area…</source>
            <translation>选择区域…</translation>
        </message>
        <message>
            <source>Select the entire display</source>
            <translation>选择整个显示器</translation>
        </message>
        <message>
            <source>Selected: %1$@</source>
            <translation>已选择：%1$@</translation>
        </message>
        <message>
            <source>Selection</source>
            <translation>所选内容</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>半粗</translation>
        </message>
        <message>
            <source>Send Backward</source>
            <translation>下移一层</translation>
        </message>
        <message>
            <source>Send Script to Teleprompter</source>
            <translation>将讲稿发送到提词器</translation>
        </message>
        <message>
            <source>Send a whole display</source>
            <translation>发送整个显示器</translation>
        </message>
        <message>
            <source>Send all of %1$@</source>
            <translation>发送整个 %1$@</translation>
        </message>
        <message>
            <source>Send an iPhone or iPad screen</source>
            <translation>发送 iPhone 或 iPad 屏幕</translation>
        </message>
        <message>
            <source>Send one app window, wherever it moves</source>
            <translation>发送单个应用窗口，无论它移到哪里</translation>
        </message>
        <message>
            <source>Send only a part of a display that you draw</source>
            <translation>仅发送你在显示器上画出的部分</translation>
        </message>
        <message>
            <source>Send only this area (Return)</source>
            <translation>仅发送此区域（Enter）</translation>
        </message>
        <message>
            <source>Send only this window: %1$@</source>
            <translation>仅发送此窗口：%1$@</translation>
        </message>
        <message>
            <source>Send the stage to Zoom, Meet, Teams and other call apps as a webcam (Ctrl+Shift+V). Right-click for framing</source>
            <translation>将舞台作为网络摄像头发送到 Zoom、Meet、Teams 等通话应用（Ctrl+Shift+V）。右键点击设置构图</translation>
        </message>
        <message>
            <source>Send the stage to call apps as a webcam (Ctrl+Shift+V)</source>
            <translation>将舞台作为网络摄像头发送到通话应用（Ctrl+Shift+V）</translation>
        </message>
        <message>
            <source>Send this same screen in all scenes (each keeps its own camera)</source>
            <translation>在所有场景中发送同一屏幕（各场景保留自己的摄像头）</translation>
        </message>
        <message>
            <source>Send to</source>
            <translation type="vanished">发送到</translation>
        </message>
        <message>
            <source>Send to Drovik</source>
            <translation>发送到 Drovik</translation>
        </message>
        <message>
            <source>Send to Drovik…</source>
            <translation>发送到 Drovik…</translation>
        </message>
        <message>
            <source>Sending to Pelmora…</source>
            <translation>正在发送到 Pelmora…</translation>
        </message>
        <message>
            <source>Sending…</source>
            <translation type="vanished">正在发送…</translation>
        </message>
        <message numerus="yes">
            <source>Sent to %lld accounts.</source>
            <translation>
                <numerusform>已发送到 %lld 个账号。</numerusform>
            </translation>
        </message>
        <message>
            <source>Sent to Drovik.</source>
            <translation type="vanished">已发送到 Drovik。</translation>
        </message>
        <message>
            <source>Separate with commas or spaces; # is optional</source>
            <translation>用逗号或空格分隔；# 可省略</translation>
        </message>
        <message>
            <source>Serif</source>
            <translation>衬线</translation>
        </message>
        <message>
            <source>Server address from %1$@, usually starting with rtmp:// or rtmps://</source>
            <translation>来自 %1$@ 的服务器地址，通常以 rtmp:// 或 rtmps:// 开头</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Set up a platform and go live (Ctrl+Shift+L)</source>
            <translation>设置平台并开始直播（Ctrl+Shift+L）</translation>
        </message>
        <message>
            <source>Set up once. Record and present from the same stage.</source>
            <translation>只需设置一次。在同一个舞台上录制和演示。</translation>
        </message>
        <message>
            <source>Set up scenes, record and go live</source>
            <translation>设置场景、录制和直播</translation>
        </message>
        <message>
            <source>Set up · %1$@ of 3 done</source>
            <translation>设置 · 已完成 %1$@/3</translation>
        </message>
        <message>
            <source>Set up…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Settings aren't available yet.</source>
            <translation type="vanished">设置暂不可用。</translation>
        </message>
        <message>
            <source>Settings → AI (Pelmora), where you can also paste a token</source>
            <translation>设置 → AI（Pelmora），也可在那里粘贴令牌</translation>
        </message>
        <message>
            <source>Settings…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>阴影</translation>
        </message>
        <message>
            <source>Shape</source>
            <translation>形状</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>Shift the camera framing left or right</source>
            <translation>左右移动摄像头构图</translation>
        </message>
        <message>
            <source>Shift the camera framing up or down</source>
            <translation>上下移动摄像头构图</translation>
        </message>
        <message>
            <source>Shift the image toward warm orange or cool blue</source>
            <translation>让画面偏向暖橙色或冷蓝色</translation>
        </message>
        <message>
            <source>Shortcuts &amp; Automation</source>
            <translation>快捷键与自动化</translation>
        </message>
        <message>
            <source>Shortcuts only</source>
            <translation>仅快捷键</translation>
        </message>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Show %1$@</source>
            <translation>显示 %1$@</translation>
        </message>
        <message>
            <source>Show Diagnostics Folder</source>
            <translation>显示诊断文件夹</translation>
        </message>
        <message>
            <source>Show Presets Folder</source>
            <translation>显示预设文件夹</translation>
        </message>
        <message>
            <source>Show Watermarks</source>
            <translation>显示水印</translation>
        </message>
        <message>
            <source>Show a floating remote for scenes and recording. Viewers never see it</source>
            <translation>显示用于切换场景和录制的悬浮遥控器。观众永远看不到它</translation>
        </message>
        <message>
            <source>Show a visual pulse wherever you clicked</source>
            <translation>在你点击的位置显示视觉脉冲</translation>
        </message>
        <message>
            <source>Show all %1$@</source>
            <translation>显示全部 %1$@</translation>
        </message>
        <message>
            <source>Show captions in video</source>
            <translation>在视频中显示字幕</translation>
        </message>
        <message>
            <source>Show cursor</source>
            <translation>显示光标</translation>
        </message>
        <message>
            <source>Show fewer %1$@</source>
            <translation>显示较少 %1$@</translation>
        </message>
        <message>
            <source>Show folder</source>
            <translation>显示文件夹</translation>
        </message>
        <message>
            <source>Show frame rate and timing over the preview. Never recorded</source>
            <translation>在预览上显示帧率和时间数据。不会被录入</translation>
        </message>
        <message>
            <source>Show in Camera-only scene</source>
            <translation>在仅摄像头场景中显示</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <translation>在文件管理器中显示</translation>
        </message>
        <message>
            <source>Show in Folder</source>
            <translation>在文件夹中显示</translation>
        </message>
        <message>
            <source>Show keystrokes</source>
            <translation>显示按键</translation>
        </message>
        <message>
            <source>Show less</source>
            <translation>收起</translation>
        </message>
        <message>
            <source>Show more</source>
            <translation>显示更多</translation>
        </message>
        <message>
            <source>Show on Every Scene</source>
            <translation>在所有场景中显示</translation>
        </message>
        <message>
            <source>Show on every scene</source>
            <translation>在所有场景中显示</translation>
        </message>
        <message>
            <source>Show or Hide Overlay</source>
            <translation>显示或隐藏叠加层</translation>
        </message>
        <message>
            <source>Show or hide the watermarks and overlays that stay on every scene</source>
            <translation>显示或隐藏所有场景上的水印和叠加层</translation>
        </message>
        <message>
            <source>Show outline on screen</source>
            <translation>在屏幕上显示轮廓</translation>
        </message>
        <message>
            <source>Show projects with one status</source>
            <translation>显示某一状态的项目</translation>
        </message>
        <message>
            <source>Show the %1$@ layout for this part of the take</source>
            <translation>在录像的这一部分显示 %1$@ 布局</translation>
        </message>
        <message>
            <source>Show the camera bubble as a %1$@</source>
            <translation type="vanished">以%1$@显示摄像头气泡</translation>
        </message>
        <message>
            <source>Show the camera bubble as a circle</source>
            <translation>将摄像头气泡显示为圆形</translation>
        </message>
        <message>
            <source>Show the camera bubble as a rounded square</source>
            <translation>将摄像头气泡显示为圆角方形</translation>
        </message>
        <message>
            <source>Show the camera bubble as a square</source>
            <translation>将摄像头气泡显示为方形</translation>
        </message>
        <message>
            <source>Show the camera exactly as it is</source>
            <translation>按原样显示摄像头</translation>
        </message>
        <message>
            <source>Show the captions in capital letters</source>
            <translation>以大写字母显示字幕</translation>
        </message>
        <message>
            <source>Show the exported movie in the file manager</source>
            <translation>在文件管理器中显示导出的影片</translation>
        </message>
        <message>
            <source>Show the full remote with scene previews</source>
            <translation>显示带场景预览的完整遥控器</translation>
        </message>
        <message>
            <source>Show the name and title from the Presenter tab</source>
            <translation>显示“演讲者”标签页中的姓名和头衔</translation>
        </message>
        <message>
            <source>Show the name card when the Camera only layout is on stage</source>
            <translation>“仅摄像头”布局在舞台上时显示姓名卡</translation>
        </message>
        <message>
            <source>Show the remote while on air</source>
            <translation>直播时显示遥控器</translation>
        </message>
        <message>
            <source>Show the script in a floating window under your camera. Viewers never see it</source>
            <translation>在摄像头下方的浮动窗口中显示稿子。观众看不到</translation>
        </message>
        <message>
            <source>Show the takes of one project</source>
            <translation>显示某个项目的录像</translation>
        </message>
        <message>
            <source>Show this overlay</source>
            <translation>显示此叠加层</translation>
        </message>
        <message>
            <source>Show your name and title (set in the Presenter tab) at the bottom</source>
            <translation>在底部显示你的姓名和头衔（在“演讲者”标签页中设置）</translation>
        </message>
        <message>
            <source>Shows up as a camera in any call app</source>
            <translation>在任何通话应用中显示为摄像头</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it</source>
            <translation>在画面内缩小摄像头，让背景在周围显示</translation>
        </message>
        <message>
            <source>Shrink the camera inside the frame so the backdrop shows around it; then you can drag it</source>
            <translation>在画面内缩小摄像头，让背景在周围显示；之后可以拖动它</translation>
        </message>
        <message>
            <source>Shrink the remote to a compact pill</source>
            <translation>将遥控器缩小为紧凑的胶囊</translation>
        </message>
        <message>
            <source>Side by side</source>
            <translation>并排</translation>
        </message>
        <message>
            <source>Side padding</source>
            <translation>两侧边距</translation>
        </message>
        <message>
            <source>Sign in once and Quorvane sets up each broadcast for you: no keys to copy.</source>
            <translation>登录一次，Quorvane 就会为你设置每场直播：无需复制密钥。</translation>
        </message>
        <message>
            <source>Sign in once and skip copying keys for every stream</source>
            <translation>登录一次，每次直播都无需复制密钥</translation>
        </message>
        <message>
            <source>Sign in through your browser so Quorvane can create broadcasts for you</source>
            <translation>通过浏览器登录，让 Quorvane 为你创建直播</translation>
        </message>
        <message>
            <source>Sign in to YouTube first.</source>
            <translation>请先登录 YouTube。</translation>
        </message>
        <message>
            <source>Sign in with Pelmora</source>
            <translation>使用 Pelmora 登录</translation>
        </message>
        <message>
            <source>Sign in with YouTube</source>
            <translation>使用 YouTube 登录</translation>
        </message>
        <message>
            <source>Sign in with YouTube instead</source>
            <translation>改用 YouTube 登录</translation>
        </message>
        <message>
            <source>Sign out</source>
            <translation>退出登录</translation>
        </message>
        <message>
            <source>Sign-in didn't finish</source>
            <translation>登录未完成</translation>
        </message>
        <message>
            <source>Sign-in timed out.</source>
            <translation>登录超时。</translation>
        </message>
        <message>
            <source>Sign-in was cancelled.</source>
            <translation>登录已取消。</translation>
        </message>
        <message>
            <source>Sign-in was interrupted. Try again.</source>
            <translation>登录被中断。请重试。</translation>
        </message>
        <message>
            <source>Signed in</source>
            <translation>已登录</translation>
        </message>
        <message>
            <source>Signed in as %1$@</source>
            <translation>已以 %1$@ 身份登录</translation>
        </message>
        <message>
            <source>Silence</source>
            <translation>静音</translation>
        </message>
        <message>
            <source>Silence the video's sound</source>
            <translation>将视频的声音静音</translation>
        </message>
        <message>
            <source>Silence your voice while this scene is on — handy for an away card. Recordings keep a silent track</source>
            <translation>此场景显示时将你的声音静音——适合暂离卡。录像会保留一条无声音轨</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Size of the letters. You can also drag the corner handle on the preview.</source>
            <translation>文字的大小。也可以在预览中拖动角上的手柄。</translation>
        </message>
        <message>
            <source>Size of the timer on the stage</source>
            <translation>计时器在舞台上的大小</translation>
        </message>
        <message>
            <source>Skip for now</source>
            <translation>暂时跳过</translation>
        </message>
        <message>
            <source>Slow zoom into the product on a desk, soft light</source>
            <translation>缓慢推近桌上的产品，柔和光线</translation>
        </message>
        <message>
            <source>Slow, relaxed zoom movement</source>
            <translation>缓慢、放松的缩放动作</translation>
        </message>
        <message>
            <source>Small</source>
            <translation>小</translation>
        </message>
        <message>
            <source>Smooth</source>
            <translation>平滑</translation>
        </message>
        <message>
            <source>Smooth movement</source>
            <translation>平滑移动</translation>
        </message>
        <message>
            <source>Snap the camera bubble to a corner (clears any dragged position)</source>
            <translation>将摄像头气泡吸附到角落（清除拖动后的位置）</translation>
        </message>
        <message>
            <source>Snap the camera bubble to the %1$@ corner</source>
            <translation>将摄像头气泡吸附到%1$@角</translation>
        </message>
        <message>
            <source>Snappy</source>
            <translation>灵敏</translation>
        </message>
        <message>
            <source>Social Posting</source>
            <translation>社交发布</translation>
        </message>
        <message>
            <source>Soften the backdrop so the stage stands out. Works on wallpapers, images and gradients</source>
            <translation>柔化背景，让舞台更突出。适用于壁纸、图片和渐变</translation>
        </message>
        <message>
            <source>Sort</source>
            <translation>排序</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>声音</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>来源</translation>
        </message>
        <message>
            <source>Space above and below the screen</source>
            <translation>屏幕上下的空间</translation>
        </message>
        <message>
            <source>Space above and below the shared screen</source>
            <translation>共享屏幕上下的空间</translation>
        </message>
        <message>
            <source>Space around the screen</source>
            <translation>屏幕周围的空间</translation>
        </message>
        <message>
            <source>Space between the screen and the camera</source>
            <translation>屏幕与摄像头之间的间距</translation>
        </message>
        <message>
            <source>Space left and right of the screen</source>
            <translation>屏幕左右的空间</translation>
        </message>
        <message>
            <source>Space left and right of the shared screen</source>
            <translation>共享屏幕左右的空间</translation>
        </message>
        <message>
            <source>Speech recognition runs on this computer. It catches “um”, “uh”, “é”, “ãh” when the recognizer hears them.</source>
            <translation>语音识别在这台电脑上运行。识别器听到“um”“uh”“é”“ãh”时会将其捕捉出来。</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Spill removal</source>
            <translation>去除溢色</translation>
        </message>
        <message>
            <source>Split</source>
            <translation>拆分</translation>
        </message>
        <message>
            <source>Split here</source>
            <translation>在此拆分</translation>
        </message>
        <message>
            <source>Split scene</source>
            <translation>拆分场景</translation>
        </message>
        <message>
            <source>Split the scene at the playhead (S)</source>
            <translation>在播放头处拆分场景（S）</translation>
        </message>
        <message>
            <source>Split this scene at the playhead (S)</source>
            <translation>在播放头处拆分此场景（S）</translation>
        </message>
        <message>
            <source>Spotlight</source>
            <translation>聚光灯</translation>
        </message>
        <message>
            <source>Square</source>
            <translation>方形</translation>
        </message>
        <message>
            <source>Square — feeds</source>
            <translation>方形——信息流</translation>
        </message>
        <message>
            <source>Stage</source>
            <translation>舞台</translation>
        </message>
        <message>
            <source>Stage shape: %1$@ — %2$@</source>
            <translation>舞台形状：%1$@ — %2$@</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Start Post-production</source>
            <translation>开始后期制作</translation>
        </message>
        <message>
            <source>Start Recording</source>
            <translation>开始录制</translation>
        </message>
        <message>
            <source>Start Streaming</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>Start Timer</source>
            <translation>开始计时</translation>
        </message>
        <message>
            <source>Start again from the length set above</source>
            <translation>从上方设定的时长重新开始</translation>
        </message>
        <message>
            <source>Start from</source>
            <translation>起始图片</translation>
        </message>
        <message>
            <source>Start or pause scrolling the script (Ctrl+Shift+T)</source>
            <translation>开始或暂停滚动讲稿（Ctrl+Shift+T）</translation>
        </message>
        <message>
            <source>Start or stop the timer</source>
            <translation>开始或停止计时器</translation>
        </message>
        <message>
            <source>Start over when the video ends</source>
            <translation>视频结束后从头开始</translation>
        </message>
        <message>
            <source>Start post-production?</source>
            <translation>要开始后期制作吗？</translation>
        </message>
        <message>
            <source>Start recording</source>
            <translation>开始录制</translation>
        </message>
        <message>
            <source>Start recording the stage (Ctrl+Shift+R)</source>
            <translation>开始录制舞台（Ctrl+Shift+R）</translation>
        </message>
        <message>
            <source>Start recording the stage to a new take (Ctrl+Shift+R)</source>
            <translation>开始将舞台录制为新的录像（Ctrl+Shift+R）</translation>
        </message>
        <message>
            <source>Start scrolling the script (Ctrl+Shift+T)</source>
            <translation>开始滚动讲稿（Ctrl+Shift+T）</translation>
        </message>
        <message>
            <source>Start streaming</source>
            <translation>开始直播</translation>
        </message>
        <message>
            <source>Start streaming the stage to %1$@ now (Return)</source>
            <translation>立即开始将舞台直播到 %1$@（Enter）</translation>
        </message>
        <message>
            <source>Start the timer and show it in a floating panel</source>
            <translation>开始计时并在悬浮面板中显示</translation>
        </message>
        <message>
            <source>Start this sound where the playhead is</source>
            <translation>让此声音从播放头处开始</translation>
        </message>
        <message>
            <source>Start with</source>
            <translation>起始内容</translation>
        </message>
        <message>
            <source>Starts %1$@</source>
            <translation>开始于 %1$@</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Status: </source>
            <translation type="vanished">状态： </translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Stop Drawing</source>
            <translation>停止绘制</translation>
        </message>
        <message>
            <source>Stop Laser Pointer</source>
            <translation>停止激光笔</translation>
        </message>
        <message>
            <source>Stop Recording</source>
            <translation>停止录制</translation>
        </message>
        <message>
            <source>Stop Streaming</source>
            <translation>停止直播</translation>
        </message>
        <message>
            <source>Stop Timer</source>
            <translation>停止计时</translation>
        </message>
        <message>
            <source>Stop and save the take (Ctrl+Shift+R)</source>
            <translation>停止并保存录像（Ctrl+Shift+R）</translation>
        </message>
        <message>
            <source>Stop call playback</source>
            <translation>停止向通话播放</translation>
        </message>
        <message>
            <source>Stop drawing and remove the strokes (Esc or Ctrl+Shift+D)</source>
            <translation>停止绘制并清除笔画（Esc 或 Ctrl+Shift+D）</translation>
        </message>
        <message>
            <source>Stop playing the take into the call</source>
            <translation>停止向通话播放录像</translation>
        </message>
        <message>
            <source>Stop playing the take into the call and go back to the live stage</source>
            <translation>停止向通话播放录像，返回实时舞台</translation>
        </message>
        <message>
            <source>Stop recording</source>
            <translation>停止录制</translation>
        </message>
        <message>
            <source>Stop recording and save the take (Ctrl+Shift+R). Right-click to pause (Ctrl+Shift+P)</source>
            <translation>停止录制并保存录像（Ctrl+Shift+R）。右键点击可暂停（Ctrl+Shift+P）</translation>
        </message>
        <message>
            <source>Stop recording to change the format.</source>
            <translation>请停止录制后再更改格式。</translation>
        </message>
        <message>
            <source>Stop recording to change the stage shape</source>
            <translation>请停止录制后再更改舞台形状</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first</source>
            <translation type="vanished">请先停止录制、直播和虚拟摄像头</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera first.</source>
            <translation>请先停止录制、直播和虚拟摄像头。</translation>
        </message>
        <message>
            <source>Stop recording, streaming and the virtual camera to switch projects.</source>
            <translation>请停止录制、直播和虚拟摄像头后再切换项目。</translation>
        </message>
        <message>
            <source>Stop recording, streaming or the virtual camera first</source>
            <translation>请先停止录制、直播或虚拟摄像头</translation>
        </message>
        <message>
            <source>Stop sending the stage to call apps (Ctrl+Shift+V)</source>
            <translation>停止向通话应用发送舞台（Ctrl+Shift+V）</translation>
        </message>
        <message>
            <source>Stop streaming</source>
            <translation>停止直播</translation>
        </message>
        <message>
            <source>Stop the export; the unfinished movie is removed</source>
            <translation>停止导出;未完成的影片会被删除</translation>
        </message>
        <message>
            <source>Stop the laser pointer (Esc)</source>
            <translation>停止激光笔（Esc）</translation>
        </message>
        <message>
            <source>Stop the take and return to the live stage</source>
            <translation>停止录像并返回实时舞台</translation>
        </message>
        <message>
            <source>Stop the timer and close its panel</source>
            <translation>停止计时并关闭其面板</translation>
        </message>
        <message>
            <source>Stop the timer and close this panel</source>
            <translation>停止计时并关闭此面板</translation>
        </message>
        <message>
            <source>Stop the virtual camera's service so call apps no longer see it</source>
            <translation>停止虚拟摄像头的服务，让通话应用不再看到它</translation>
        </message>
        <message>
            <source>Stop this work; the take stays as it was</source>
            <translation>停止此操作；录制内容保持原样</translation>
        </message>
        <message>
            <source>Stop waiting for the browser</source>
            <translation>停止等待浏览器</translation>
        </message>
        <message>
            <source>Stream</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Stream Deck</source>
            <translation>Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck isn't installed</source>
            <translation>未安装 Stream Deck</translation>
        </message>
        <message>
            <source>Stream Deck plugin installed</source>
            <translation>Stream Deck 插件已安装</translation>
        </message>
        <message>
            <source>Stream URL</source>
            <translation>推流地址</translation>
        </message>
        <message>
            <source>Stream key</source>
            <translation>推流密钥</translation>
        </message>
        <message>
            <source>Stream settings…</source>
            <translation>直播设置…</translation>
        </message>
        <message>
            <source>Stream to %1$@</source>
            <translation>直播到 %1$@</translation>
        </message>
        <message>
            <source>Stream to %1$@. Already connected</source>
            <translation>直播到 %1$@。已连接</translation>
        </message>
        <message>
            <source>Streaming</source>
            <translation>直播</translation>
        </message>
        <message>
            <source>Strength</source>
            <translation>强度</translation>
        </message>
        <message>
            <source>Strokes fade by themselves · Esc to stop</source>
            <translation>笔画会自动消失 · 按 Esc 停止</translation>
        </message>
        <message>
            <source>Studio</source>
            <translation>工作室</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>样式</translation>
        </message>
        <message>
            <source>Swap the order of the colors</source>
            <translation>反转颜色顺序</translation>
        </message>
        <message>
            <source>Switch Scene</source>
            <translation>切换场景</translation>
        </message>
        <message>
            <source>Switch scenes from any app, even while recording or live: %@1–9.</source>
            <translation>在任何应用中切换场景，即使在录制或直播时：%@1–9。</translation>
        </message>
        <message>
            <source>Switch stage to %1$@</source>
            <translation>将舞台切换为 %1$@</translation>
        </message>
        <message>
            <source>Switch this scene to the Screen + camera layout</source>
            <translation>将此场景切换为“屏幕 + 摄像头”布局</translation>
        </message>
        <message>
            <source>Switch to %1$@ (%2$@%3$@)</source>
            <translation>切换到 %1$@（%2$@%3$@）</translation>
        </message>
        <message>
            <source>Switch to %@ (%@%lld). Double-click to rename, right-click for more</source>
            <translation>切换到 %@（%@%lld）。双击重命名，右键点击查看更多</translation>
        </message>
        <message>
            <source>Switch to %@. Double-click to rename, right-click for more</source>
            <translation>切换到 %@。双击重命名，右键点击查看更多</translation>
        </message>
        <message>
            <source>Switching scenes</source>
            <translation>切换场景</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>System audio</source>
            <translation>系统音频</translation>
        </message>
        <message>
            <source>System follows your desktop's light or dark setting. The change applies right away, in every window.</source>
            <translation>“系统”跟随桌面的浅色或深色设置。更改会立即应用到所有窗口。</translation>
        </message>
        <message>
            <source>Take</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Take %1$@</source>
            <translation>录像 %1$@</translation>
        </message>
        <message>
            <source>Take %lld</source>
            <translation>录像 %lld</translation>
        </message>
        <message>
            <source>Take 1</source>
            <translation>录像 1</translation>
        </message>
        <message>
            <source>Take new previews of every camera</source>
            <translation>重新拍摄所有摄像头的预览</translation>
        </message>
        <message>
            <source>Take one minute off</source>
            <translation>减少一分钟</translation>
        </message>
        <message>
            <source>Take this sound off the video (the file stays in Generated)</source>
            <translation>从视频中移除此声音（文件仍保留在 Generated 文件夹中）</translation>
        </message>
        <message>
            <source>Takes</source>
            <translation>录像</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in %1$@</source>
            <translation>录像保存在 %1$@ 中以此命名的文件夹里</translation>
        </message>
        <message>
            <source>Takes are saved in a folder with this name in Movies/Quorvane</source>
            <translation type="vanished">录像保存在 Movies/Quorvane 中以此命名的文件夹里</translation>
        </message>
        <message>
            <source>Takes away the backdrop's color reflected onto your skin, hair and clothes</source>
            <translation>去除背景颜色在你的皮肤、头发和衣服上的反光</translation>
        </message>
        <message>
            <source>Tall — Instagram and LinkedIn feed posts</source>
            <translation>竖版——Instagram 和 LinkedIn 信息流帖子</translation>
        </message>
        <message>
            <source>Teach captions your names and fix words they get wrong</source>
            <translation>教字幕认识你的名字，并纠正识别错误的词</translation>
        </message>
        <message>
            <source>Teleprompter</source>
            <translation>提词器</translation>
        </message>
        <message>
            <source>Teleprompter (Ctrl+Shift+T plays and pauses)</source>
            <translation>提词器（Ctrl+Shift+T 播放和暂停）</translation>
        </message>
        <message>
            <source>Teleprompter Play/Pause</source>
            <translation>提词器播放/暂停</translation>
        </message>
        <message>
            <source>Teleprompter script</source>
            <translation>提词器讲稿</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>词语</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>Text color</source>
            <translation>文字颜色</translation>
        </message>
        <message>
            <source>Text shown on the Away scene while you step out</source>
            <translation>你离开时在暂离场景中显示的文字</translation>
        </message>
        <message>
            <source>Text size</source>
            <translation>文字大小</translation>
        </message>
        <message>
            <source>Text, shapes, images, GIFs, videos and watermarks on top of your scenes</source>
            <translation>显示在场景上方的文字、形状、图片、GIF、视频和水印</translation>
        </message>
        <message>
            <source>The AAC encoder isn't available.</source>
            <translation>AAC 编码器不可用。</translation>
        </message>
        <message>
            <source>The Drovik workspace Quorvane posts and builds videos in</source>
            <translation>Quorvane 发布和制作视频所用的 Drovik 工作区</translation>
        </message>
        <message>
            <source>The Drovik workspace you chose is no longer available. Using Drovik's default.</source>
            <translation>你选择的 Drovik 工作区已不可用。将使用 Drovik 的默认工作区。</translation>
        </message>
        <message>
            <source>The H.264 encoder isn't available.</source>
            <translation>H.264 编码器不可用。</translation>
        </message>
        <message>
            <source>The Quorvane camera service isn't running. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab to start it, then try again.</source>
            <translation>Quorvane 摄像头服务未在运行。请在检查器的“摄像头和音频”标签页中，于“虚拟摄像头”下选择“安装摄像头”来启动它，然后重试。</translation>
        </message>
        <message>
            <source>The YouTube sign-in couldn't be saved in the keyring.</source>
            <translation>无法将 YouTube 登录信息保存到密钥环。</translation>
        </message>
        <message>
            <source>The away card has no camera or screen to place.</source>
            <translation>暂离卡没有可放置的摄像头或屏幕。</translation>
        </message>
        <message>
            <source>The big line on the away card</source>
            <translation>暂离卡上的大字</translation>
        </message>
        <message>
            <source>The broadcast title viewers see on YouTube</source>
            <translation>观众在 YouTube 上看到的直播标题</translation>
        </message>
        <message>
            <source>The camera follows you with its widest lens. Turn it off to choose the lens and zoom yourself</source>
            <translation>摄像头会用最广角的镜头跟随你。关闭后可自行选择镜头和变焦</translation>
        </message>
        <message>
            <source>The camera movie “%1$@” ends early, at %2$@ of the take: the export shows no camera picture after that. The file may be cut or damaged.</source>
            <translation>摄像头影片“%1$@”提前结束,在录制的 %2$@ 处:此后导出的影片中没有摄像头画面。文件可能被截断或已损坏。</translation>
        </message>
        <message>
            <source>The captured window was closed.</source>
            <translation>采集的窗口已关闭。</translation>
        </message>
        <message>
            <source>The cleaned voice of this take was damaged and couldn’t be made again. Turn “Clean up voice” off to play the voice as recorded.</source>
            <translation>此镜次清理后的人声已损坏，无法重新生成。关闭“清理人声”即可播放原始录制的人声。</translation>
        </message>
        <message>
            <source>The color of the backdrop to remove</source>
            <translation>要去除的背景颜色</translation>
        </message>
        <message>
            <source>The connection to the server was lost: %1$@</source>
            <translation>与服务器的连接已断开：%1$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read or kept aside (%2$@), so changes to it won't be saved. %3$@</source>
            <translation>无法读取或另存 %1$@ 的编辑（%2$@），因此对它的更改不会保存。%3$@</translation>
        </message>
        <message>
            <source>The edits of %1$@ couldn't be read, so it opened as recorded; they were kept as “%2$@”. %3$@</source>
            <translation>无法读取 %1$@ 的编辑，因此按录制原样打开；编辑已保留为“%2$@”。%3$@</translation>
        </message>
        <message>
            <source>The event log of %1$@ is damaged, so what it recorded (scenes, zooms, the pointer) is left out; nothing is saved until you edit. %2$@</source>
            <translation>%1$@ 的事件记录已损坏，因此其中记录的内容（场景、缩放、指针）被略去；在你编辑之前不会保存任何内容。%2$@</translation>
        </message>
        <message>
            <source>The file can't be opened as a movie.</source>
            <translation>无法将该文件作为视频打开。</translation>
        </message>
        <message>
            <source>The first color glows from the middle out to the last</source>
            <translation>第一种颜色从中心向外过渡到最后一种</translation>
        </message>
        <message>
            <source>The folder %@ can't be created.</source>
            <translation>无法创建文件夹 %@。</translation>
        </message>
        <message>
            <source>The folder couldn't be created.</source>
            <translation>无法创建文件夹。</translation>
        </message>
        <message>
            <source>The frame at the playhead</source>
            <translation>播放头处的帧</translation>
        </message>
        <message>
            <source>The highlighted part is what this scene sends</source>
            <translation>高亮部分就是此场景发送的内容</translation>
        </message>
        <message>
            <source>The language of Quorvane's menus and controls</source>
            <translation>Quorvane 菜单和控件的语言</translation>
        </message>
        <message>
            <source>The least auto-frame will crop in on your face</source>
            <translation>自动构图对你的脸放大的最小程度</translation>
        </message>
        <message>
            <source>The most detailed edges; can trail slightly when you move fast</source>
            <translation>边缘最精细；快速移动时可能略有拖影</translation>
        </message>
        <message>
            <source>The preset the new project starts from</source>
            <translation>新项目基于的预设</translation>
        </message>
        <message>
            <source>The project can't do that in its current state.</source>
            <translation>项目在当前状态下无法执行该操作。</translation>
        </message>
        <message>
            <source>The project has no take number left.</source>
            <translation>此项目已没有可用的录像编号。</translation>
        </message>
        <message>
            <source>The proportions of the picture the camera sends. On an iPhone, 4:3 shows more above and below than 16:9</source>
            <translation>摄像头发送画面的宽高比。在 iPhone 上，4:3 比 16:9 显示更多上下方内容</translation>
        </message>
        <message>
            <source>The recording, its edits and captions go to the Trash. You can put them back from there. Videos you exported stay where they are.</source>
            <translation>该录像及其编辑和字幕将移到回收站。你可以从那里恢复。已导出的视频保持原位。</translation>
        </message>
        <message>
            <source>The request to YouTube couldn't be written.</source>
            <translation>无法写入发往 YouTube 的请求。</translation>
        </message>
        <message>
            <source>The screen movie “%1$@” ends early, at %2$@ of the take: the export shows no screen picture after that. The file may be cut or damaged.</source>
            <translation>屏幕影片“%1$@”提前结束,在录制的 %2$@ 处:此后导出的影片中没有屏幕画面。文件可能被截断或已损坏。</translation>
        </message>
        <message>
            <source>The server didn't answer in time.</source>
            <translation>服务器未及时响应。</translation>
        </message>
        <message>
            <source>The server stopped taking the stream.</source>
            <translation>服务器停止接收直播流。</translation>
        </message>
        <message>
            <source>The settings couldn't be encoded.</source>
            <translation>无法编码设置。</translation>
        </message>
        <message>
            <source>The settings window isn't available here.</source>
            <translation>此处无法使用设置窗口。</translation>
        </message>
        <message>
            <source>The smaller line under the message. Leave as is to show your name and title.</source>
            <translation>消息下方的小字。保持原样则显示你的姓名和头衔。</translation>
        </message>
        <message>
            <source>The stream couldn't be prepared.</source>
            <translation>无法准备直播流。</translation>
        </message>
        <message>
            <source>The stream ends.</source>
            <translation>直播将结束。</translation>
        </message>
        <message>
            <source>The stream key couldn't be saved to your keyring. Paste it into Stream key.</source>
            <translation>无法将推流密钥保存到你的密钥环。请将其粘贴到“推流密钥”中。</translation>
        </message>
        <message>
            <source>The take being recorded is stopped and saved first.</source>
            <translation>正在录制的录像会先停止并保存。</translation>
        </message>
        <message>
            <source>The take is still recording.</source>
            <translation>录像仍在录制中。</translation>
        </message>
        <message>
            <source>The take isn't unfinished.</source>
            <translation>该录像并非未完成状态。</translation>
        </message>
        <message>
            <source>The take wasn't finished after 60 seconds; quitting without it.</source>
            <translation>60 秒后录像仍未完成；将不保存它直接退出。</translation>
        </message>
        <message>
            <source>The take's event log doesn't say what the take is.</source>
            <translation>录像的事件日志没有说明它是什么录像。</translation>
        </message>
        <message>
            <source>The take's folder can't be read.</source>
            <translation>无法读取片段的文件夹。</translation>
        </message>
        <message>
            <source>The take’s copy of its microphone sound was damaged, and a new one couldn’t be made from “program.mov”. Check that the take’s movies are there and readable, then try again.</source>
            <translation>此镜次麦克风声音的副本已损坏，且无法从“program.mov”重新生成。请检查此镜次的影片是否存在且可读，然后重试。</translation>
        </message>
        <message>
            <source>The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.</source>
            <translation>提词器中已有其他讲稿。替换后，该文本将被 Drovik 的讲稿覆盖。</translation>
        </message>
        <message>
            <source>The teleprompter holds other text. Replace it with this project's script?</source>
            <translation type="vanished">提词器中有其他文本。要用此项目的讲稿替换吗？</translation>
        </message>
        <message>
            <source>The teleprompter isn't available in this window</source>
            <translation>此窗口中无法使用提词器</translation>
        </message>
        <message>
            <source>The teleprompter isn't available yet.</source>
            <translation type="vanished">提词器暂不可用。</translation>
        </message>
        <message>
            <source>The text posted with the video</source>
            <translation>随视频一起发布的文字</translation>
        </message>
        <message>
            <source>The text to read out</source>
            <translation>要朗读的文字</translation>
        </message>
        <message>
            <source>The update feed couldn't be read: %1$@ Try again later.</source>
            <translation>无法读取更新源：%1$@ 请稍后重试。</translation>
        </message>
        <message>
            <source>The version you're running</source>
            <translation>你正在运行的版本</translation>
        </message>
        <message>
            <source>The version you're running. %1$@</source>
            <translation>你正在运行的版本。%1$@</translation>
        </message>
        <message>
            <source>The virtual camera isn't installed yet. Choose Install Camera under Virtual camera in the inspector's Cam &amp; Audio tab.</source>
            <translation>虚拟摄像头尚未安装。请在检查器的“摄像头和音频”标签页中，于“虚拟摄像头”下选择“安装摄像头”。</translation>
        </message>
        <message>
            <source>The virtual camera turns off.</source>
            <translation>虚拟摄像头将关闭。</translation>
        </message>
        <message>
            <source>The words shown on stage. Press Return for a new line.</source>
            <translation>显示在舞台上的文字。按 Enter 换行。</translation>
        </message>
        <message>
            <source>The zoom pans to keep the cursor in view</source>
            <translation>缩放会平移以保持光标可见</translation>
        </message>
        <message>
            <source>The zoom stays locked on one area you choose</source>
            <translation>缩放锁定在你选择的一个区域</translation>
        </message>
        <message>
            <source>Theme</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>There's already a project called “%@”.</source>
            <translation>已存在名为“%@”的项目。</translation>
        </message>
        <message>
            <source>These apply to every scene. Select a scene on the timeline to change only that part.</source>
            <translation>这些设置适用于所有场景。在时间线上选择一个场景，可以只更改该部分。</translation>
        </message>
        <message>
            <source>These are also your laser pointer keys, so holding them shows the laser. Pick different ones here or in the Pointer tab.</source>
            <translation>这些也是你的激光笔按键，按住它们会显示激光。请在此处或“指针”标签页中选择其他按键。</translation>
        </message>
        <message>
            <source>These scenes and settings</source>
            <translation>这些场景和设置</translation>
        </message>
        <message>
            <source>These settings belong to “%1$@”. Other scenes keep their own.</source>
            <translation>这些设置属于“%1$@”。其他场景保留各自的设置。</translation>
        </message>
        <message>
            <source>These work from any app.</source>
            <translation>这些快捷键在任何应用中都有效。</translation>
        </message>
        <message>
            <source>Thickness of the outline; 0 = none</source>
            <translation>描边粗细；0 = 无</translation>
        </message>
        <message>
            <source>This Drovik account can't change that project.</source>
            <translation>此 Drovik 账号无法更改该项目。</translation>
        </message>
        <message>
            <source>This YouTube account can't stream live.</source>
            <translation>此 YouTube 账号无法进行直播。</translation>
        </message>
        <message>
            <source>This account needs reconnecting in Drovik</source>
            <translation>此账号需要在 Drovik 中重新连接</translation>
        </message>
        <message>
            <source>This build isn't connected to the update server.</source>
            <translation>此版本未连接到更新服务器。</translation>
        </message>
        <message>
            <source>This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.</source>
            <translation>此 Quorvane 副本不带 Stream Deck 插件，因此没有可安装的内容。</translation>
        </message>
        <message>
            <source>This desktop has no camera menu to open</source>
            <translation>此桌面没有可打开的摄像头菜单</translation>
        </message>
        <message>
            <source>This file is %@. Drovik accepts uploads up to 2 GB. Export a smaller version in the editor.</source>
            <translation>此文件大小为 %@。Drovik 最多接受 2 GB 的上传。请在编辑器中导出较小的版本。</translation>
        </message>
        <message>
            <source>This movie can't be played: it is missing or damaged.</source>
            <translation type="vanished">无法播放此影片：它丢失或已损坏。</translation>
        </message>
        <message>
            <source>This page isn't available yet.</source>
            <translation type="vanished">此页面暂不可用。</translation>
        </message>
        <message>
            <source>This part is skipped in playback and export. Drag its edges on the timeline to adjust.</source>
            <translation>这部分在播放和导出时会被跳过。在时间线上拖动其边缘可进行调整。</translation>
        </message>
        <message>
            <source>This part is skipped. Click to select, drag its edges to adjust, Backspace to restore it</source>
            <translation>这部分会被跳过。点击选中，拖动边缘调整，按 Backspace 恢复</translation>
        </message>
        <message>
            <source>This project changed on Drovik and can't be started right now.</source>
            <translation>此项目已在 Drovik 上更改，目前无法开始。</translation>
        </message>
        <message>
            <source>This project changed on Drovik in the meantime. Refresh and try again.</source>
            <translation>此项目在此期间已在 Drovik 上更改。请刷新后重试。</translation>
        </message>
        <message>
            <source>This project has no scenes yet.</source>
            <translation>此项目还没有场景。</translation>
        </message>
        <message>
            <source>This project has no script yet</source>
            <translation type="vanished">此项目还没有讲稿</translation>
        </message>
        <message>
            <source>This project is open</source>
            <translation>此项目已打开</translation>
        </message>
        <message>
            <source>This project is over its Drovik credit budget.</source>
            <translation>此项目已超出其 Drovik 点数预算。</translation>
        </message>
        <message>
            <source>This project isn't open any more. Open it and send the footage again.</source>
            <translation>此项目已不再打开。请打开它并重新发送素材。</translation>
        </message>
        <message>
            <source>This scene</source>
            <translation>此场景</translation>
        </message>
        <message>
            <source>This scene has no video yet.</source>
            <translation>此场景还没有视频。</translation>
        </message>
        <message>
            <source>This scene's camera and microphone: device, sound, background, framing and image</source>
            <translation>此场景的摄像头和麦克风：设备、声音、背景、构图和画面</translation>
        </message>
        <message>
            <source>This take has no raw screen or camera track to edit.</source>
            <translation>此镜次没有可编辑的原始屏幕或摄像头轨道。</translation>
        </message>
        <message>
            <source>This workspace has no video projects yet.</source>
            <translation type="vanished">此工作区还没有视频项目。</translation>
        </message>
        <message>
            <source>Through Drovik</source>
            <translation>通过 Drovik</translation>
        </message>
        <message>
            <source>Tightness</source>
            <translation>紧贴度</translation>
        </message>
        <message>
            <source>TikTok</source>
            <translation>TikTok</translation>
        </message>
        <message>
            <source>Timeline</source>
            <translation>时间线</translation>
        </message>
        <message>
            <source>Timeline ruler</source>
            <translation>时间线标尺</translation>
        </message>
        <message>
            <source>Timeline zoom</source>
            <translation>时间线缩放</translation>
        </message>
        <message>
            <source>Timer</source>
            <translation>计时器</translation>
        </message>
        <message>
            <source>Timer color</source>
            <translation>计时器颜色</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>To capture your display or a window</source>
            <translation>用于采集你的显示器或窗口</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on, and the camera recording from %@ on.</source>
            <translation>为了让这台电脑跟得上，“%@”的屏幕录制从 %@ 起、摄像头录制从 %@ 起每两帧只保留一帧。</translation>
        </message>
        <message>
            <source>To keep up on this computer, the screen recording of “%@” kept every other frame from %@ on.</source>
            <translation>为了让这台电脑跟得上，“%@”的屏幕录制从 %@ 起每两帧只保留一帧。</translation>
        </message>
        <message>
            <source>To: </source>
            <translation>发送到： </translation>
        </message>
        <message>
            <source>Tolerance</source>
            <translation>容差</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Top and bottom padding</source>
            <translation>上下边距</translation>
        </message>
        <message>
            <source>Top center</source>
            <translation>顶部居中</translation>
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
            <translation>触摸</translation>
        </message>
        <message>
            <source>Touches made on the phone itself can't reach the computer. To show touches, use Mirroring.</source>
            <translation>在手机上的触摸无法传到电脑。要显示触摸，请使用镜像。</translation>
        </message>
        <message>
            <source>Transcribe again, replacing the current captions</source>
            <translation>重新转写，替换当前字幕</translation>
        </message>
        <message>
            <source>Transcribe the take and cut filler words like “um” and “uh”</source>
            <translation>转写录像并剪掉“嗯”“呃”之类的语气词</translation>
        </message>
        <message>
            <source>Transcribe the take on this computer to create captions</source>
            <translation>在这台电脑上转写录像以生成字幕</translation>
        </message>
        <message>
            <source>Transcribing on this computer…</source>
            <translation>正在本机转写…</translation>
        </message>
        <message>
            <source>Transcription</source>
            <translation>转写</translation>
        </message>
        <message>
            <source>Transition length</source>
            <translation>转场时长</translation>
        </message>
        <message>
            <source>Transitions</source>
            <translation>转场</translation>
        </message>
        <message>
            <source>Translations were AI generated and may contain mistakes.</source>
            <translation>翻译由 AI 生成，可能包含错误。</translation>
        </message>
        <message>
            <source>Trim, zoom and caption your takes</source>
            <translation>修剪录像、添加缩放和字幕</translation>
        </message>
        <message>
            <source>Try Again</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Try other words, or clear the search.</source>
            <translation>请尝试其他词语，或清除搜索。</translation>
        </message>
        <message>
            <source>Try other words, or show every status.</source>
            <translation>请尝试其他字词，或显示所有状态。</translation>
        </message>
        <message>
            <source>Try random colors that go together</source>
            <translation>随机尝试搭配协调的颜色</translation>
        </message>
        <message>
            <source>Turn Virtual Camera Off</source>
            <translation>关闭虚拟摄像头</translation>
        </message>
        <message>
            <source>Turn Virtual Camera On</source>
            <translation>打开虚拟摄像头</translation>
        </message>
        <message>
            <source>Turn on Show captions in video to see the style in the preview.</source>
            <translation>打开“在视频中显示字幕”即可在预览中查看样式。</translation>
        </message>
        <message>
            <source>Turn the overlay around its center</source>
            <translation>围绕中心旋转叠加层</translation>
        </message>
        <message>
            <source>Turn the virtual camera on automatically when Zoom, Meet or Teams starts using it</source>
            <translation>当 Zoom、Meet 或 Teams 开始使用虚拟摄像头时自动打开它</translation>
        </message>
        <message>
            <source>Turn virtual camera off</source>
            <translation>关闭虚拟摄像头</translation>
        </message>
        <message>
            <source>Turn virtual camera on</source>
            <translation>打开虚拟摄像头</translation>
        </message>
        <message>
            <source>Turning the computer's sound on mid-recording reaches streams right away; the recording only has it if the take started with it on.</source>
            <translation>录制中途打开电脑声音会立即传到直播中；只有录像开始时已打开，录像中才会包含它。</translation>
        </message>
        <message>
            <source>Twitch</source>
            <translation>Twitch</translation>
        </message>
        <message>
            <source>Type or paste the script to read while you present</source>
            <translation>输入或粘贴演示时要读的讲稿</translation>
        </message>
        <message>
            <source>Typeface</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Typeface of the captions</source>
            <translation>字幕的字体</translation>
        </message>
        <message>
            <source>USB camera</source>
            <translation>USB 摄像头</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Undo the last edit (Ctrl+Z)</source>
            <translation>撤销上一次编辑（Ctrl+Z）</translation>
        </message>
        <message>
            <source>Unlisted</source>
            <translation>不公开列出</translation>
        </message>
        <message>
            <source>Untitled</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>Up/down</source>
            <translation>上下</translation>
        </message>
        <message>
            <source>Update with Current Setup</source>
            <translation>用当前设置更新</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>更新时间</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Upload and Attach</source>
            <translation>上传并附加</translation>
        </message>
        <message>
            <source>Upload and keep it as a draft in Drovik to review later</source>
            <translation>上传并在 Drovik 中存为草稿，稍后再审阅</translation>
        </message>
        <message>
            <source>Upload it to Drovik and add it where chosen</source>
            <translation type="vanished">上传到 Drovik 并添加到所选位置</translation>
        </message>
        <message>
            <source>Upload the video and post it now on the chosen accounts</source>
            <translation>上传视频并立即发布到所选账号</translation>
        </message>
        <message>
            <source>Upload the video and save the post as a draft in Drovik</source>
            <translation>上传视频并在 Drovik 中将帖子存为草稿</translation>
        </message>
        <message>
            <source>Upload the video and schedule it on the chosen accounts</source>
            <translation>上传视频并在所选账号定时发布</translation>
        </message>
        <message>
            <source>Upload the video to Drovik and attach it to the chosen target</source>
            <translation>将视频上传到 Drovik 并附加到所选目标</translation>
        </message>
        <message>
            <source>Upload the video you just exported to your social accounts through Drovik</source>
            <translation>通过 Drovik 将刚导出的视频上传到你的社交账号</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik</source>
            <translation>通过 Drovik 将此录像上传到你的社交账号</translation>
        </message>
        <message>
            <source>Upload this take to your social accounts through Drovik: post now, schedule or save a draft</source>
            <translation>通过 Drovik 将此录像上传到你的社交账号：立即发布、定时发布或保存草稿</translation>
        </message>
        <message>
            <source>Upload this video to Drovik and attach it to a scene or the project</source>
            <translation>将此视频上传到 Drovik 并附加到某个场景或整个项目</translation>
        </message>
        <message>
            <source>Uploading %1$@%%</source>
            <translation>正在上传 %1$@%%</translation>
        </message>
        <message>
            <source>Uploading…</source>
            <translation type="vanished">正在上传…</translation>
        </message>
        <message>
            <source>Use %1$@ in this scene</source>
            <translation>在此场景中使用 %1$@</translation>
        </message>
        <message>
            <source>Use %1$@ motion when zooming in and out</source>
            <translation type="vanished">放大和缩小时使用%1$@动作</translation>
        </message>
        <message>
            <source>Use %1$@:%2$@</source>
            <translation>使用 %1$@:%2$@</translation>
        </message>
        <message>
            <source>Use Screen + camera</source>
            <translation>使用“屏幕 + 摄像头”</translation>
        </message>
        <message>
            <source>Use This Area</source>
            <translation>使用此区域</translation>
        </message>
        <message>
            <source>Use a different file</source>
            <translation>使用其他文件</translation>
        </message>
        <message>
            <source>Use a light or dark interface, or follow your desktop</source>
            <translation>使用浅色或深色界面，或跟随桌面</translation>
        </message>
        <message>
            <source>Use a stream key instead</source>
            <translation>改用推流密钥</translation>
        </message>
        <message>
            <source>Use a token instead</source>
            <translation>改用令牌</translation>
        </message>
        <message>
            <source>Use an image of your own (PNG, JPEG, HEIC…)</source>
            <translation>使用你自己的图片（PNG、JPEG、HEIC…）</translation>
        </message>
        <message>
            <source>Use current desktop picture</source>
            <translation>使用当前桌面壁纸</translation>
        </message>
        <message>
            <source>Use in all scenes</source>
            <translation>在所有场景中使用</translation>
        </message>
        <message>
            <source>Use in every scene</source>
            <translation>在所有场景中使用</translation>
        </message>
        <message>
            <source>Use my name and title</source>
            <translation>使用我的姓名和头衔</translation>
        </message>
        <message>
            <source>Use one color fewer</source>
            <translation>减少一种颜色</translation>
        </message>
        <message>
            <source>Use one margin for every edge, or set left/right and top/bottom separately</source>
            <translation>所有边使用同一留白，或分别设置左右和上下</translation>
        </message>
        <message>
            <source>Use smooth motion when zooming in and out</source>
            <translation>缩放时使用平滑运动</translation>
        </message>
        <message>
            <source>Use snappy motion when zooming in and out</source>
            <translation>缩放时使用利落运动</translation>
        </message>
        <message>
            <source>Use the %1$@ layout for this scene</source>
            <translation>此场景使用 %1$@ 布局</translation>
        </message>
        <message>
            <source>Use the Laser button above the preview to point at things; lines fade by themselves.</source>
            <translation>使用预览上方的“激光”按钮指示内容；线条会自动消失。</translation>
        </message>
        <message>
            <source>Use the current desktop picture</source>
            <translation>使用当前桌面壁纸</translation>
        </message>
        <message>
            <source>Use these screen settings in every scene</source>
            <translation>在所有场景中使用这些屏幕设置</translation>
        </message>
        <message>
            <source>Use this audio in every scene</source>
            <translation>在所有场景中使用此音频</translation>
        </message>
        <message>
            <source>Use this camera in all scenes (each keeps its own screen and audio)</source>
            <translation>在所有场景中使用此摄像头（各场景保留自己的屏幕和音频）</translation>
        </message>
        <message>
            <source>Use this picture as the starting point of a new one</source>
            <translation>以此图片为起点生成新图片</translation>
        </message>
        <message>
            <source>Use this ratio for the stage</source>
            <translation>将此比例用于舞台</translation>
        </message>
        <message>
            <source>Use this screen in every scene</source>
            <translation>在所有场景中使用此屏幕</translation>
        </message>
        <message>
            <source>Uses %1$@'s recommended settings. Lower the bitrate if your upload is slow.</source>
            <translation>使用 %1$@ 的推荐设置。如果上传速度慢，请降低码率。</translation>
        </message>
        <message>
            <source>Using it</source>
            <translation>使用方法</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>版本</translation>
        </message>
        <message>
            <source>Version %1$@</source>
            <translation>版本 %1$@</translation>
        </message>
        <message>
            <source>Version %1$@ is the newest.</source>
            <translation>版本 %1$@ 是最新的。</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Vertical position the fixed zoom centers on</source>
            <translation>固定缩放中心的垂直位置</translation>
        </message>
        <message>
            <source>Vertical — Reels, Shorts, TikTok</source>
            <translation>竖屏——Reels、Shorts、TikTok</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Video projects</source>
            <translation type="vanished">视频项目</translation>
        </message>
        <message>
            <source>Videos play through your speakers while the scene is on stage. Their sound isn't mixed into recordings or streams yet.</source>
            <translation>场景在舞台上时，视频通过扬声器播放。其声音暂不会混入录像或直播。</translation>
        </message>
        <message>
            <source>Virtual Camera</source>
            <translation>虚拟摄像头</translation>
        </message>
        <message>
            <source>Virtual Camera Framing</source>
            <translation>虚拟摄像头构图</translation>
        </message>
        <message>
            <source>Virtual camera</source>
            <translation>虚拟摄像头</translation>
        </message>
        <message>
            <source>Virtual camera ready</source>
            <translation>虚拟摄像头已就绪</translation>
        </message>
        <message>
            <source>Visibility</source>
            <translation>可见性</translation>
        </message>
        <message>
            <source>Visit %@</source>
            <translation>访问 %@</translation>
        </message>
        <message>
            <source>Vocabulary</source>
            <translation>词汇表</translation>
        </message>
        <message>
            <source>Voice</source>
            <translation>旁白</translation>
        </message>
        <message>
            <source>Voice waveform</source>
            <translation>人声波形</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>Waiting for screen capture</source>
            <translation>正在等待屏幕采集</translation>
        </message>
        <message>
            <source>Waiting for the browser…</source>
            <translation>正在等待浏览器…</translation>
        </message>
        <message>
            <source>Waiting for you</source>
            <translation>等你处理</translation>
        </message>
        <message>
            <source>Wallpapers</source>
            <translation>壁纸</translation>
        </message>
        <message>
            <source>Warmth</source>
            <translation>色温</translation>
        </message>
        <message>
            <source>Watch the recording in your default video player</source>
            <translation>在默认视频播放器中观看录像</translation>
        </message>
        <message>
            <source>Watch this take</source>
            <translation>观看此录像</translation>
        </message>
        <message>
            <source>Watermark</source>
            <translation>水印</translation>
        </message>
        <message>
            <source>Watermark on every scene…</source>
            <translation>在所有场景上添加水印…</translation>
        </message>
        <message>
            <source>Watermarks</source>
            <translation>水印</translation>
        </message>
        <message>
            <source>Watermarks and logos placed here stay on top whatever scene or layout is on stage.</source>
            <translation>放在这里的水印和徽标会始终显示在最上层，无论舞台上是哪个场景或布局。</translation>
        </message>
        <message>
            <source>Weight</source>
            <translation>粗细</translation>
        </message>
        <message>
            <source>What the new project starts with</source>
            <translation>新项目的起始内容</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>新功能</translation>
        </message>
        <message>
            <source>When done</source>
            <translation>完成时</translation>
        </message>
        <message>
            <source>When going live</source>
            <translation>开播时</translation>
        </message>
        <message>
            <source>When the post goes out (your time zone)</source>
            <translation>帖子发布的时间（你的时区）</translation>
        </message>
        <message>
            <source>Whenever the recognizer hears the first text, captions use the second instead. Whole words only, ignoring capitals; several words are allowed. Applies to new transcriptions.</source>
            <translation>每当识别器听到第一段文字时，字幕会改用第二段文字。仅限完整词语，不区分大小写；可以包含多个词。适用于新的转写。</translation>
        </message>
        <message>
            <source>Where the footage goes: the whole project or one scene</source>
            <translation type="vanished">素材的去向：整个项目或某个场景</translation>
        </message>
        <message>
            <source>Where the timer sits on the stage</source>
            <translation>计时器在舞台上的位置</translation>
        </message>
        <message>
            <source>Which Pelmora model makes it; Automatic lets Pelmora pick a good one</source>
            <translation>由哪个 Pelmora 模型生成；“自动”让 Pelmora 选择合适的模型</translation>
        </message>
        <message>
            <source>Which connected iPhone or iPad to capture</source>
            <translation>要采集的已连接 iPhone 或 iPad</translation>
        </message>
        <message>
            <source>Which corner the camera bubble sits in</source>
            <translation>摄像头气泡所在的角落</translation>
        </message>
        <message>
            <source>Which display the area is on</source>
            <translation>区域所在的显示器</translation>
        </message>
        <message>
            <source>Which side the camera sits on</source>
            <translation>摄像头所在的一侧</translation>
        </message>
        <message>
            <source>Who sees it</source>
            <translation>谁能看到</translation>
        </message>
        <message>
            <source>Whole project</source>
            <translation>整个项目</translation>
        </message>
        <message>
            <source>Whole screen</source>
            <translation>整个屏幕</translation>
        </message>
        <message>
            <source>Widescreen — YouTube, most streams and calls</source>
            <translation>宽屏——YouTube、大多数直播和通话</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>宽度</translation>
        </message>
        <message>
            <source>Width as a share of the frame. You can also drag the corner handle on the preview.</source>
            <translation>宽度占画面的比例。也可以在预览中拖动角上的手柄。</translation>
        </message>
        <message>
            <source>Width part of the ratio, e.g. 21</source>
            <translation>比例中的宽度部分，例如 21</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Windows are remembered while they stay open. If an app quits, pick its window again.</source>
            <translation>窗口在保持打开期间会被记住。如果应用退出，请重新选择其窗口。</translation>
        </message>
        <message>
            <source>Word by word</source>
            <translation>逐词</translation>
        </message>
        <message>
            <source>Workspace</source>
            <translation>工作区</translation>
        </message>
        <message>
            <source>Write a separate subtitle file that players and YouTube can load</source>
            <translation>写出单独的字幕文件，播放器和 YouTube 都能加载</translation>
        </message>
        <message>
            <source>You can close this tab and go back to Quorvane.</source>
            <translation>你可以关闭此标签页并返回 Quorvane。</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager, or get it from %2$@</source>
            <translation>你的版本是 %1$@。请用软件包管理器更新，或从 %2$@ 获取</translation>
        </message>
        <message>
            <source>You have version %1$@. Update it with your package manager.</source>
            <translation>你的版本是 %1$@。请用软件包管理器更新。</translation>
        </message>
        <message>
            <source>You need at least one scene</source>
            <translation>至少需要一个场景</translation>
        </message>
        <message>
            <source>You're signed in to YouTube</source>
            <translation>你已登录 YouTube</translation>
        </message>
        <message>
            <source>YouTube</source>
            <translation>YouTube</translation>
        </message>
        <message>
            <source>YouTube account</source>
            <translation>YouTube 账号</translation>
        </message>
        <message>
            <source>YouTube didn't return stream details.</source>
            <translation>YouTube 未返回直播详情。</translation>
        </message>
        <message>
            <source>YouTube returned error %1$@.</source>
            <translation>YouTube 返回了错误 %1$@。</translation>
        </message>
        <message>
            <source>YouTube sign-in expired. Sign in again.</source>
            <translation>YouTube 登录已过期。请重新登录。</translation>
        </message>
        <message>
            <source>YouTube sign-in isn't set up in this build.</source>
            <translation>此版本未设置 YouTube 登录。</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>你的姓名</translation>
        </message>
        <message>
            <source>Your name · title</source>
            <translation>你的姓名 · 头衔</translation>
        </message>
        <message>
            <source>Your name, shown on the name card</source>
            <translation>你的姓名，显示在姓名卡上</translation>
        </message>
        <message>
            <source>Your role or company, shown under your name</source>
            <translation>你的职位或公司，显示在姓名下方</translation>
        </message>
        <message>
            <source>Your scenes and look will be replaced. What you have now is saved as “%1$@”.</source>
            <translation>你的场景和外观将被替换。当前内容将保存为“%1$@”。</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. %@ was left as it is, and changes made now won't be kept.</source>
            <translation>无法读取你的设置，因此 Quorvane 已使用默认设置启动。%@ 保持原样，现在所做的更改不会被保存。</translation>
        </message>
        <message>
            <source>Your settings couldn't be read, so Quorvane started with its default settings. The old settings file is kept at %@.</source>
            <translation>无法读取你的设置，因此 Quorvane 已使用默认设置启动。旧的设置文件保存在 %@。</translation>
        </message>
        <message>
            <source>Your stage is %1$@. Switch it to %2$@ so nothing gets cropped.</source>
            <translation>你的舞台是 %1$@。请切换为 %2$@，以免画面被裁切。</translation>
        </message>
        <message>
            <source>Your text here</source>
            <translation>在此输入文字</translation>
        </message>
        <message>
            <source>Your title</source>
            <translation>你的头衔</translation>
        </message>
        <message>
            <source>Your user can't open a camera. Join the video group (sudo usermod -aG video $USER), then log out and in again.</source>
            <translation>你的用户无法打开摄像头。请加入 video 组（sudo usermod -aG video $USER），然后注销并重新登录。</translation>
        </message>
        <message>
            <source>Yours</source>
            <translation>我的</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>Zoom in on clicks</source>
            <translation>点击时放大</translation>
        </message>
        <message>
            <source>Zoom in to choose which part of the screen to show.</source>
            <translation>放大以选择要显示的屏幕部分。</translation>
        </message>
        <message>
            <source>Zoom into the shared screen and keep it there. Auto-zoom on clicks still works on top</source>
            <translation>放大共享屏幕并保持。点击时的自动缩放仍会在此基础上生效</translation>
        </message>
        <message>
            <source>Zoom motion blur</source>
            <translation>缩放运动模糊</translation>
        </message>
        <message>
            <source>Zoom the timeline in or out to edit more precisely</source>
            <translation>放大或缩小时间线以便更精确地编辑</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>摄像头</translation>
        </message>
        <message>
            <source>collapsed</source>
            <translation>已折叠</translation>
        </message>
        <message>
            <source>computer sound</source>
            <translation>电脑声音</translation>
        </message>
        <message>
            <source>dropped: %1$@</source>
            <translation>丢帧：%1$@</translation>
        </message>
        <message>
            <source>expanded</source>
            <translation>已展开</translation>
        </message>
        <message>
            <source>Rounded</source>
            <comment>font</comment>
            <translation>圆体</translation>
        </message>
        <message>
            <source>iPhone</source>
            <translation>iPhone</translation>
        </message>
        <message>
            <source>iPhone Mirroring isn't available on this computer</source>
            <translation>这台电脑上无法使用 iPhone 镜像</translation>
        </message>
        <message>
            <source>iPhone or iPad</source>
            <translation>iPhone 或 iPad</translation>
        </message>
        <message>
            <source>iPhone taps</source>
            <translation>iPhone 轻点</translation>
        </message>
        <message>
            <source>Recording</source>
            <comment>in progress</comment>
            <translation>正在录制</translation>
        </message>
        <message>
            <source>Open</source>
            <comment>is open</comment>
            <translation>已打开</translation>
        </message>
        <message>
            <source>late frames %1$@</source>
            <translation>延迟帧 %1$@</translation>
        </message>
        <message>
            <source>microphone</source>
            <translation>麦克风</translation>
        </message>
        <message>
            <source>moved</source>
            <translation>已移动</translation>
        </message>
        <message>
            <source>no saved scenes — opens with the current ones</source>
            <translation>没有已保存的场景——以当前场景打开</translation>
        </message>
        <message>
            <source>Stage</source>
            <comment>project phase</comment>
            <translation>阶段</translation>
        </message>
        <message>
            <source>render %1$@ ms · p95 %2$@</source>
            <translation>渲染 %1$@ 毫秒 · p95 %2$@</translation>
        </message>
        <message>
            <source>rtmps://…</source>
            <translation>rtmps://…</translation>
        </message>
        <message>
            <source>screen</source>
            <translation>屏幕</translation>
        </message>
        <message>
            <source>screenrecording, tutorial</source>
            <translation>录屏, 教程</translation>
        </message>
        <message>
            <source>Caption</source>
            <comment>social post</comment>
            <translation>文案</translation>
        </message>
        <message>
            <source>the server answered with status %1$@.</source>
            <translation>服务器以状态 %1$@ 作答。</translation>
        </message>
        <message>
            <source>the server's answer isn't an update feed.</source>
            <translation>服务器的回答不是更新源。</translation>
        </message>
        <message>
            <source>this scene</source>
            <translation>此场景</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: at %2$@ × %3$@ pixels it is too large. Choose a picture of at most %4$@ × %5$@ pixels.</source>
            <translation>无法使用“%1$@”：%2$@ × %3$@ 像素太大。请选择不超过 %4$@ × %5$@ 像素的图片。</translation>
        </message>
        <message>
            <source>“%1$@” can't be used: the file is larger than %2$@ MB.</source>
            <translation>无法使用“%1$@”：文件大于 %2$@ MB。</translation>
        </message>
        <message>
            <source>“%1$@” couldn't be read.</source>
            <translation>无法读取“%1$@”。</translation>
        </message>
        <message>
            <source>“%1$@” holds a number no take can have at “%2$@”.</source>
            <translation>“%1$@”的“%2$@”处有任何片段都不可能有的数字。</translation>
        </message>
        <message>
            <source>“%1$@” holds a value of the wrong kind.</source>
            <translation>“%1$@”中有类型错误的值。</translation>
        </message>
        <message>
            <source>“%1$@” is cut short or isn't JSON.</source>
            <translation>“%1$@”被截断或不是 JSON。</translation>
        </message>
        <message>
            <source>“%1$@” is missing.</source>
            <translation>缺少“%1$@”。</translation>
        </message>
        <message>
            <source>“%1$@” is too large to be a take's.</source>
            <translation>“%1$@”太大，不可能属于一个片段。</translation>
        </message>
        <message>
            <source>“%1$@” isn't a regular file.</source>
            <translation>“%1$@”不是普通文件。</translation>
        </message>
        <message>
            <source>“%1$@” of this take ends at %2$@ s, before the rest of the take (%3$@ s): the exported movie lacks it from there. The file was cut short, perhaps when it was recorded or copied.</source>
            <translation type="vanished">此镜次的“%1$@”在 %2$@ 秒处结束，早于镜次的其余部分（%3$@ 秒）：导出的影片从那里起缺少它。文件被截断了，可能是在录制或复制时。</translation>
        </message>
        <message>
            <source>“%1$@” uses the %2$@ layout, which doesn't show the screen. The source above is used when you switch to a layout with the screen.</source>
            <translation>“%1$@”使用 %2$@ 布局，该布局不显示屏幕。切换到包含屏幕的布局时会使用上方的来源。</translation>
        </message>
        <message>
            <source>“%@” can't be used: it isn't a picture Quorvane can read, or the file is damaged.</source>
            <translation>无法使用“%@”：这不是 Quorvane 能读取的图片，或者文件已损坏。</translation>
        </message>
        <message>
            <source>“%@” can't be used: the file can't be read. Check that it is still there and that you may open it.</source>
            <translation>无法使用“%@”：无法读取该文件。请检查它是否仍然存在，以及你是否有权限打开它。</translation>
        </message>
        <message>
            <source>“%@” in “%@”</source>
            <translation>“%@”（位于“%@”）</translation>
        </message>
        <message>
            <source>“%@” isn't a Quorvane preset.</source>
            <translation>“%@”不是 Quorvane 预设。</translation>
        </message>
        <message>
            <source>“screen.mov” and “camera.mov” are missing from the take’s folder. Put them back there to edit this take.</source>
            <translation>镜次文件夹中缺少“screen.mov”和“camera.mov”。请将它们放回那里以编辑此镜次。</translation>
        </message>
        <message>
            <source>”: its scenes, settings and takes. Changes save by themselves.</source>
            <translation type="vanished">”：其场景、设置和录像。更改会自动保存。</translation>
        </message>
        <message>
            <source>−1 min</source>
            <translation>−1 分钟</translation>
        </message>
    </context>
</TS>
