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
    <name>AudioRateNotice</name>
    <message>
        <source>The audio of %1 is written at %2 kbit/s, the most the %3 encoder takes, not at %4 kbit/s.</source>
        <translation>%1 的音频以 %2 kbit/s 写入，这是编码器 %3 所能接受的最高码率，而不是 %4 kbit/s。</translation>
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
    <message>
        <source>%1 ended at %2 of its %3: the file seems cut short</source>
        <translation>%1 在 %2 处结束（应为 %3）：文件似乎不完整</translation>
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
    <name>Catalog</name>
    <message>
        <source>MP4 Video (H.264)</source>
        <translation>MP4 视频 (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.264 video and AAC audio. Plays almost everywhere: computers, phones, tablets and TVs.</source>
        <translation>带 H.264 视频和 AAC 音频的 MPEG-4 文件。几乎到处都能播放：电脑、手机、平板和电视。</translation>
    </message>
    <message>
        <source>AVI Video (XviD)</source>
        <translation>AVI 视频 (XviD)</translation>
    </message>
    <message>
        <source>AVI file with MPEG-4 (XviD) video and MP3 audio, for media players and older set-top boxes.</source>
        <translation>带 MPEG-4 (XviD) 视频和 MP3 音频的 AVI 文件，适用于媒体播放器和旧机顶盒。</translation>
    </message>
    <message>
        <source>AVI Video (DivX compatible)</source>
        <translation>AVI 视频 (兼容 DivX)</translation>
    </message>
    <message>
        <source>MPEG-4 video tagged as DivX with MP3 audio, for DVD players that carry the DivX logo.</source>
        <translation>标记为 DivX 的 MPEG-4 视频，带 MP3 音频，适用于带 DivX 标志的 DVD 播放机。</translation>
    </message>
    <message>
        <source>MKV Video (H.264)</source>
        <translation>MKV 视频 (H.264)</translation>
    </message>
    <message>
        <source>Matroska file with H.264 video and Dolby Digital audio. Keeps subtitles and several audio tracks.</source>
        <translation>带 H.264 视频和杜比数字音频的 Matroska 文件。保留字幕和多条音轨。</translation>
    </message>
    <message>
        <source>QuickTime MOV (H.264)</source>
        <translation>QuickTime MOV (H.264)</translation>
    </message>
    <message>
        <source>QuickTime movie with H.264 video and AAC audio, for Mac computers and video editors.</source>
        <translation>带 H.264 视频和 AAC 音频的 QuickTime 影片，适用于 Mac 电脑和视频编辑软件。</translation>
    </message>
    <message>
        <source>M4V Video (H.264)</source>
        <translation>M4V 视频 (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 video in the M4V container used by media libraries and portable players.</source>
        <translation>M4V 容器中的 MPEG-4 视频，媒体库和便携播放器使用此格式。</translation>
    </message>
    <message>
        <source>WMV Video (Windows Media)</source>
        <translation>WMV 视频 (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Video 8 with Windows Media Audio, for Windows Media Player and many TVs.</source>
        <translation>Windows Media Video 8 配 Windows Media Audio，适用于 Windows Media Player 和许多电视。</translation>
    </message>
    <message>
        <source>ASF Video (Windows Media)</source>
        <translation>ASF 视频 (Windows Media)</translation>
    </message>
    <message>
        <source>Advanced Systems Format with MPEG-4 version 3 video and Windows Media Audio, for streaming on older Windows systems.</source>
        <translation>带 MPEG-4 第 3 版视频和 Windows Media Audio 的高级系统格式 (ASF)，用于旧版 Windows 系统上的流媒体。</translation>
    </message>
    <message>
        <source>MPEG-1 Video</source>
        <translation>MPEG-1 视频</translation>
    </message>
    <message>
        <source>MPEG-1 program stream with MPEG audio. Small, simple and readable by nearly every player.</source>
        <translation>带 MPEG 音频的 MPEG-1 节目流。小巧、简单，几乎所有播放器都能读取。</translation>
    </message>
    <message>
        <source>MPEG-2 Video</source>
        <translation>MPEG-2 视频</translation>
    </message>
    <message>
        <source>MPEG-2 program stream with MPEG audio, the format of digital TV and DVD editing.</source>
        <translation>带 MPEG 音频的 MPEG-2 节目流，数字电视和 DVD 编辑所用的格式。</translation>
    </message>
    <message>
        <source>FLV Video (Flash)</source>
        <translation>FLV 视频 (Flash)</translation>
    </message>
    <message>
        <source>Flash video with Sorenson H.263 video and MP3 audio, for web pages and Flash players.</source>
        <translation>带 Sorenson H.263 视频和 MP3 音频的 Flash 视频，适用于网页和 Flash 播放器。</translation>
    </message>
    <message>
        <source>SWF Video (Flash movie)</source>
        <translation>SWF 视频 (Flash 影片)</translation>
    </message>
    <message>
        <source>Flash movie file that a browser plug-in plays directly, with Flash video and MP3 audio.</source>
        <translation>浏览器插件可直接播放的 Flash 影片文件，带 Flash 视频和 MP3 音频。</translation>
    </message>
    <message>
        <source>3GP Video (phones)</source>
        <translation>3GP 视频 (手机)</translation>
    </message>
    <message>
        <source>3GPP video for basic mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>适用于普通手机的 3GPP 视频，带 MPEG-4 视频和窄带 AAC 音频。</translation>
    </message>
    <message>
        <source>3G2 Video (CDMA phones)</source>
        <translation>3G2 视频 (CDMA 手机)</translation>
    </message>
    <message>
        <source>3GPP2 video for CDMA mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>适用于 CDMA 手机的 3GPP2 视频，带 MPEG-4 视频和窄带 AAC 音频。</translation>
    </message>
    <message>
        <source>DV Video (PAL)</source>
        <translation>DV 视频 (PAL)</translation>
    </message>
    <message>
        <source>Digital Video as recorded by camcorders, 720×576 at 25 frames per second, for tape and video editing.</source>
        <translation>摄像机录制的数字视频 (DV)，720×576，每秒 25 帧，适用于磁带和视频编辑。</translation>
    </message>
    <message>
        <source>Ogg Theora Video</source>
        <translation>Ogg Theora 视频</translation>
    </message>
    <message>
        <source>Free and open Ogg file with Theora video and Vorbis audio, played by browsers and free players.</source>
        <translation>自由开放的 Ogg 文件，带 Theora 视频和 Vorbis 音频，浏览器和自由播放器均可播放。</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC)</source>
        <translation>MP4 视频 (H.265/HEVC)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.265/HEVC video, about half the size of H.264 at the same quality, tagged so that phones, tablets and Mac computers play it, with AAC audio.</source>
        <translation>带 H.265/HEVC 视频的 MPEG-4 文件，同等画质下约为 H.264 的一半大小，已标记以便手机、平板和 Mac 电脑播放，带 AAC 音频。</translation>
    </message>
    <message>
        <source>MKV Video (H.265/HEVC)</source>
        <translation>MKV 视频 (H.265/HEVC)</translation>
    </message>
    <message>
        <source>Matroska file with H.265/HEVC video and AAC audio; keeps subtitles and several audio tracks.</source>
        <translation>带 H.265/HEVC 视频和 AAC 音频的 Matroska 文件；保留字幕和多条音轨。</translation>
    </message>
    <message>
        <source>MP4 Video (AV1)</source>
        <translation>MP4 视频 (AV1)</translation>
    </message>
    <message>
        <source>MPEG-4 file with AV1 video, the free codec of browsers and streaming services, and AAC audio.</source>
        <translation>带 AV1 视频和 AAC 音频的 MPEG-4 文件；AV1 是浏览器和流媒体服务使用的自由编解码器。</translation>
    </message>
    <message>
        <source>MKV Video (AV1)</source>
        <translation>MKV 视频 (AV1)</translation>
    </message>
    <message>
        <source>Matroska file with AV1 video and Opus audio: small files of high quality for computers and media players.</source>
        <translation>带 AV1 视频和 Opus 音频的 Matroska 文件：体积小、画质高，适用于电脑和媒体播放器。</translation>
    </message>
    <message>
        <source>WebM Video (VP9)</source>
        <translation>WebM 视频 (VP9)</translation>
    </message>
    <message>
        <source>WebM file with VP9 video and Opus audio, played by every browser and by video sites.</source>
        <translation>带 VP9 视频和 Opus 音频的 WebM 文件，所有浏览器和视频网站都能播放。</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC 10-bit)</source>
        <translation>MP4 视频 (H.265/HEVC 10 位)</translation>
    </message>
    <message>
        <source>MPEG-4 file with 10-bit H.265/HEVC video, which keeps the depth of HDR and 10-bit camera video, tagged for Apple players, with AAC audio.</source>
        <translation>带 10 位 H.265/HEVC 视频的 MPEG-4 文件，保留 HDR 和 10 位摄像机视频的色深，已为 Apple 播放器标记，带 AAC 音频。</translation>
    </message>
    <message>
        <source>MKV Video (AV1 10-bit)</source>
        <translation>MKV 视频 (AV1 10 位)</translation>
    </message>
    <message>
        <source>Matroska file with 10-bit AV1 video and Opus audio, keeping the depth of HDR and 10-bit camera video.</source>
        <translation>带 10 位 AV1 视频和 Opus 音频的 Matroska 文件，保留 HDR 和 10 位摄像机视频的色深。</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>MP3 音频</translation>
    </message>
    <message>
        <source>MP3 sound at 128 kbps, playable on every computer, phone and music player.</source>
        <translation>128 kbps 的 MP3 音频，任何电脑、手机和音乐播放器都能播放。</translation>
    </message>
    <message>
        <source>MP3 Audio (High Quality)</source>
        <translation>MP3 音频 (高品质)</translation>
    </message>
    <message>
        <source>MP3 sound at 320 kbps, the highest MP3 quality, for music collections.</source>
        <translation>320 kbps 的 MP3 音频，MP3 的最高音质，适合音乐收藏。</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>AAC 音频</translation>
    </message>
    <message>
        <source>Advanced Audio Coding sound, better than MP3 at the same size.</source>
        <translation>高级音频编码 (AAC)，同等大小下音质优于 MP3。</translation>
    </message>
    <message>
        <source>M4A Audio (AAC)</source>
        <translation>M4A 音频 (AAC)</translation>
    </message>
    <message>
        <source>AAC sound in an MPEG-4 file, the format of music libraries and portable players.</source>
        <translation>MPEG-4 文件中的 AAC 音频，音乐库和便携播放器所用的格式。</translation>
    </message>
    <message>
        <source>M4A Audio (Apple Lossless)</source>
        <translation>M4A 音频 (Apple Lossless)</translation>
    </message>
    <message>
        <source>Apple Lossless sound in an MPEG-4 file: exact copies of the original, about half the size of WAV.</source>
        <translation>MPEG-4 文件中的 Apple 无损音频：与原始音频完全一致，大小约为 WAV 的一半。</translation>
    </message>
    <message>
        <source>AC3 Audio (Dolby Digital)</source>
        <translation>AC3 音频 (Dolby Digital)</translation>
    </message>
    <message>
        <source>Dolby Digital sound with up to six channels, for home cinema and DVD authoring.</source>
        <translation>最多六声道的杜比数字音频，适用于家庭影院和 DVD 制作。</translation>
    </message>
    <message>
        <source>WAV Audio (PCM)</source>
        <translation>WAV 音频 (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed 16-bit sound: no loss at all, for editing and burning audio CDs.</source>
        <translation>未压缩的 16 位音频：完全无损，适用于编辑和刻录音频 CD。</translation>
    </message>
    <message>
        <source>WMA Audio (Windows Media)</source>
        <translation>WMA 音频 (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Audio sound for Windows Media Player and many portable players.</source>
        <translation>Windows Media Audio 音频，适用于 Windows Media Player 和许多便携播放器。</translation>
    </message>
    <message>
        <source>OGG Audio (Vorbis)</source>
        <translation>OGG 音频 (Vorbis)</translation>
    </message>
    <message>
        <source>Free Ogg Vorbis sound, compact and of high quality.</source>
        <translation>自由的 Ogg Vorbis 音频，体积小、音质高。</translation>
    </message>
    <message>
        <source>FLAC Audio (lossless)</source>
        <translation>FLAC 音频 (无损)</translation>
    </message>
    <message>
        <source>Free Lossless Audio Codec: the exact original sound in about half the space of WAV.</source>
        <translation>自由无损音频编解码器 (FLAC)：与原始音频完全一致，只占 WAV 约一半的空间。</translation>
    </message>
    <message>
        <source>MKA Audio (Matroska)</source>
        <translation>MKA 音频 (Matroska)</translation>
    </message>
    <message>
        <source>Matroska audio file with Vorbis sound; holds several tracks and chapters.</source>
        <translation>带 Vorbis 音频的 Matroska 音频文件；可容纳多条音轨和章节。</translation>
    </message>
    <message>
        <source>AIFF Audio (PCM)</source>
        <translation>AIFF 音频 (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed Audio Interchange File Format sound, common on Mac computers.</source>
        <translation>未压缩的音频交换文件格式 (AIFF) 音频，在 Mac 电脑上很常见。</translation>
    </message>
    <message>
        <source>AU Audio (Sun)</source>
        <translation>AU 音频 (Sun)</translation>
    </message>
    <message>
        <source>Uncompressed Sun audio file, used on Unix workstations and by Java programs.</source>
        <translation>未压缩的 Sun 音频文件，用于 Unix 工作站和 Java 程序。</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Opus 音频</translation>
    </message>
    <message>
        <source>Opus sound: better than MP3 and AAC at the same size, for music, speech and podcasts.</source>
        <translation>Opus 音频：同等大小下优于 MP3 和 AAC，适用于音乐、语音和播客。</translation>
    </message>
    <message>
        <source>OGG Audio (Opus)</source>
        <translation>OGG 音频 (Opus)</translation>
    </message>
    <message>
        <source>Opus sound in an Ogg file, for players that open Ogg files by their name.</source>
        <translation>Ogg 文件中的 Opus 音频，适用于按文件名打开 Ogg 文件的播放器。</translation>
    </message>
    <message>
        <source>M4A Audio (AAC, high quality)</source>
        <translation>M4A 音频 (AAC，高品质)</translation>
    </message>
    <message>
        <source>AAC sound at 256 kbps in an MPEG-4 file, the quality of music stores.</source>
        <translation>MPEG-4 文件中 256 kbps 的 AAC 音频，音乐商店的音质。</translation>
    </message>
    <message>
        <source>HD MP4 720p (H.264)</source>
        <translation>HD MP4 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition MPEG-4 with H.264 video at 1280×720 and AAC audio.</source>
        <translation>高清 MPEG-4，H.264 视频 1280×720，带 AAC 音频。</translation>
    </message>
    <message>
        <source>HD MP4 1080p (H.264)</source>
        <translation>HD MP4 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD MPEG-4 with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>全高清 MPEG-4，H.264 视频 1920×1080，带 AAC 音频。</translation>
    </message>
    <message>
        <source>HD AVI 720p (XviD)</source>
        <translation>HD AVI 720p (XviD)</translation>
    </message>
    <message>
        <source>High-definition AVI with MPEG-4 (XviD) video at 1280×720 and MP3 audio.</source>
        <translation>高清 AVI，MPEG-4 (XviD) 视频 1280×720，带 MP3 音频。</translation>
    </message>
    <message>
        <source>HD AVI 1080p (XviD)</source>
        <translation>HD AVI 1080p (XviD)</translation>
    </message>
    <message>
        <source>Full HD AVI with MPEG-4 (XviD) video at 1920×1080 and MP3 audio.</source>
        <translation>全高清 AVI，MPEG-4 (XviD) 视频 1920×1080，带 MP3 音频。</translation>
    </message>
    <message>
        <source>HD MKV 720p (H.264)</source>
        <translation>HD MKV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition Matroska with H.264 video at 1280×720 and Dolby Digital audio.</source>
        <translation>高清 Matroska，H.264 视频 1280×720，带杜比数字音频。</translation>
    </message>
    <message>
        <source>HD MKV 1080p (H.264)</source>
        <translation>HD MKV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD Matroska with H.264 video at 1920×1080 and six-channel Dolby Digital audio.</source>
        <translation>全高清 Matroska，H.264 视频 1920×1080，带六声道杜比数字音频。</translation>
    </message>
    <message>
        <source>HD MOV 720p (H.264)</source>
        <translation>HD MOV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition QuickTime movie with H.264 video at 1280×720 and AAC audio.</source>
        <translation>高清 QuickTime 影片，H.264 视频 1280×720，带 AAC 音频。</translation>
    </message>
    <message>
        <source>HD MOV 1080p (H.264)</source>
        <translation>HD MOV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD QuickTime movie with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>全高清 QuickTime 影片，H.264 视频 1920×1080，带 AAC 音频。</translation>
    </message>
    <message>
        <source>HD MPEG-2 720p</source>
        <translation>HD MPEG-2 720p</translation>
    </message>
    <message>
        <source>High-definition MPEG-2 program stream at 1280×720 with MPEG audio, for HD TV sets and editing.</source>
        <translation>高清 MPEG-2 节目流，1280×720，带 MPEG 音频，适用于高清电视和编辑。</translation>
    </message>
    <message>
        <source>HD MPEG-2 1080p</source>
        <translation>HD MPEG-2 1080p</translation>
    </message>
    <message>
        <source>Full HD MPEG-2 program stream at 1920×1080 with MPEG audio.</source>
        <translation>全高清 MPEG-2 节目流，1920×1080，带 MPEG 音频。</translation>
    </message>
    <message>
        <source>HD TS 720p (H.264)</source>
        <translation>HD TS 720p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1280×720, as used by HD broadcasts and media boxes.</source>
        <translation>带 H.264 视频的 MPEG 传输流，1280×720，与高清广播和媒体盒所用相同。</translation>
    </message>
    <message>
        <source>HD TS 1080p (H.264)</source>
        <translation>HD TS 1080p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1920×1080 for HD TV sets and media boxes.</source>
        <translation>带 H.264 视频的 MPEG 传输流，1920×1080，适用于高清电视和媒体盒。</translation>
    </message>
    <message>
        <source>HD WMV 720p</source>
        <translation>HD WMV 720p</translation>
    </message>
    <message>
        <source>High-definition Windows Media Video at 1280×720 with Windows Media Audio.</source>
        <translation>高清 Windows Media Video，1280×720，带 Windows Media Audio。</translation>
    </message>
    <message>
        <source>HD WMV 1080p</source>
        <translation>HD WMV 1080p</translation>
    </message>
    <message>
        <source>Full HD Windows Media Video at 1920×1080 with Windows Media Audio.</source>
        <translation>全高清 Windows Media Video，1920×1080，带 Windows Media Audio。</translation>
    </message>
    <message>
        <source>HD MP4 2160p (H.265)</source>
        <translation>HD MP4 2160p (H.265)</translation>
    </message>
    <message>
        <source>Ultra HD MPEG-4 with H.265/HEVC video at 3840×2160 and AAC audio, for 4K TV sets, phones and tablets.</source>
        <translation>超高清 MPEG-4，H.265/HEVC 视频 3840×2160，带 AAC 音频，适用于 4K 电视、手机和平板。</translation>
    </message>
    <message>
        <source>Smart TV 4K (H.265, 3840×2160)</source>
        <translation>Smart TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC audio for the USB and network players of today&apos;s 4K TV sets.</source>
        <translation>超高清 H.265/HEVC 视频，带 AAC 音频，适用于当今 4K 电视的 USB 和网络播放器。</translation>
    </message>
    <message>
        <source>Smart TV 1080p (H.264, 1920×1080)</source>
        <translation>Smart TV 1080p (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio, which every TV set with a USB or network player of the last ten years plays.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，近十年来任何带 USB 或网络播放器的电视都能播放。</translation>
    </message>
    <message>
        <source>DVD Video (PAL)</source>
        <translation>DVD 视频 (PAL)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×576 and 25 frames per second with Dolby Digital sound, ready for DVD authoring in Europe, Asia and Australia.</source>
        <translation>MPEG-2，720×576，每秒 25 帧，带杜比数字音频，可直接用于欧洲、亚洲和澳大利亚的 DVD 制作。</translation>
    </message>
    <message>
        <source>DVD Video (NTSC)</source>
        <translation>DVD 视频 (NTSC)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×480 and 29.97 frames per second with Dolby Digital sound, ready for DVD authoring in North America and Japan.</source>
        <translation>MPEG-2，720×480，每秒 29.97 帧，带杜比数字音频，可直接用于北美和日本的 DVD 制作。</translation>
    </message>
    <message>
        <source>DVD VOB (PAL)</source>
        <translation>DVD VOB (PAL)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 25 frames per second.</source>
        <translation>DVD 视频对象文件，带 MPEG-2 视频和杜比数字音频，每秒 25 帧。</translation>
    </message>
    <message>
        <source>DVD VOB (NTSC)</source>
        <translation>DVD VOB (NTSC)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 29.97 frames per second.</source>
        <translation>DVD 视频对象文件，带 MPEG-2 视频和杜比数字音频，每秒 29.97 帧。</translation>
    </message>
    <message>
        <source>VCD Video (PAL)</source>
        <translation>VCD 视频 (PAL)</translation>
    </message>
    <message>
        <source>Video CD at 352×288 and 25 frames per second; about 74 minutes fit on one CD.</source>
        <translation>VCD，352×288，每秒 25 帧；一张 CD 约可容纳 74 分钟。</translation>
    </message>
    <message>
        <source>VCD Video (NTSC)</source>
        <translation>VCD 视频 (NTSC)</translation>
    </message>
    <message>
        <source>Video CD at 352×240 and 29.97 frames per second; about 74 minutes fit on one CD.</source>
        <translation>VCD，352×240，每秒 29.97 帧；一张 CD 约可容纳 74 分钟。</translation>
    </message>
    <message>
        <source>Super VCD (PAL)</source>
        <translation>Super VCD (PAL)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×576 and 25 frames per second, sharper than VCD.</source>
        <translation>超级 VCD，MPEG-2，480×576，每秒 25 帧，比 VCD 更清晰。</translation>
    </message>
    <message>
        <source>Super VCD (NTSC)</source>
        <translation>Super VCD (NTSC)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×480 and 29.97 frames per second, sharper than VCD.</source>
        <translation>超级 VCD，MPEG-2，480×480，每秒 29.97 帧，比 VCD 更清晰。</translation>
    </message>
    <message>
        <source>YouTube Video (H.264)</source>
        <translation>YouTube 视频 (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, quick to upload to YouTube.</source>
        <translation>640×360 的 H.264 视频，带 AAC 音频，可快速上传到 YouTube。</translation>
    </message>
    <message>
        <source>YouTube HD (H.264, 1280×720)</source>
        <translation>YouTube HD (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>High-definition H.264 video for YouTube&apos;s HD player.</source>
        <translation>适用于 YouTube 高清播放器的高清 H.264 视频。</translation>
    </message>
    <message>
        <source>WebM Video (VP8)</source>
        <translation>WebM 视频 (VP8)</translation>
    </message>
    <message>
        <source>Open WebM video with VP8 video and Vorbis audio, played by HTML5 browsers without plug-ins.</source>
        <translation>开放的 WebM 视频，带 VP8 视频和 Vorbis 音频，HTML5 浏览器无需插件即可播放。</translation>
    </message>
    <message>
        <source>Facebook Video (H.264)</source>
        <translation>Facebook 视频 (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, sized for posting on Facebook.</source>
        <translation>640×360 的 H.264 视频，带 AAC 音频，尺寸适合发布到 Facebook。</translation>
    </message>
    <message>
        <source>MySpace Video (FLV)</source>
        <translation>MySpace 视频 (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 480×360 for MySpace pages.</source>
        <translation>480×360 的 Flash 视频，适用于 MySpace 页面。</translation>
    </message>
    <message>
        <source>Yahoo! Video (FLV)</source>
        <translation>Yahoo! Video (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 640×360 for Yahoo! Video uploads.</source>
        <translation>640×360 的 Flash 视频，用于上传到 Yahoo! Video。</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo G2)</source>
        <translation>RealMedia 视频 (RealVideo G2)</translation>
    </message>
    <message>
        <source>RealVideo G2 with Dolby Digital audio, for RealPlayer and older streaming servers.</source>
        <translation>带杜比数字音频的 RealVideo G2，适用于 RealPlayer 和旧式流媒体服务器。</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo 1.0)</source>
        <translation>RealMedia 视频 (RealVideo 1.0)</translation>
    </message>
    <message>
        <source>RealVideo 1.0 with Dolby Digital audio, for the oldest RealPlayer versions.</source>
        <translation>带杜比数字音频的 RealVideo 1.0，适用于最早的 RealPlayer 版本。</translation>
    </message>
    <message>
        <source>YouTube Full HD (H.264, 1920×1080)</source>
        <translation>YouTube Full HD (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>H.264 video at 1920×1080 and 8 Mbps with 256 kbps AAC audio, as YouTube recommends for 1080p uploads.</source>
        <translation>1920×1080、8 Mbps 的 H.264 视频，带 256 kbps AAC 音频，符合 YouTube 对 1080p 上传的推荐。</translation>
    </message>
    <message>
        <source>YouTube 4K (H.264, 3840×2160)</source>
        <translation>YouTube 4K (H.264, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.264 video at 3840×2160 and 40 Mbps with 256 kbps AAC audio, as YouTube recommends for 2160p uploads.</source>
        <translation>3840×2160、40 Mbps 的超高清 H.264 视频，带 256 kbps AAC 音频，符合 YouTube 对 2160p 上传的推荐。</translation>
    </message>
    <message>
        <source>Vertical Short Video (H.264, 1080×1920)</source>
        <translation>竖屏短视频 (H.264, 1080×1920)</translation>
    </message>
    <message>
        <source>Upright 9:16 H.264 video at 1080×1920 with AAC audio for YouTube Shorts, Instagram Reels, TikTok and other short-video services.</source>
        <translation>竖屏 9:16 的 H.264 视频，1080×1920，带 AAC 音频，适用于 YouTube Shorts、Instagram Reels、TikTok 等短视频服务。</translation>
    </message>
    <message>
        <source>Messaging Video (H.264, 854×480)</source>
        <translation>即时通讯视频 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>Small H.264 video with AAC audio, about 6.4 MB a minute: a clip of up to two minutes stays under the 16 MB that messengers send.</source>
        <translation>小巧的 H.264 视频，带 AAC 音频，每分钟约 6.4 MB：两分钟以内的片段不超过即时通讯应用可发送的 16 MB。</translation>
    </message>
    <message>
        <source>Apple TV (H.264, 1280×720)</source>
        <translation>Apple TV (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the first Apple TV.</source>
        <translation>1280×720 的 H.264 视频，带 AAC 音频，适用于第一代 Apple TV。</translation>
    </message>
    <message>
        <source>Apple TV 2 (H.264, 1280×720)</source>
        <translation>Apple TV 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the second-generation Apple TV.</source>
        <translation>1280×720 的 H.264 视频，带 AAC 音频，适用于第二代 Apple TV。</translation>
    </message>
    <message>
        <source>Apple TV 3 (H.264, 1920×1080)</source>
        <translation>Apple TV 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Apple TV with 1080p output.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于 1080p 输出的 Apple TV。</translation>
    </message>
    <message>
        <source>iPad (H.264, 1024×576)</source>
        <translation>iPad (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the first iPad, filling the width of its 1024×768 screen.</source>
        <translation>适用于第一代 iPad 的 H.264 视频，铺满其 1024×768 屏幕的宽度。</translation>
    </message>
    <message>
        <source>iPad 2 (H.264, 1280×720)</source>
        <translation>iPad 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad 2.</source>
        <translation>适用于 iPad 2 的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>New iPad (H.264, 1920×1080)</source>
        <translation>New iPad (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the third-generation iPad and its Retina screen.</source>
        <translation>适用于第三代 iPad 及其 Retina 屏幕的全高清 H.264 视频。</translation>
    </message>
    <message>
        <source>iPad 4 (H.264, 1920×1080)</source>
        <translation>iPad 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the fourth-generation iPad with Retina screen.</source>
        <translation>适用于配备 Retina 屏幕的第四代 iPad 的全高清 H.264 视频。</translation>
    </message>
    <message>
        <source>iPad mini (H.264, 1280×720)</source>
        <translation>iPad mini (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad mini.</source>
        <translation>适用于 iPad mini 的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>iPhone 3GS (H.264, 480×320)</source>
        <translation>iPhone 3GS (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video sized for the 480×320 screen of the iPhone 3G and 3GS.</source>
        <translation>尺寸适合 iPhone 3G 和 3GS 的 480×320 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>iPhone 4 (H.264, 960×640)</source>
        <translation>iPhone 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4.</source>
        <translation>适用于 iPhone 4 的 Retina 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>iPhone 4S (H.264, 960×640)</source>
        <translation>iPhone 4S (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4S.</source>
        <translation>适用于 iPhone 4S 的 Retina 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>iPhone 5 (H.264, 1136×640)</source>
        <translation>iPhone 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video that fills the 4-inch screen of the iPhone 5.</source>
        <translation>铺满 iPhone 5 的 4 英寸屏幕的宽屏 H.264 视频。</translation>
    </message>
    <message>
        <source>iPod classic (MPEG-4, 320×240)</source>
        <translation>iPod classic (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod classic and the iPod with video.</source>
        <translation>320×240 的 MPEG-4 视频，适用于 iPod classic 和带视频功能的 iPod。</translation>
    </message>
    <message>
        <source>iPod nano (MPEG-4, 320×240)</source>
        <translation>iPod nano (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod nano with video playback.</source>
        <translation>320×240 的 MPEG-4 视频，适用于支持视频播放的 iPod nano。</translation>
    </message>
    <message>
        <source>iPod touch 3 (H.264, 480×320)</source>
        <translation>iPod touch 3 (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the 480×320 screen of the third-generation iPod touch.</source>
        <translation>适用于第三代 iPod touch 的 480×320 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>iPod touch 4 (H.264, 960×640)</source>
        <translation>iPod touch 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the fourth-generation iPod touch.</source>
        <translation>适用于第四代 iPod touch 的 Retina 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>iPod touch 5 (H.264, 1136×640)</source>
        <translation>iPod touch 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video for the 4-inch screen of the fifth-generation iPod touch.</source>
        <translation>适用于第五代 iPod touch 的 4 英寸屏幕的宽屏 H.264 视频。</translation>
    </message>
    <message>
        <source>iPhone 15 (H.265, 1920×1080)</source>
        <translation>iPhone 15 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the iPhone 15 and the iPhones since the iPhone 8.</source>
        <translation>已为 Apple 播放器标记的全高清 H.265/HEVC 视频，带 AAC 音频，适用于 iPhone 15 及 iPhone 8 以来的 iPhone。</translation>
    </message>
    <message>
        <source>iPhone 15 (H.264, 1920×1080)</source>
        <translation>iPhone 15 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the iPhone 15, and for every app on it that plays H.264 only.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于 iPhone 15 及其上只能播放 H.264 的应用。</translation>
    </message>
    <message>
        <source>iPad 10 (H.265, 1920×1080)</source>
        <translation>iPad 10 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>已为 Apple 播放器标记的全高清 H.265/HEVC 视频，带 AAC 音频，适用于第 10 代 iPad、iPad Air 和 iPad Pro。</translation>
    </message>
    <message>
        <source>iPad 10 (H.264, 1920×1080)</source>
        <translation>iPad 10 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于第 10 代 iPad、iPad Air 和 iPad Pro。</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.265, 3840×2160)</source>
        <translation>Apple TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video tagged for Apple&apos;s players, with AAC or Dolby Digital audio, for the Apple TV 4K.</source>
        <translation>已为 Apple 播放器标记的超高清 H.265/HEVC 视频，带 AAC 或杜比数字音频，适用于 Apple TV 4K。</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.264, 1920×1080)</source>
        <translation>Apple TV 4K (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the Apple TV 4K and the Apple TV HD.</source>
        <translation>全高清 H.264 视频，带 AAC 或杜比数字音频，适用于 Apple TV 4K 和 Apple TV HD。</translation>
    </message>
    <message>
        <source>Galaxy S (H.264, 800×480)</source>
        <translation>Galaxy S (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the 4-inch screen of the Samsung Galaxy S.</source>
        <translation>适用于 Samsung Galaxy S 的 4 英寸屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>Galaxy S II (H.264, 800×480)</source>
        <translation>Galaxy S II (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Galaxy S II.</source>
        <translation>适用于 Samsung Galaxy S II 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Galaxy S III (H.264, 1280×720)</source>
        <translation>Galaxy S III (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the HD screen of the Samsung Galaxy S III.</source>
        <translation>适用于 Samsung Galaxy S III 高清屏幕的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>Galaxy S4 (H.264, 1920×1080)</source>
        <translation>Galaxy S4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Samsung Galaxy S4.</source>
        <translation>适用于 Samsung Galaxy S4 的全高清 H.264 视频。</translation>
    </message>
    <message>
        <source>Galaxy Note (H.264, 1280×720)</source>
        <translation>Galaxy Note (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the large screen of the Samsung Galaxy Note.</source>
        <translation>适用于 Samsung Galaxy Note 大屏幕的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>Galaxy Tab (H.264, 1024×576)</source>
        <translation>Galaxy Tab (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 1024×600 screen of the Samsung Galaxy Tab.</source>
        <translation>适用于 Samsung Galaxy Tab 的 1024×600 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>Captivate (H.264, 800×480)</source>
        <translation>Captivate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Captivate.</source>
        <translation>适用于 Samsung Captivate 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Epic 4G (H.264, 800×480)</source>
        <translation>Epic 4G (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Epic 4G.</source>
        <translation>适用于 Samsung Epic 4G 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Fascinate (H.264, 800×480)</source>
        <translation>Fascinate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Fascinate.</source>
        <translation>适用于 Samsung Fascinate 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Mesmerize (H.264, 800×480)</source>
        <translation>Mesmerize (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Mesmerize.</source>
        <translation>适用于 Samsung Mesmerize 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Moment (MPEG-4, 480×320)</source>
        <translation>Moment (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 3.2-inch screen of the Samsung Moment.</source>
        <translation>适用于 Samsung Moment 的 3.2 英寸屏幕的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Intercept (MPEG-4, 400×240)</source>
        <translation>Intercept (MPEG-4, 400×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 400×240 screen of the Samsung Intercept.</source>
        <translation>适用于 Samsung Intercept 的 400×240 屏幕的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Galaxy i7500 (MPEG-4, 480×320)</source>
        <translation>Galaxy i7500 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the first Samsung Galaxy, the i7500.</source>
        <translation>适用于第一款 Samsung Galaxy（i7500）的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Galaxy Spica (MPEG-4, 480×320)</source>
        <translation>Galaxy Spica (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Samsung Galaxy Spica i5700.</source>
        <translation>适用于 Samsung Galaxy Spica i5700 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.265, 1920×1080)</source>
        <translation>Galaxy S24 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>全高清 H.265/HEVC 视频，带 AAC 音频，适用于 Samsung Galaxy S24 及 Galaxy S20 至 S23。</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.264, 1920×1080)</source>
        <translation>Galaxy S24 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于 Samsung Galaxy S24 及 Galaxy S20 至 S23。</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.265, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>全高清 H.265/HEVC 视频，带 AAC 音频，适用于 Samsung Galaxy Tab S9 及 Tab S 和 Tab A 系列平板。</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.264, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于 Samsung Galaxy Tab S9 及 Tab S 和 Tab A 系列平板。</translation>
    </message>
    <message>
        <source>HTC Desire (H.264, 800×480)</source>
        <translation>HTC Desire (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Desire.</source>
        <translation>适用于 HTC Desire 的 H.264 视频。</translation>
    </message>
    <message>
        <source>HTC Droid Incredible (H.264, 800×480)</source>
        <translation>HTC Droid Incredible (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Droid Incredible.</source>
        <translation>适用于 HTC Droid Incredible 的 H.264 视频。</translation>
    </message>
    <message>
        <source>HTC EVO 4G (H.264, 1280×720)</source>
        <translation>HTC EVO 4G (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the 4.3-inch screen of the HTC EVO 4G.</source>
        <translation>适用于 HTC EVO 4G 的 4.3 英寸屏幕的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>HTC Flyer (H.264, 1024×576)</source>
        <translation>HTC Flyer (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the HTC Flyer tablet.</source>
        <translation>适用于 HTC Flyer 平板的 7 英寸屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>HTC Aria (MPEG-4, 480×320)</source>
        <translation>HTC Aria (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the compact screen of the HTC Aria.</source>
        <translation>适用于 HTC Aria 小巧屏幕的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>HTC One (H.264, 1920×1080)</source>
        <translation>HTC One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the HTC One.</source>
        <translation>适用于 HTC One 的全高清 H.264 视频。</translation>
    </message>
    <message>
        <source>Nexus One (H.264, 800×480)</source>
        <translation>Nexus One (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nexus One.</source>
        <translation>适用于 Nexus One 的 H.264 视频。</translation>
    </message>
    <message>
        <source>HTC Sensation (H.264, 960×540)</source>
        <translation>HTC Sensation (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Sensation.</source>
        <translation>适用于 HTC Sensation 的 qHD 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>HTC Vivid (H.264, 960×540)</source>
        <translation>HTC Vivid (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Vivid.</source>
        <translation>适用于 HTC Vivid 的 qHD 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>HTC Wildfire (MPEG-4, 320×240)</source>
        <translation>HTC Wildfire (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the small screen of the HTC Wildfire.</source>
        <translation>适用于 HTC Wildfire 小屏幕的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Pixel 8 (H.265, 1920×1080)</source>
        <translation>Pixel 8 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Google Pixel 8 and the Android phones of today.</source>
        <translation>全高清 H.265/HEVC 视频，带 AAC 音频，适用于 Google Pixel 8 和当今的 Android 手机。</translation>
    </message>
    <message>
        <source>Pixel 8 (H.264, 1920×1080)</source>
        <translation>Pixel 8 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Google Pixel 8 and every Android phone and tablet.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于 Google Pixel 8 及所有 Android 手机和平板。</translation>
    </message>
    <message>
        <source>BlackBerry Bold (H.264, 480×320)</source>
        <translation>BlackBerry Bold (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the screen of the BlackBerry Bold.</source>
        <translation>适用于 BlackBerry Bold 屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>BlackBerry Curve (MPEG-4, 320×240)</source>
        <translation>BlackBerry Curve (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Curve.</source>
        <translation>适用于 BlackBerry Curve 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>BlackBerry PlayBook (H.264, 1024×576)</source>
        <translation>BlackBerry PlayBook (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the BlackBerry PlayBook.</source>
        <translation>适用于 BlackBerry PlayBook 的 7 英寸屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>BlackBerry Storm (H.264, 480×360)</source>
        <translation>BlackBerry Storm (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the touch screen of the BlackBerry Storm.</source>
        <translation>适用于 BlackBerry Storm 触摸屏的 H.264 视频。</translation>
    </message>
    <message>
        <source>BlackBerry Torch (H.264, 480×360)</source>
        <translation>BlackBerry Torch (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the slider screen of the BlackBerry Torch.</source>
        <translation>适用于 BlackBerry Torch 滑盖屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>BlackBerry Tour (MPEG-4, 480×320)</source>
        <translation>BlackBerry Tour (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Tour.</source>
        <translation>适用于 BlackBerry Tour 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia N8 (H.264, 640×360)</source>
        <translation>Nokia N8 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N8.</source>
        <translation>适用于 Nokia N8 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Nokia N9 (H.264, 854×480)</source>
        <translation>Nokia N9 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N9.</source>
        <translation>适用于 Nokia N9 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Nokia N900 (MPEG-4, 800×480)</source>
        <translation>Nokia N900 (MPEG-4, 800×480)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N900.</source>
        <translation>适用于 Nokia N900 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia N97 (MPEG-4, 640×360)</source>
        <translation>Nokia N97 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N97.</source>
        <translation>适用于 Nokia N97 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia N98 (MPEG-4, 640×360)</source>
        <translation>Nokia N98 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N98.</source>
        <translation>适用于 Nokia N98 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia E7 (H.264, 640×360)</source>
        <translation>Nokia E7 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia E7.</source>
        <translation>适用于 Nokia E7 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Nokia E63 (3GP, 320×240)</source>
        <translation>Nokia E63 (3GP, 320×240)</translation>
    </message>
    <message>
        <source>3GP video with MPEG-4 and narrow-band audio for the Nokia E63.</source>
        <translation>适用于 Nokia E63 的 3GP 视频，采用 MPEG-4 和窄带音频。</translation>
    </message>
    <message>
        <source>Nokia E72 (MPEG-4, 320×240)</source>
        <translation>Nokia E72 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia E72.</source>
        <translation>适用于 Nokia E72 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia X3 (MPEG-4, 320×240)</source>
        <translation>Nokia X3 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X3.</source>
        <translation>适用于 Nokia X3 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia X6 (MPEG-4, 640×360)</source>
        <translation>Nokia X6 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X6.</source>
        <translation>适用于 Nokia X6 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia 5530 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5530 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5530 XpressMusic.</source>
        <translation>适用于 Nokia 5530 XpressMusic 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia 5230 (MPEG-4, 640×360)</source>
        <translation>Nokia 5230 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5230.</source>
        <translation>适用于 Nokia 5230 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>Nokia 5800 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5800 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5800 XpressMusic.</source>
        <translation>适用于 Nokia 5800 XpressMusic 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>PSP (MPEG-4, 320×240)</source>
        <translation>PSP (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 in the PSP&apos;s own MP4 layout; plays on every PSP firmware.</source>
        <translation>320×240 的 MPEG-4 视频，采用 PSP 专用的 MP4 结构；任何 PSP 固件都能播放。</translation>
    </message>
    <message>
        <source>PSP (H.264, 480×272)</source>
        <translation>PSP (H.264, 480×272)</translation>
    </message>
    <message>
        <source>H.264 video that fills the widescreen PSP display; needs firmware 3.30 or later.</source>
        <translation>铺满 PSP 宽屏的 H.264 视频；需要 3.30 或更高版本的固件。</translation>
    </message>
    <message>
        <source>PlayStation 3 (H.264, 1920×1080)</source>
        <translation>PlayStation 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the PlayStation 3.</source>
        <translation>全高清 H.264 视频，带 AAC 音频，适用于 PlayStation 3。</translation>
    </message>
    <message>
        <source>PS Vita (H.264, 960×544)</source>
        <translation>PS Vita (H.264, 960×544)</translation>
    </message>
    <message>
        <source>H.264 video for the 5-inch screen of the PlayStation Vita.</source>
        <translation>适用于 PlayStation Vita 的 5 英寸屏幕的 H.264 视频。</translation>
    </message>
    <message>
        <source>Walkman (H.264, 320×240)</source>
        <translation>Walkman (H.264, 320×240)</translation>
    </message>
    <message>
        <source>H.264 video for Sony Walkman video players.</source>
        <translation>适用于 Sony Walkman 视频播放器的 H.264 视频。</translation>
    </message>
    <message>
        <source>Sony Ericsson Vivaz (H.264, 640×360)</source>
        <translation>Sony Ericsson Vivaz (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Vivaz.</source>
        <translation>适用于 Sony Ericsson Vivaz 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Xperia X10 (H.264, 854×480)</source>
        <translation>Xperia X10 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Xperia X10.</source>
        <translation>适用于 Sony Ericsson Xperia X10 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Xperia X8 (MPEG-4, 480×320)</source>
        <translation>Xperia X8 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Sony Ericsson Xperia X8.</source>
        <translation>适用于 Sony Ericsson Xperia X8 的 MPEG-4 视频。</translation>
    </message>
    <message>
        <source>PlayStation 5 (H.265, 3840×2160)</source>
        <translation>PlayStation 5 (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the PlayStation 5.</source>
        <translation>超高清 H.265/HEVC 视频，带 AAC 或杜比数字音频，适用于 PlayStation 5 的媒体播放器。</translation>
    </message>
    <message>
        <source>PlayStation 4 (H.264, 1920×1080)</source>
        <translation>PlayStation 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the PlayStation 4.</source>
        <translation>全高清 H.264 视频，带 AAC 或杜比数字音频，适用于 PlayStation 4 的媒体播放器。</translation>
    </message>
    <message>
        <source>Xbox 360 (WMV, 1280×720)</source>
        <translation>Xbox 360 (WMV, 1280×720)</translation>
    </message>
    <message>
        <source>Windows Media Video at 1280×720 for the Xbox 360 and Windows Media Center.</source>
        <translation>1280×720 的 Windows Media Video，适用于 Xbox 360 和 Windows Media Center。</translation>
    </message>
    <message>
        <source>Zune (WMV, 320×240)</source>
        <translation>Zune (WMV, 320×240)</translation>
    </message>
    <message>
        <source>Windows Media Video for the Zune player.</source>
        <translation>适用于 Zune 播放器的 Windows Media Video。</translation>
    </message>
    <message>
        <source>Lumia 900 (H.264, 800×480)</source>
        <translation>Lumia 900 (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Windows Phone Nokia Lumia 900.</source>
        <translation>适用于 Windows Phone 手机 Nokia Lumia 900 的 H.264 视频。</translation>
    </message>
    <message>
        <source>Lumia 920 (H.264, 1280×720)</source>
        <translation>Lumia 920 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the Windows Phone Nokia Lumia 920.</source>
        <translation>适用于 Windows Phone 手机 Nokia Lumia 920 的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>Surface RT (H.264, 1280×720)</source>
        <translation>Surface RT (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the widescreen of the Surface with Windows RT.</source>
        <translation>适用于 Windows RT 版 Surface 宽屏的 720p H.264 视频。</translation>
    </message>
    <message>
        <source>Surface Pro (H.264, 1920×1080)</source>
        <translation>Surface Pro (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Surface Pro.</source>
        <translation>适用于 Surface Pro 的全高清 H.264 视频。</translation>
    </message>
    <message>
        <source>Xbox Series X and S (H.265, 3840×2160)</source>
        <translation>Xbox Series X 和 S (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the Xbox Series X and Series S.</source>
        <translation>超高清 H.265/HEVC 视频，带 AAC 或杜比数字音频，适用于 Xbox Series X 和 Series S 的媒体播放器。</translation>
    </message>
    <message>
        <source>Xbox One (H.264, 1920×1080)</source>
        <translation>Xbox One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the Xbox One.</source>
        <translation>全高清 H.264 视频，带 AAC 或杜比数字音频，适用于 Xbox One 的媒体播放器。</translation>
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
    <message>
        <source>Web</source>
        <translation>网络</translation>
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
    <name>EncoderRefusal</name>
    <message>
        <source>The video encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>此转换器没有视频编码器“%1”，因此无法用它写入 %2 文件。</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>此转换器没有音频编码器“%1”，因此无法用它写入 %2 文件。</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; does not encode video, so no %2 file can be written with it.</source>
        <translation>视频编码器“%1”不编码视频，因此无法用它写入 %2 文件。</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; does not encode audio, so no %2 file can be written with it.</source>
        <translation>音频编码器“%1”不编码音频，因此无法用它写入 %2 文件。</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; writes video that %2 files cannot hold.</source>
        <translation>视频编码器“%1”写出的视频无法存入 %2 文件。</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; writes audio that %2 files cannot hold.</source>
        <translation>音频编码器“%1”写出的音频无法存入 %2 文件。</translation>
    </message>
</context>
<context>
    <name>EngineMessage</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is a folder, not a media file</source>
        <translation>%1: 是文件夹，不是媒体文件</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: 不是普通文件</translation>
    </message>
    <message>
        <source>%1: is a list of other inputs (%3), which is not opened</source>
        <translation>%1: 是其他输入的列表（%3），不会打开</translation>
    </message>
    <message>
        <source>%1: is a symbolic link that leads round in a loop</source>
        <translation>%1: 是循环指向自身的符号链接</translation>
    </message>
    <message>
        <source>%1: cannot be reached: permission denied on a folder of its path</source>
        <translation>%1: 无法访问：其路径中的某个文件夹拒绝访问</translation>
    </message>
    <message>
        <source>%1: opening took too long</source>
        <translation>%1: 打开用时过长</translation>
    </message>
    <message>
        <source>%1: refers to another input (%3), which is not opened</source>
        <translation>%1: 引用了另一个输入（%3），不会打开</translation>
    </message>
    <message>
        <source>%1: could not find codec parameters</source>
        <translation>%1: 找不到编解码器参数</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>读取 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Error reading %1: the source stopped yielding data</source>
        <translation>读取 %1 时出错：源不再提供数据</translation>
    </message>
    <message>
        <source>Cannot seek in %1: %2</source>
        <translation>无法在 %1 中定位：%2</translation>
    </message>
    <message>
        <source>The input %1 is damaged: %4 packet(s) could not be decoded</source>
        <translation>输入 %1 已损坏：%4 个数据包无法解码</translation>
    </message>
    <message>
        <source>No audio or video was written to %1</source>
        <translation>没有向 %1 写入任何音频或视频</translation>
    </message>
    <message>
        <source>No video was written to %1</source>
        <translation>没有向 %1 写入视频</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>Cannot create %1: every numbered name of it is taken</source>
        <translation>无法创建 %1：它的所有编号名称都已被占用</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>写入 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Cannot write the header of %1: %2</source>
        <translation>无法写入 %1 的文件头：%2</translation>
    </message>
    <message>
        <source>Error finishing %1: %2</source>
        <translation>完成 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %3: %2</source>
        <translation>无法将 %1 重命名为 %3：%2</translation>
    </message>
    <message>
        <source>%1: no audio or video stream found</source>
        <translation>%1: 未找到音频或视频流</translation>
    </message>
    <message>
        <source>Cannot open the encoder %3: %2</source>
        <translation>无法打开编码器 %3：%2</translation>
    </message>
    <message>
        <source>Error encoding with %3: %2</source>
        <translation>使用 %3 编码时出错：%2</translation>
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
    <name>FitSizeRefusal</name>
    <message>
        <source>The size %1 can be fitted only with a video output; this task writes no video.</source>
        <translation>只有输出视频时才能适配大小 %1；此任务不写入视频。</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted for a merge group, whose parts are converted one by one: choose a bit rate.</source>
        <translation>合并组的各部分逐个转换，无法适配大小 %1：请选择比特率。</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted: the length of the source is not known.</source>
        <translation>无法适配大小 %1：源的时长未知。</translation>
    </message>
    <message>
        <source>The size %1 is too small for %2 of video: the smallest sensible size is %3 (%4 kbit/s of video with the audio).</source>
        <translation>大小 %1 对 %2 的视频来说太小：最小的合理大小为 %3（除音频外 %4 kbit/s 的视频）。</translation>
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
    <message>
        <source>cut short: %1 of %2</source>
        <translation>不完整：%1 / %2</translation>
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
    <name>SourceDescription</name>
    <message>
        <source>%1 X %2 pixels (turned %3 degrees)</source>
        <translation>%1 × %2 像素（旋转 %3 度）</translation>
    </message>
    <message>
        <source>%1 X %2 pixels</source>
        <translation>%1 × %2 像素</translation>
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
    <name>StreamLines</name>
    <message>
        <source>Video %1: %2</source>
        <translation>视频 %1：%2</translation>
    </message>
    <message>
        <source>Audio %1: %2</source>
        <translation>音频 %1：%2</translation>
    </message>
    <message>
        <source>Subtitle %1: %2</source>
        <translation>字幕 %1：%2</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <translation>附件 %1：%2</translation>
    </message>
    <message>
        <source>Data %1: %2</source>
        <translation>数据 %1：%2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 声道</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 声道</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>强制</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>章节：%1</translation>
    </message>
</context>
<context>
    <name>SubtitleNotice</name>
    <message>
        <source>Subtitles of %1 not burned into %2: the file&apos;s name holds characters a filter cannot take (, ; : = [ ] &apos; \ &quot;)</source>
        <translation>%1 的字幕未烧录到 %2：文件名包含滤镜无法接受的字符（, ; : = [ ] &apos; \ &quot;）</translation>
    </message>
    <message>
        <source>No text subtitles to burn into %1</source>
        <translation>没有可烧录到 %1 的文本字幕</translation>
    </message>
    <message>
        <source>Subtitle file %1 left out of %2: %3</source>
        <translation>字幕文件 %1 未放入 %2：%3</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (the container holds no subtitles)</source>
        <translation>%1 中省略的字幕：%2（该容器不能存放字幕）</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (picture subtitles cannot become text)</source>
        <translation>%1 中省略的字幕：%2（图像字幕无法转为文本）</translation>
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
    <message>
        <source>Video and audio converter</source>
        <translation>视频和音频转换器</translation>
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
    <message>
        <source>OK</source>
        <comment>takes the time typed beside it</comment>
        <translation>确定</translation>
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
    <message>
        <source>Basic Info</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation>视频信息</translation>
    </message>
    <message>
        <source>Audio Info</source>
        <translation>音频信息</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>编码器：</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>声道：</translation>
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
    <name>TLOGO_FLASH</name>
    <message>
        <source>Video and audio converter</source>
        <translation>视频和音频转换器</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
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
    <name>TileCaptions</name>
    <message>
        <source>MP4 Video</source>
        <translation>MP4 视频</translation>
    </message>
    <message>
        <source>AVI Video</source>
        <translation>AVI 视频</translation>
    </message>
    <message>
        <source>MKV Video</source>
        <translation>MKV 视频</translation>
    </message>
    <message>
        <source>M4V Video</source>
        <translation>M4V 视频</translation>
    </message>
    <message>
        <source>WMV Video</source>
        <translation>WMV 视频</translation>
    </message>
    <message>
        <source>ASF Video</source>
        <translation>ASF 视频</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Flash 视频</translation>
    </message>
    <message>
        <source>Flash Movie</source>
        <translation>Flash 影片</translation>
    </message>
    <message>
        <source>3GP Video</source>
        <translation>3GP 视频</translation>
    </message>
    <message>
        <source>3G2 Video</source>
        <translation>3G2 视频</translation>
    </message>
    <message>
        <source>DV Video</source>
        <translation>DV 视频</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>MP3 音频</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>AAC 音频</translation>
    </message>
    <message>
        <source>M4A Audio</source>
        <translation>M4A 音频</translation>
    </message>
    <message>
        <source>WAV Audio</source>
        <translation>WAV 音频</translation>
    </message>
    <message>
        <source>WMA Audio</source>
        <translation>WMA 音频</translation>
    </message>
    <message>
        <source>FLAC Audio</source>
        <translation>FLAC 音频</translation>
    </message>
    <message>
        <source>MKA Audio</source>
        <translation>MKA 音频</translation>
    </message>
    <message>
        <source>AIFF Audio</source>
        <translation>AIFF 音频</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Opus 音频</translation>
    </message>
    <message>
        <source>Smart TV 4K</source>
        <translation>智能电视 4K</translation>
    </message>
    <message>
        <source>Smart TV 1080p</source>
        <translation>智能电视 1080p</translation>
    </message>
    <message>
        <source>Vertical 9:16</source>
        <translation>竖屏 9:16</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>即时通讯</translation>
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
    <name>Upgrade</name>
    <message>
        <source>Cannot put %1 into place: %2</source>
        <translation>无法将 %1 放到位：%2</translation>
    </message>
    <message>
        <source>Every replaced file was put back.</source>
        <translation>所有被替换的文件均已恢复。</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>以下文件未能恢复：</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Not a program name: %1</source>
        <translation>不是程序名称：%1</translation>
    </message>
    <message>
        <source>Not a file of this update: %1</source>
        <translation>不是此次更新的文件：%1</translation>
    </message>
    <message>
        <source>Empty update list %1</source>
        <translation>更新列表为空 %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>The update could not be completed.

%1</source>
        <translation>无法完成更新。

%1</translation>
    </message>
    <message>
        <source>Cannot find the program folder.</source>
        <translation>找不到程序文件夹。</translation>
    </message>
    <message>
        <source>The program did not end; nothing was changed.</source>
        <translation>程序未退出；未做任何更改。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未做任何更改。</translation>
    </message>
    <message>
        <source>The update is in place, but the program could not be started again.</source>
        <translation>更新已安装，但无法重新启动程序。</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <source>Fitted to %1 in two passes.</source>
        <translation>两遍编码，适配至 %1。</translation>
    </message>
    <message>
        <source>Constant quality CRF %1.</source>
        <translation>恒定质量 CRF %1。</translation>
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
<context>
    <name>tessaly::uninstall::TUninstallForm</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was successfully removed from your computer.</source>
        <translation>HD Tessaly Pro 已成功从您的计算机中删除。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 项</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was removed, except: %1</source>
        <translation>HD Tessaly Pro 已删除，但以下项目除外：%1</translation>
    </message>
    <message>
        <source>Uninstall Status</source>
        <translation>卸载状态</translation>
    </message>
    <message>
        <source>Please wait while HD Tessaly Pro is removed from your computer.</source>
        <translation>正在从您的计算机中删除 HD Tessaly Pro，请稍候。</translation>
    </message>
    <message>
        <source>Uninstall HD Tessaly Pro...</source>
        <translation>正在卸载 HD Tessaly Pro...</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove HD Tessaly Pro and all of it&apos;s components?</source>
        <translation>确定要彻底删除 HD Tessaly Pro 及其所有组件吗？</translation>
    </message>
    <message>
        <source>Uninstall error!</source>
        <translation>卸载出错！</translation>
    </message>
    <message>
        <source>HD Tessaly Pro Uninstall</source>
        <translation>卸载 HD Tessaly Pro</translation>
    </message>
</context>
</TS>
