<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>&amp;Start Conversion</source>
        <translation>开始转换(&amp;S)</translation>
    </message>
    <message>
        <source>A&amp;fter Done</source>
        <translation>完成后(&amp;F)</translation>
    </message>
</context>
<context>
    <name>AfterDoneMenu</name>
    <message>
        <source>&amp;No Action</source>
        <translation>无操作(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>打开目标文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Exit &amp;and Open Destination Folder</source>
        <translation>退出并打开目标文件夹(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Restart Computer</source>
        <translation>重启计算机(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;hut Down</source>
        <translation>关机(&amp;H)</translation>
    </message>
</context>
<context>
    <name>BatchNotice</name>
    <message>
        <source>Conversion finished: %1 done, %2 failed</source>
        <translation>转换完成：%1 个成功，%2 个失败</translation>
    </message>
    <message>
        <source>Conversion failed!<byte value="xd"/><byte value="xd"/>Because the Encoder(video and audio)，Frame Rate or other parameters does not match!<byte value="xd"/>Please back to main window to reset parameter.<byte value="xd"/><byte value="xd"/>%1: %2</source>
        <translation>转换失败！<byte value="xd"/><byte value="xd"/>因为编码器（视频和音频）、帧率或其他参数不匹配！<byte value="xd"/>请返回主窗口重新设置参数。<byte value="xd"/><byte value="xd"/>%1：%2</translation>
    </message>
    <message>
        <source>the conversion ended with an error.</source>
        <translation>转换因错误而结束。</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The current output folder does not exist, please reselect an output folder.</source>
        <translation>当前输出文件夹不存在，请重新选择输出文件夹。</translation>
    </message>
    <message>
        <source>Can not creating output file. <byte value="xd"/>Please check disk space or operating authority, and select a new output folder.</source>
        <translation>无法创建输出文件。<byte value="xd"/>请检查磁盘空间或操作权限，并选择新的输出文件夹。</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>找不到所需文件，请重新安装！</translation>
    </message>
    <message>
        <source>There are one or more files have no audio. So, if you keep conversion, the merged video will not contain audio.<byte value="xd"/>You can remove the silent file(s) and then start conversion to solve this problem.<byte value="xd"/>Click &quot;Ok&quot; to skip this problem and keep conversion, click &quot;Cancel&quot; back to main window.</source>
        <translation>一个或多个文件没有音频。如果继续转换，合并后的视频将不包含音频。<byte value="xd"/>您可以移除无声文件后再开始转换。<byte value="xd"/>单击“确定”继续转换，单击“取消”返回主窗口。</translation>
    </message>
    <message>
        <source>          Merge Error!          </source>
        <translation>          合并出错！          </translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>100 % Processed</source>
        <translation>已处理 100 %</translation>
    </message>
</context>
<context>
    <name>BoxEntries</name>
    <message>
        <source>Smart Fit</source>
        <translation>智能适配</translation>
    </message>
    <message>
        <source>Keep original</source>
        <translation>保持原样</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Burn in</source>
        <translation>内嵌</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>%1 Channel Mono</source>
        <translation>%1 声道（单声道）</translation>
    </message>
    <message>
        <source>%1 Channels Stereo</source>
        <translation>%1 声道（立体声）</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 声道</translation>
    </message>
    <message>
        <source>Quality: High (CRF %1)</source>
        <translation>质量：高 (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Good (CRF %1)</source>
        <translation>质量：良好 (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Small (CRF %1)</source>
        <translation>质量：小体积 (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: CRF %1</source>
        <translation>质量：CRF %1</translation>
    </message>
    <message>
        <source>Fit to size…</source>
        <translation>适应大小…</translation>
    </message>
    <message>
        <source>Fit to size: %1</source>
        <translation>目标大小：%1</translation>
    </message>
</context>
<context>
    <name>BoxNames</name>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Video bit rate</source>
        <translation>视频比特率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>视频编码器</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>制式</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>音频编码器</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>音频比特率</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>VBR 质量</translation>
    </message>
</context>
<context>
    <name>ChooserPages</name>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>用户配置文件</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>CompletionQuestion</name>
    <message>
        <source>%1 of %2 task finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%2 个任务中已完成 %1 个，失败 %3 个。<byte value="xd"/>是否打开输出文件夹？</translation>
    </message>
    <message>
        <source>%1 of %2 tasks finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%2 个任务中已完成 %1 个，失败 %3 个。<byte value="xd"/>是否打开输出文件夹？</translation>
    </message>
    <message>
        <source>Task has been finished.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>任务已完成。<byte value="xd"/>是否打开输出文件夹？</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Profile &amp;Settings</source>
        <translation>配置文件设置(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>全部勾选(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>全部取消勾选(&amp;U)</translation>
    </message>
</context>
<context>
    <name>EffectTabs</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>浮雕</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪点</translation>
    </message>
    <message>
        <source>Old Film</source>
        <translation>老电影</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
</context>
<context>
    <name>EffectTool</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>找不到所需文件，请重新安装！</translation>
    </message>
</context>
<context>
    <name>EngineStartup</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>找不到所需文件，请重新安装！</translation>
    </message>
    <message>
        <source>Initialization failed, please reinstall! Code=002-1</source>
        <translation>初始化失败，请重新安装！代码=002-1</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Add Files</source>
        <translation>添加文件(&amp;A)</translation>
    </message>
    <message>
        <source>Add F&amp;older</source>
        <translation>添加文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>首选项(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save profile as...</source>
        <translation>配置文件另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>FitSizeDialog</name>
    <message>
        <source>Fit to size</source>
        <translation>适应大小</translation>
    </message>
    <message>
        <source>For example 700, 25.5 or 1.5 GB.</source>
        <translation>例如 700、25.5 或 1.5 GB。</translation>
    </message>
    <message>
        <source>Size of the output file, in MB:</source>
        <translation>输出文件大小（MB）：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>H&amp;ome Page</source>
        <translation>主页(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Product Page</source>
        <translation>产品页面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>电子邮件(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>Add your video and audio files</source>
        <translation>添加您的视频和音频文件</translation>
    </message>
    <message>
        <source>Click the button below, or use File &gt; Add Files / Add Folder.</source>
        <translation>点击下方的按钮，或使用“文件 &gt; 添加文件 / 添加文件夹”。</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>输出配置：</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出目录：</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation>打开快照文件夹</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>选择输出文件夹</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>MergeTool</name>
    <message>
        <source>Merging failed!<byte value="xd"/>If you have open the temp videos in &quot;Merge&quot; folder by other programs, please close it and try again.</source>
        <translation>合并失败！<byte value="xd"/>如果其他程序打开了“Merge”文件夹中的临时视频，请关闭后重试。</translation>
    </message>
</context>
<context>
    <name>OutputSettingsPanel</name>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Video Bit Rate:</source>
        <translation>视频比特率：</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>编码器：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>宽高比：</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>制式：</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>声道：</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>字幕：</translation>
    </message>
    <message>
        <source>What is VBR:</source>
        <translation>什么是 VBR：</translation>
    </message>
    <message>
        <source>Variable bitrate (VBR) is a dynamic bitrate that used in video encoding. As opposed to</source>
        <translation>可变比特率（VBR）是视频编码中使用的一种动态比特率。与</translation>
    </message>
    <message>
        <source>constant bitrate (CBR), VBR files vary the amount of output data per time segment. VBR</source>
        <translation>恒定比特率（CBR）不同，VBR 文件每个时间段的输出数据量是变化的。VBR</translation>
    </message>
    <message>
        <source>allows a higher bitrate (and therefore more storage space) to be allocated to the more</source>
        <translation>允许为媒体文件中较复杂的片段分配更高的比特率（因而占用更多存储空间），</translation>
    </message>
    <message>
        <source>complex segments of media files while less space is allocated to less complex segments.</source>
        <translation>而为较简单的片段分配较少的空间。</translation>
    </message>
    <message>
        <source>The average of these rates can be calculated to produce an average bitrate for the file.</source>
        <translation>这些比特率的平均值即为文件的平均比特率。</translation>
    </message>
    <message>
        <source>Advantages and disadvantages of VBR:</source>
        <translation>VBR 的优缺点：</translation>
    </message>
    <message>
        <source>The advantages of VBR are that it produces a better quality-to-space ratio compared to a</source>
        <translation>VBR 的优点是，与相同数据的 CBR 文件相比，</translation>
    </message>
    <message>
        <source>CBR file of the same data.</source>
        <translation>它能获得更好的质量与体积比。</translation>
    </message>
    <message>
        <source>The disadvantages are that it may take more time to encode,as the process is more complex,</source>
        <translation>缺点是编码过程更复杂，可能需要更多时间，</translation>
    </message>
    <message>
        <source>and that some older hardware might not be compatible with VBR files.</source>
        <translation>而且一些较旧的硬件可能不兼容 VBR 文件。</translation>
    </message>
    <message>
        <source>Help Me Choose:</source>
        <translation>帮我选择：</translation>
    </message>
    <message>
        <source>Video with longer film, complex scene or high-resolution please choose VBR.</source>
        <translation>较长的影片、复杂场景或高分辨率视频请选择 VBR。</translation>
    </message>
    <message>
        <source>Short video or low-resolution video clip please do not choose VBR.</source>
        <translation>短视频或低分辨率视频片段请不要选择 VBR。</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>The computer will restart in %1 s.</source>
        <translation>计算机将在 %1 秒后重启。</translation>
    </message>
    <message>
        <source>The computer will shut down in %1 s.</source>
        <translation>计算机将在 %1 秒后关机。</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>Can not found specified folder, picture has not been saved.</source>
        <translation>找不到指定的文件夹，图片未保存。</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Profile chooser</source>
        <translation>配置文件选择器</translation>
    </message>
    <message>
        <source>Please add video first (Click the “Add” button).</source>
        <translation>请先添加视频（单击“添加”按钮）。</translation>
    </message>
    <message>
        <source>For change output format, please select one or more video files in the list box.</source>
        <translation>要更改输出格式，请在列表中选择一个或多个视频文件。</translation>
    </message>
    <message>
        <source>Output profile: </source>
        <translation>输出配置文件：</translation>
    </message>
</context>
<context>
    <name>ProgressList</name>
    <message>
        <source>stopped: kept %1 s of %2 s</source>
        <translation>已停止：保留了 %2 秒中的 %1 秒</translation>
    </message>
    <message>
        <source>stopped: kept %1 s</source>
        <translation>已停止：保留了 %1 秒</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Overall %1 %</source>
        <translation>总进度 %1 %</translation>
    </message>
    <message>
        <source>, time left </source>
        <translation>，剩余时间 </translation>
    </message>
    <message>
        <source>   Output Folder: </source>
        <translation>   输出文件夹：</translation>
    </message>
</context>
<context>
    <name>RestoreQuestion</name>
    <message>
        <source>Restore the %1 task of the interrupted batch?</source>
        <translation>是否恢复被中断批处理中的 %1 个任务？</translation>
    </message>
    <message>
        <source>Restore the %1 tasks of the interrupted batch?</source>
        <translation>是否恢复被中断批处理中的 %1 个任务？</translation>
    </message>
</context>
<context>
    <name>SkinMessage</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>SkippedTasks</name>
    <message>
        <source>Nothing to convert: check the tasks to convert in the task list.</source>
        <translation>没有要转换的内容：请在任务列表中勾选要转换的任务。</translation>
    </message>
    <message>
        <source>Not converted: no output profile fits the source of these tasks (profile &quot;---&quot;). Choose another profile for them:</source>
        <translation>未转换：没有适合这些任务源文件的输出配置文件（配置文件“---”）。请为它们选择其他配置文件：</translation>
    </message>
    <message>
        <source>Not converted again: these tasks are done already. Change a setting of a task to convert it again:</source>
        <translation>未再次转换：这些任务已经完成。更改任务的某项设置即可再次转换：</translation>
    </message>
    <message>
        <source>Converted without some of what the sources hold:</source>
        <translation>转换时未包含源文件中的部分内容：</translation>
    </message>
</context>
<context>
    <name>SourcePicker</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <translation>视频和音频文件 (%1 %2)</translation>
    </message>
    <message>
        <source>Please Select Folder...</source>
        <translation>请选择文件夹...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>包括子文件夹</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source> Snapshot saved: </source>
        <translation> 快照已保存：</translation>
    </message>
    <message>
        <source>These files could not be read and were not added:</source>
        <translation>以下文件无法读取，未添加：</translation>
    </message>
    <message>
        <source>No video or audio files were found in %1.</source>
        <translation>在 %1 中未找到视频或音频文件。</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>确定要停止转换吗？
某些格式中未完成转换的文件无法正常播放。</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TForm_Convert</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>确定要停止转换吗？
某些格式中未完成转换的文件无法正常播放。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>转换进度</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>总进度</translation>
    </message>
    <message>
        <source>After the conversion is complete, shutdown.</source>
        <translation>转换完成后关机。</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>后台</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_Merge</name>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Merge groups</source>
        <translation>合并组</translation>
    </message>
    <message>
        <source>Sources of the group</source>
        <translation>组内源文件</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>组名称</translation>
    </message>
    <message>
        <source>Move into the group</source>
        <translation>移入组</translation>
    </message>
    <message>
        <source>Move out of the group</source>
        <translation>移出组</translation>
    </message>
    <message>
        <source>Files in the task list:</source>
        <translation>任务列表中的文件：</translation>
    </message>
    <message>
        <source>Merged files (each becomes one output):</source>
        <translation>合并文件（每个生成一个输出）：</translation>
    </message>
    <message>
        <source>Files of the selected merged file, in order:</source>
        <translation>所选合并文件包含的文件（按顺序）：</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_Preferences</name>
    <message>
        <source>No Action</source>
        <translation>无操作</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>打开目标文件夹</translation>
    </message>
    <message>
        <source>Exit and Open Destinaltion Folder</source>
        <translation>退出并打开目标文件夹</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>重启计算机</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>JPEG (High Quality)</source>
        <translation>JPEG（高质量）</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Windows 位图 BMP</translation>
    </message>
    <message>
        <source>Tagged Graphics TGA</source>
        <translation>Tagged Graphics TGA</translation>
    </message>
    <message>
        <source>Tagged Image File Format TIFF</source>
        <translation>标签图像文件格式 TIFF</translation>
    </message>
    <message>
        <source>Graphics Interchange Format GIF </source>
        <translation>图形交换格式 GIF </translation>
    </message>
    <message>
        <source>Portable Network Graphic PNG</source>
        <translation>便携式网络图形 PNG</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Wave File (*.wav)</source>
        <translation>Wave 文件 (*.wav)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Choose snapshot folder</source>
        <translation>选择快照文件夹</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>After Done:</source>
        <translation>完成后：</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>线程优先级</translation>
    </message>
    <message>
        <source>The maximum number of batch conversion (1-10) :</source>
        <translation>最大同时转换数（1-10）：</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>快照文件夹：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>统计：</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>清零</translation>
    </message>
    <message>
        <source>Play sound then the conversion finished.</source>
        <translation>转换完成后播放声音。</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精确</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Check for updates automatically:</source>
        <translation>自动检查更新：</translation>
    </message>
    <message>
        <source>Keep the source&apos;s date on the output files</source>
        <translation>输出文件保留源文件的日期</translation>
    </message>
    <message>
        <source>Restore the task list at start</source>
        <translation>启动时恢复任务列表</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <translation>（下次启动时生效）</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This copy of HD Tessaly Pro was installed by the system&apos;s package manager. Updates come through the package manager.</source>
        <translation>此 HD Tessaly Pro 由系统的软件包管理器安装，更新也通过软件包管理器进行。</translation>
    </message>
</context>
<context>
    <name>TForm_SavePro</name>
    <message>
        <source>Save Profile As</source>
        <translation>配置文件另存为</translation>
    </message>
    <message>
        <source>Please enter the name:</source>
        <translation>请输入名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_Update</name>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>下载进度</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>正在更新 ...</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_clip</name>
    <message>
        <source>Clip</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play the range</source>
        <translation>播放范围</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>从此处开始</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>在此处结束</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>范围起点</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>范围终点</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>TForm_crop</name>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>找不到所需文件，请重新安装！</translation>
    </message>
    <message>
        <source>Cropped area size:</source>
        <translation>裁剪区域大小：</translation>
    </message>
    <message>
        <source>Cropped width</source>
        <translation>裁剪宽度</translation>
    </message>
    <message>
        <source>Cropped height</source>
        <translation>裁剪高度</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_effect</name>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>找不到所需文件，请重新安装！</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_info</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>视频编码器</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>音频编码器</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>音频比特率</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>流</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TForm_seting</name>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>编码器：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>宽高比：</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>制式：</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>声道：</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Keep original volume</source>
        <translation>保持原始音量</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>配置文件设置</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TaskListMenu</name>
    <message>
        <source>Change &amp;Profile</source>
        <translation>更改配置文件(&amp;P)</translation>
    </message>
    <message>
        <source>Add &amp;Effect</source>
        <translation>添加效果(&amp;E)</translation>
    </message>
    <message>
        <source>Add C&amp;lip</source>
        <translation>添加剪辑(&amp;L)</translation>
    </message>
    <message>
        <source>Add C&amp;rop</source>
        <translation>添加裁剪(&amp;R)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>删除(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清空(&amp;C)</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>全部勾选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>全部取消勾选(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>信息(&amp;I)</translation>
    </message>
</context>
<context>
    <name>TaskListModel</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>预计大小</translation>
    </message>
    <message>
        <source>States</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>TaskState</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Add &amp;Profile</source>
        <translation>添加配置文件(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>合并(&amp;M)</translation>
    </message>
    <message>
        <source>C&amp;lip</source>
        <translation>剪辑(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>裁剪(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>效果(&amp;E)</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>打开窗口(&amp;O)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>BYTE</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>yyyy-MM-dd,HH:mm:ss</source>
        <extracomment>A file&apos;s date and time in QDateTime&apos;s format letters: yyyy year, MM month, dd day, HH hour, mm minute, ss second.</extracomment>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Can not updating, please check your network connection!</source>
        <translation>无法更新，请检查网络连接！</translation>
    </message>
    <message>
        <source>No updates available now!</source>
        <translation>暂无可用更新！</translation>
    </message>
    <message>
        <source>Server is unavailable, please try again later!</source>
        <translation>服务器不可用，请稍后重试！</translation>
    </message>
    <message>
        <source>Downloading error! Please try again later.</source>
        <translation>下载出错！请稍后重试。</translation>
    </message>
    <message>
        <source>Downloading finished, the software will restart to complete update.</source>
        <translation>下载完成，软件将重新启动以完成更新。</translation>
    </message>
    <message>
        <source>In updating process, are you sure to exit?</source>
        <translation>正在更新，确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>tessaly::progress::PowerCountdown</name>
    <message>
        <source>Restart Computer</source>
        <translation>重启计算机</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
</context>
<context>
    <name>tessaly::sources::SourceAdder</name>
    <message>
        <source>not a video or audio file the program can read</source>
        <translation>不是本程序能读取的视频或音频文件</translation>
    </message>
</context>
<context>
    <name>tessaly::tasklist::TaskListModel</name>
    <message>
        <source>No fitting profile</source>
        <translation>没有合适的配置文件</translation>
    </message>
    <message>
        <source>This is a sound-only file and the chosen profile makes video. Choose an audio profile (such as MP3) for it; until then Convert leaves it out.</source>
        <translation>这是纯音频文件，而所选配置文件输出视频。请为它选择音频配置文件（如 MP3）；在此之前，转换时会跳过它。</translation>
    </message>
</context>
<context>
    <name>tessaly::tools::TrackBarEdit</name>
    <message>
        <source>Open the track bar</source>
        <translation>打开滑块</translation>
    </message>
</context>
</TS>
