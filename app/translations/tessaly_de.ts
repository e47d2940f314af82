<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>&amp;Start Conversion</source>
        <translation>Konvertierung &amp;starten</translation>
    </message>
    <message>
        <source>A&amp;fter Done</source>
        <translation>&amp;Nach Abschluss</translation>
    </message>
</context>
<context>
    <name>AfterDoneMenu</name>
    <message>
        <source>&amp;No Action</source>
        <translation>&amp;Keine Aktion</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>Ziel&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>Exit &amp;and Open Destination Folder</source>
        <translation>Beenden &amp;und Zielordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Restart Computer</source>
        <translation>Computer neu &amp;starten</translation>
    </message>
    <message>
        <source>S&amp;hut Down</source>
        <translation>&amp;Herunterfahren</translation>
    </message>
</context>
<context>
    <name>AudioRateNotice</name>
    <message>
        <source>The audio of %1 is written at %2 kbit/s, the most the %3 encoder takes, not at %4 kbit/s.</source>
        <translation>Der Ton von %1 wird mit %2 kbit/s geschrieben, dem Höchsten, was der Encoder %3 annimmt, nicht mit %4 kbit/s.</translation>
    </message>
</context>
<context>
    <name>BatchNotice</name>
    <message>
        <source>Conversion finished: %1 done, %2 failed</source>
        <translation>Konvertierung beendet: %1 fertig, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Conversion failed!<byte value="xd"/><byte value="xd"/>Because the Encoder(video and audio)，Frame Rate or other parameters does not match!<byte value="xd"/>Please back to main window to reset parameter.<byte value="xd"/><byte value="xd"/>%1: %2</source>
        <translation>Konvertierung fehlgeschlagen!<byte value="xd"/><byte value="xd"/>Encoder (Video und Audio), Bildrate oder andere Parameter passen nicht zusammen!<byte value="xd"/>Bitte stellen Sie die Parameter im Hauptfenster neu ein.<byte value="xd"/><byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>the conversion ended with an error.</source>
        <translation>die Konvertierung endete mit einem Fehler.</translation>
    </message>
    <message>
        <source>%1 ended at %2 of its %3: the file seems cut short</source>
        <translation>%1 endete bei %2 von %3: die Datei scheint abgeschnitten zu sein</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The current output folder does not exist, please reselect an output folder.</source>
        <translation>Der aktuelle Ausgabeordner existiert nicht. Bitte wählen Sie einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>Can not creating output file. <byte value="xd"/>Please check disk space or operating authority, and select a new output folder.</source>
        <translation>Die Ausgabedatei kann nicht erstellt werden. <byte value="xd"/>Bitte prüfen Sie den freien Speicherplatz und die Zugriffsrechte und wählen Sie einen neuen Ausgabeordner.</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Benötigte Dateien wurden nicht gefunden. Bitte installieren Sie das Programm neu!</translation>
    </message>
    <message>
        <source>There are one or more files have no audio. So, if you keep conversion, the merged video will not contain audio.<byte value="xd"/>You can remove the silent file(s) and then start conversion to solve this problem.<byte value="xd"/>Click &quot;Ok&quot; to skip this problem and keep conversion, click &quot;Cancel&quot; back to main window.</source>
        <translation>Eine oder mehrere Dateien haben keinen Ton. Wenn Sie die Konvertierung fortsetzen, enthält das zusammengefügte Video keinen Ton.<byte value="xd"/>Sie können die stummen Dateien entfernen und die Konvertierung dann erneut starten.<byte value="xd"/>Klicken Sie auf „OK“, um fortzufahren, oder auf „Abbrechen“, um zum Hauptfenster zurückzukehren.</translation>
    </message>
    <message>
        <source>          Merge Error!          </source>
        <translation>          Fehler beim Zusammenfügen!          </translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konvertierung läuft...</translation>
    </message>
    <message>
        <source>100 % Processed</source>
        <translation>100 % verarbeitet</translation>
    </message>
</context>
<context>
    <name>BoxEntries</name>
    <message>
        <source>Smart Fit</source>
        <translation>Auto-Anpassung</translation>
    </message>
    <message>
        <source>Keep original</source>
        <translation>Wie Original</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Burn in</source>
        <translation>Einbrennen</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>%1 Channel Mono</source>
        <translation>%1 Kanal Mono</translation>
    </message>
    <message>
        <source>%1 Channels Stereo</source>
        <translation>%1 Kanäle Stereo</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>Quality: High (CRF %1)</source>
        <translation>Qualität: hoch (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Good (CRF %1)</source>
        <translation>Qualität: gut (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Small (CRF %1)</source>
        <translation>Qualität: kompakt (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: CRF %1</source>
        <translation>Qualität: CRF %1</translation>
    </message>
    <message>
        <source>Fit to size…</source>
        <translation>Auf Größe bringen…</translation>
    </message>
    <message>
        <source>Fit to size: %1</source>
        <translation>Zielgröße: %1</translation>
    </message>
</context>
<context>
    <name>BoxNames</name>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Video bit rate</source>
        <translation>Video-Bitrate</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Video-Encoder</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Audio-Encoder</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Audio-Bitrate</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>VBR-Qualität</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>MP4 Video (H.264)</source>
        <translation>MP4-Video (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.264 video and AAC audio. Plays almost everywhere: computers, phones, tablets and TVs.</source>
        <translation>MPEG-4-Datei mit H.264-Video und AAC-Audio. Läuft fast überall: Computer, Handys, Tablets und Fernseher.</translation>
    </message>
    <message>
        <source>AVI Video (XviD)</source>
        <translation>AVI-Video (XviD)</translation>
    </message>
    <message>
        <source>AVI file with MPEG-4 (XviD) video and MP3 audio, for media players and older set-top boxes.</source>
        <translation>AVI-Datei mit MPEG-4-Video (XviD) und MP3-Audio, für Mediaplayer und ältere Set-Top-Boxen.</translation>
    </message>
    <message>
        <source>AVI Video (DivX compatible)</source>
        <translation>AVI-Video (DivX-kompatibel)</translation>
    </message>
    <message>
        <source>MPEG-4 video tagged as DivX with MP3 audio, for DVD players that carry the DivX logo.</source>
        <translation>Als DivX gekennzeichnetes MPEG-4-Video mit MP3-Audio, für DVD-Player mit DivX-Logo.</translation>
    </message>
    <message>
        <source>MKV Video (H.264)</source>
        <translation>MKV-Video (H.264)</translation>
    </message>
    <message>
        <source>Matroska file with H.264 video and Dolby Digital audio. Keeps subtitles and several audio tracks.</source>
        <translation>Matroska-Datei mit H.264-Video und Dolby-Digital-Audio. Behält Untertitel und mehrere Tonspuren.</translation>
    </message>
    <message>
        <source>QuickTime MOV (H.264)</source>
        <translation>QuickTime MOV (H.264)</translation>
    </message>
    <message>
        <source>QuickTime movie with H.264 video and AAC audio, for Mac computers and video editors.</source>
        <translation>QuickTime-Film mit H.264-Video und AAC-Audio, für Mac-Computer und Videoschnittprogramme.</translation>
    </message>
    <message>
        <source>M4V Video (H.264)</source>
        <translation>M4V-Video (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 video in the M4V container used by media libraries and portable players.</source>
        <translation>MPEG-4-Video im M4V-Container, den Medienbibliotheken und tragbare Player verwenden.</translation>
    </message>
    <message>
        <source>WMV Video (Windows Media)</source>
        <translation>WMV-Video (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Video 8 with Windows Media Audio, for Windows Media Player and many TVs.</source>
        <translation>Windows Media Video 8 mit Windows Media Audio, für den Windows Media Player und viele Fernseher.</translation>
    </message>
    <message>
        <source>ASF Video (Windows Media)</source>
        <translation>ASF-Video (Windows Media)</translation>
    </message>
    <message>
        <source>Advanced Systems Format with MPEG-4 version 3 video and Windows Media Audio, for streaming on older Windows systems.</source>
        <translation>Advanced Systems Format mit MPEG-4-Video Version 3 und Windows Media Audio, zum Streamen auf älteren Windows-Systemen.</translation>
    </message>
    <message>
        <source>MPEG-1 Video</source>
        <translation>MPEG-1-Video</translation>
    </message>
    <message>
        <source>MPEG-1 program stream with MPEG audio. Small, simple and readable by nearly every player.</source>
        <translation>MPEG-1-Programmstream mit MPEG-Audio. Klein, einfach und von fast jedem Player lesbar.</translation>
    </message>
    <message>
        <source>MPEG-2 Video</source>
        <translation>MPEG-2-Video</translation>
    </message>
    <message>
        <source>MPEG-2 program stream with MPEG audio, the format of digital TV and DVD editing.</source>
        <translation>MPEG-2-Programmstream mit MPEG-Audio, das Format von Digitalfernsehen und DVD-Bearbeitung.</translation>
    </message>
    <message>
        <source>FLV Video (Flash)</source>
        <translation>FLV-Video (Flash)</translation>
    </message>
    <message>
        <source>Flash video with Sorenson H.263 video and MP3 audio, for web pages and Flash players.</source>
        <translation>Flash-Video mit Sorenson-H.263-Video und MP3-Audio, für Webseiten und Flash-Player.</translation>
    </message>
    <message>
        <source>SWF Video (Flash movie)</source>
        <translation>SWF-Video (Flash-Film)</translation>
    </message>
    <message>
        <source>Flash movie file that a browser plug-in plays directly, with Flash video and MP3 audio.</source>
        <translation>Flash-Filmdatei, die ein Browser-Plug-in direkt abspielt, mit Flash-Video und MP3-Audio.</translation>
    </message>
    <message>
        <source>3GP Video (phones)</source>
        <translation>3GP-Video (Handys)</translation>
    </message>
    <message>
        <source>3GPP video for basic mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>3GPP-Video für einfache Handys, mit MPEG-4-Video und schmalbandigem AAC-Audio.</translation>
    </message>
    <message>
        <source>3G2 Video (CDMA phones)</source>
        <translation>3G2-Video (CDMA-Handys)</translation>
    </message>
    <message>
        <source>3GPP2 video for CDMA mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>3GPP2-Video für CDMA-Handys, mit MPEG-4-Video und schmalbandigem AAC-Audio.</translation>
    </message>
    <message>
        <source>DV Video (PAL)</source>
        <translation>DV-Video (PAL)</translation>
    </message>
    <message>
        <source>Digital Video as recorded by camcorders, 720×576 at 25 frames per second, for tape and video editing.</source>
        <translation>Digital Video wie von Camcordern aufgenommen, 720×576 mit 25 Bildern pro Sekunde, für Band und Videoschnitt.</translation>
    </message>
    <message>
        <source>Ogg Theora Video</source>
        <translation>Ogg-Theora-Video</translation>
    </message>
    <message>
        <source>Free and open Ogg file with Theora video and Vorbis audio, played by browsers and free players.</source>
        <translation>Freie und offene Ogg-Datei mit Theora-Video und Vorbis-Audio, abgespielt von Browsern und freien Playern.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC)</source>
        <translation>MP4-Video (H.265/HEVC)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.265/HEVC video, about half the size of H.264 at the same quality, tagged so that phones, tablets and Mac computers play it, with AAC audio.</source>
        <translation>MPEG-4-Datei mit H.265/HEVC-Video, etwa halb so groß wie H.264 bei gleicher Qualität, gekennzeichnet für Handys, Tablets und Mac-Computer, mit AAC-Audio.</translation>
    </message>
    <message>
        <source>MKV Video (H.265/HEVC)</source>
        <translation>MKV-Video (H.265/HEVC)</translation>
    </message>
    <message>
        <source>Matroska file with H.265/HEVC video and AAC audio; keeps subtitles and several audio tracks.</source>
        <translation>Matroska-Datei mit H.265/HEVC-Video und AAC-Audio; behält Untertitel und mehrere Tonspuren.</translation>
    </message>
    <message>
        <source>MP4 Video (AV1)</source>
        <translation>MP4-Video (AV1)</translation>
    </message>
    <message>
        <source>MPEG-4 file with AV1 video, the free codec of browsers and streaming services, and AAC audio.</source>
        <translation>MPEG-4-Datei mit AV1-Video, dem freien Codec der Browser und Streamingdienste, und AAC-Audio.</translation>
    </message>
    <message>
        <source>MKV Video (AV1)</source>
        <translation>MKV-Video (AV1)</translation>
    </message>
    <message>
        <source>Matroska file with AV1 video and Opus audio: small files of high quality for computers and media players.</source>
        <translation>Matroska-Datei mit AV1-Video und Opus-Audio: kleine Dateien hoher Qualität für Computer und Mediaplayer.</translation>
    </message>
    <message>
        <source>WebM Video (VP9)</source>
        <translation>WebM-Video (VP9)</translation>
    </message>
    <message>
        <source>WebM file with VP9 video and Opus audio, played by every browser and by video sites.</source>
        <translation>WebM-Datei mit VP9-Video und Opus-Audio, abgespielt von jedem Browser und von Videoportalen.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC 10-bit)</source>
        <translation>MP4-Video (H.265/HEVC 10 Bit)</translation>
    </message>
    <message>
        <source>MPEG-4 file with 10-bit H.265/HEVC video, which keeps the depth of HDR and 10-bit camera video, tagged for Apple players, with AAC audio.</source>
        <translation>MPEG-4-Datei mit 10-Bit-H.265/HEVC-Video, das die Farbtiefe von HDR- und 10-Bit-Kameravideo behält, gekennzeichnet für Apple-Player, mit AAC-Audio.</translation>
    </message>
    <message>
        <source>MKV Video (AV1 10-bit)</source>
        <translation>MKV-Video (AV1 10 Bit)</translation>
    </message>
    <message>
        <source>Matroska file with 10-bit AV1 video and Opus audio, keeping the depth of HDR and 10-bit camera video.</source>
        <translation>Matroska-Datei mit 10-Bit-AV1-Video und Opus-Audio, die die Farbtiefe von HDR- und 10-Bit-Kameravideo behält.</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <source>MP3 sound at 128 kbps, playable on every computer, phone and music player.</source>
        <translation>MP3-Ton mit 128 kbps, abspielbar auf jedem Computer, Handy und Musikplayer.</translation>
    </message>
    <message>
        <source>MP3 Audio (High Quality)</source>
        <translation>MP3-Audio (hohe Qualität)</translation>
    </message>
    <message>
        <source>MP3 sound at 320 kbps, the highest MP3 quality, for music collections.</source>
        <translation>MP3-Ton mit 320 kbps, die höchste MP3-Qualität, für Musiksammlungen.</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>AAC-Audio</translation>
    </message>
    <message>
        <source>Advanced Audio Coding sound, better than MP3 at the same size.</source>
        <translation>Advanced Audio Coding, besser als MP3 bei gleicher Größe.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC)</source>
        <translation>M4A-Audio (AAC)</translation>
    </message>
    <message>
        <source>AAC sound in an MPEG-4 file, the format of music libraries and portable players.</source>
        <translation>AAC-Ton in einer MPEG-4-Datei, das Format von Musikbibliotheken und tragbaren Playern.</translation>
    </message>
    <message>
        <source>M4A Audio (Apple Lossless)</source>
        <translation>M4A-Audio (Apple Lossless)</translation>
    </message>
    <message>
        <source>Apple Lossless sound in an MPEG-4 file: exact copies of the original, about half the size of WAV.</source>
        <translation>Apple-Lossless-Ton in einer MPEG-4-Datei: exakte Kopien des Originals, etwa halb so groß wie WAV.</translation>
    </message>
    <message>
        <source>AC3 Audio (Dolby Digital)</source>
        <translation>AC3-Audio (Dolby Digital)</translation>
    </message>
    <message>
        <source>Dolby Digital sound with up to six channels, for home cinema and DVD authoring.</source>
        <translation>Dolby-Digital-Ton mit bis zu sechs Kanälen, für Heimkino und DVD-Authoring.</translation>
    </message>
    <message>
        <source>WAV Audio (PCM)</source>
        <translation>WAV-Audio (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed 16-bit sound: no loss at all, for editing and burning audio CDs.</source>
        <translation>Unkomprimierter 16-Bit-Ton: überhaupt kein Verlust, zum Bearbeiten und Brennen von Audio-CDs.</translation>
    </message>
    <message>
        <source>WMA Audio (Windows Media)</source>
        <translation>WMA-Audio (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Audio sound for Windows Media Player and many portable players.</source>
        <translation>Windows-Media-Audio-Ton für den Windows Media Player und viele tragbare Player.</translation>
    </message>
    <message>
        <source>OGG Audio (Vorbis)</source>
        <translation>OGG-Audio (Vorbis)</translation>
    </message>
    <message>
        <source>Free Ogg Vorbis sound, compact and of high quality.</source>
        <translation>Freier Ogg-Vorbis-Ton, kompakt und von hoher Qualität.</translation>
    </message>
    <message>
        <source>FLAC Audio (lossless)</source>
        <translation>FLAC-Audio (verlustfrei)</translation>
    </message>
    <message>
        <source>Free Lossless Audio Codec: the exact original sound in about half the space of WAV.</source>
        <translation>Free Lossless Audio Codec: der exakte Originalton auf etwa der Hälfte des Platzes von WAV.</translation>
    </message>
    <message>
        <source>MKA Audio (Matroska)</source>
        <translation>MKA-Audio (Matroska)</translation>
    </message>
    <message>
        <source>Matroska audio file with Vorbis sound; holds several tracks and chapters.</source>
        <translation>Matroska-Audiodatei mit Vorbis-Ton; fasst mehrere Spuren und Kapitel.</translation>
    </message>
    <message>
        <source>AIFF Audio (PCM)</source>
        <translation>AIFF-Audio (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed Audio Interchange File Format sound, common on Mac computers.</source>
        <translation>Unkomprimierter Ton im Audio Interchange File Format, verbreitet auf Mac-Computern.</translation>
    </message>
    <message>
        <source>AU Audio (Sun)</source>
        <translation>AU-Audio (Sun)</translation>
    </message>
    <message>
        <source>Uncompressed Sun audio file, used on Unix workstations and by Java programs.</source>
        <translation>Unkomprimierte Sun-Audiodatei, verwendet auf Unix-Workstations und von Java-Programmen.</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Opus-Audio</translation>
    </message>
    <message>
        <source>Opus sound: better than MP3 and AAC at the same size, for music, speech and podcasts.</source>
        <translation>Opus-Ton: besser als MP3 und AAC bei gleicher Größe, für Musik, Sprache und Podcasts.</translation>
    </message>
    <message>
        <source>OGG Audio (Opus)</source>
        <translation>OGG-Audio (Opus)</translation>
    </message>
    <message>
        <source>Opus sound in an Ogg file, for players that open Ogg files by their name.</source>
        <translation>Opus-Ton in einer Ogg-Datei, für Player, die Ogg-Dateien an ihrem Namen erkennen.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC, high quality)</source>
        <translation>M4A-Audio (AAC, hohe Qualität)</translation>
    </message>
    <message>
        <source>AAC sound at 256 kbps in an MPEG-4 file, the quality of music stores.</source>
        <translation>AAC-Ton mit 256 kbps in einer MPEG-4-Datei, die Qualität der Musikshops.</translation>
    </message>
    <message>
        <source>HD MP4 720p (H.264)</source>
        <translation>HD MP4 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition MPEG-4 with H.264 video at 1280×720 and AAC audio.</source>
        <translation>HD-MPEG-4 mit H.264-Video in 1280×720 und AAC-Audio.</translation>
    </message>
    <message>
        <source>HD MP4 1080p (H.264)</source>
        <translation>HD MP4 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD MPEG-4 with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>Full-HD-MPEG-4 mit H.264-Video in 1920×1080 und AAC-Audio.</translation>
    </message>
    <message>
        <source>HD AVI 720p (XviD)</source>
        <translation>HD AVI 720p (XviD)</translation>
    </message>
    <message>
        <source>High-definition AVI with MPEG-4 (XviD) video at 1280×720 and MP3 audio.</source>
        <translation>HD-AVI mit MPEG-4-Video (XviD) in 1280×720 und MP3-Audio.</translation>
    </message>
    <message>
        <source>HD AVI 1080p (XviD)</source>
        <translation>HD AVI 1080p (XviD)</translation>
    </message>
    <message>
        <source>Full HD AVI with MPEG-4 (XviD) video at 1920×1080 and MP3 audio.</source>
        <translation>Full-HD-AVI mit MPEG-4-Video (XviD) in 1920×1080 und MP3-Audio.</translation>
    </message>
    <message>
        <source>HD MKV 720p (H.264)</source>
        <translation>HD MKV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition Matroska with H.264 video at 1280×720 and Dolby Digital audio.</source>
        <translation>HD-Matroska mit H.264-Video in 1280×720 und Dolby-Digital-Audio.</translation>
    </message>
    <message>
        <source>HD MKV 1080p (H.264)</source>
        <translation>HD MKV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD Matroska with H.264 video at 1920×1080 and six-channel Dolby Digital audio.</source>
        <translation>Full-HD-Matroska mit H.264-Video in 1920×1080 und sechskanaligem Dolby-Digital-Audio.</translation>
    </message>
    <message>
        <source>HD MOV 720p (H.264)</source>
        <translation>HD MOV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition QuickTime movie with H.264 video at 1280×720 and AAC audio.</source>
        <translation>HD-QuickTime-Film mit H.264-Video in 1280×720 und AAC-Audio.</translation>
    </message>
    <message>
        <source>HD MOV 1080p (H.264)</source>
        <translation>HD MOV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD QuickTime movie with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>Full-HD-QuickTime-Film mit H.264-Video in 1920×1080 und AAC-Audio.</translation>
    </message>
    <message>
        <source>HD MPEG-2 720p</source>
        <translation>HD MPEG-2 720p</translation>
    </message>
    <message>
        <source>High-definition MPEG-2 program stream at 1280×720 with MPEG audio, for HD TV sets and editing.</source>
        <translation>HD-MPEG-2-Programmstream in 1280×720 mit MPEG-Audio, für HD-Fernseher und Schnitt.</translation>
    </message>
    <message>
        <source>HD MPEG-2 1080p</source>
        <translation>HD MPEG-2 1080p</translation>
    </message>
    <message>
        <source>Full HD MPEG-2 program stream at 1920×1080 with MPEG audio.</source>
        <translation>Full-HD-MPEG-2-Programmstream in 1920×1080 mit MPEG-Audio.</translation>
    </message>
    <message>
        <source>HD TS 720p (H.264)</source>
        <translation>HD TS 720p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1280×720, as used by HD broadcasts and media boxes.</source>
        <translation>MPEG-Transportstream mit H.264-Video in 1280×720, wie bei HD-Sendungen und Mediaboxen.</translation>
    </message>
    <message>
        <source>HD TS 1080p (H.264)</source>
        <translation>HD TS 1080p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1920×1080 for HD TV sets and media boxes.</source>
        <translation>MPEG-Transportstream mit H.264-Video in 1920×1080 für HD-Fernseher und Mediaboxen.</translation>
    </message>
    <message>
        <source>HD WMV 720p</source>
        <translation>HD WMV 720p</translation>
    </message>
    <message>
        <source>High-definition Windows Media Video at 1280×720 with Windows Media Audio.</source>
        <translation>HD-Windows-Media-Video in 1280×720 mit Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD WMV 1080p</source>
        <translation>HD WMV 1080p</translation>
    </message>
    <message>
        <source>Full HD Windows Media Video at 1920×1080 with Windows Media Audio.</source>
        <translation>Full-HD-Windows-Media-Video in 1920×1080 mit Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD MP4 2160p (H.265)</source>
        <translation>HD MP4 2160p (H.265)</translation>
    </message>
    <message>
        <source>Ultra HD MPEG-4 with H.265/HEVC video at 3840×2160 and AAC audio, for 4K TV sets, phones and tablets.</source>
        <translation>Ultra-HD-MPEG-4 mit H.265/HEVC-Video in 3840×2160 und AAC-Audio, für 4K-Fernseher, Handys und Tablets.</translation>
    </message>
    <message>
        <source>Smart TV 4K (H.265, 3840×2160)</source>
        <translation>Smart TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC audio for the USB and network players of today&apos;s 4K TV sets.</source>
        <translation>Ultra-HD-H.265/HEVC-Video mit AAC-Audio für die USB- und Netzwerkplayer heutiger 4K-Fernseher.</translation>
    </message>
    <message>
        <source>Smart TV 1080p (H.264, 1920×1080)</source>
        <translation>Smart TV 1080p (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio, which every TV set with a USB or network player of the last ten years plays.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio, das jeder Fernseher mit USB- oder Netzwerkplayer der letzten zehn Jahre abspielt.</translation>
    </message>
    <message>
        <source>DVD Video (PAL)</source>
        <translation>DVD-Video (PAL)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×576 and 25 frames per second with Dolby Digital sound, ready for DVD authoring in Europe, Asia and Australia.</source>
        <translation>MPEG-2 in 720×576 mit 25 Bildern pro Sekunde und Dolby-Digital-Ton, bereit für DVD-Authoring in Europa, Asien und Australien.</translation>
    </message>
    <message>
        <source>DVD Video (NTSC)</source>
        <translation>DVD-Video (NTSC)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×480 and 29.97 frames per second with Dolby Digital sound, ready for DVD authoring in North America and Japan.</source>
        <translation>MPEG-2 in 720×480 mit 29,97 Bildern pro Sekunde und Dolby-Digital-Ton, bereit für DVD-Authoring in Nordamerika und Japan.</translation>
    </message>
    <message>
        <source>DVD VOB (PAL)</source>
        <translation>DVD VOB (PAL)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 25 frames per second.</source>
        <translation>DVD-Videoobjektdatei mit MPEG-2-Video und Dolby-Digital-Ton, 25 Bilder pro Sekunde.</translation>
    </message>
    <message>
        <source>DVD VOB (NTSC)</source>
        <translation>DVD VOB (NTSC)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 29.97 frames per second.</source>
        <translation>DVD-Videoobjektdatei mit MPEG-2-Video und Dolby-Digital-Ton, 29,97 Bilder pro Sekunde.</translation>
    </message>
    <message>
        <source>VCD Video (PAL)</source>
        <translation>VCD-Video (PAL)</translation>
    </message>
    <message>
        <source>Video CD at 352×288 and 25 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Video-CD in 352×288 mit 25 Bildern pro Sekunde; etwa 74 Minuten passen auf eine CD.</translation>
    </message>
    <message>
        <source>VCD Video (NTSC)</source>
        <translation>VCD-Video (NTSC)</translation>
    </message>
    <message>
        <source>Video CD at 352×240 and 29.97 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Video-CD in 352×240 mit 29,97 Bildern pro Sekunde; etwa 74 Minuten passen auf eine CD.</translation>
    </message>
    <message>
        <source>Super VCD (PAL)</source>
        <translation>Super VCD (PAL)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×576 and 25 frames per second, sharper than VCD.</source>
        <translation>Super Video CD mit MPEG-2 in 480×576 und 25 Bildern pro Sekunde, schärfer als VCD.</translation>
    </message>
    <message>
        <source>Super VCD (NTSC)</source>
        <translation>Super VCD (NTSC)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×480 and 29.97 frames per second, sharper than VCD.</source>
        <translation>Super Video CD mit MPEG-2 in 480×480 und 29,97 Bildern pro Sekunde, schärfer als VCD.</translation>
    </message>
    <message>
        <source>YouTube Video (H.264)</source>
        <translation>YouTube-Video (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, quick to upload to YouTube.</source>
        <translation>H.264-Video in 640×360 mit AAC-Audio, schnell zu YouTube hochgeladen.</translation>
    </message>
    <message>
        <source>YouTube HD (H.264, 1280×720)</source>
        <translation>YouTube HD (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>High-definition H.264 video for YouTube&apos;s HD player.</source>
        <translation>HD-H.264-Video für den HD-Player von YouTube.</translation>
    </message>
    <message>
        <source>WebM Video (VP8)</source>
        <translation>WebM-Video (VP8)</translation>
    </message>
    <message>
        <source>Open WebM video with VP8 video and Vorbis audio, played by HTML5 browsers without plug-ins.</source>
        <translation>Offenes WebM mit VP8-Video und Vorbis-Audio, abgespielt von HTML5-Browsern ohne Plug-ins.</translation>
    </message>
    <message>
        <source>Facebook Video (H.264)</source>
        <translation>Facebook-Video (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, sized for posting on Facebook.</source>
        <translation>H.264-Video in 640×360 mit AAC-Audio, passend zum Posten auf Facebook.</translation>
    </message>
    <message>
        <source>MySpace Video (FLV)</source>
        <translation>MySpace-Video (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 480×360 for MySpace pages.</source>
        <translation>Flash-Video in 480×360 für MySpace-Seiten.</translation>
    </message>
    <message>
        <source>Yahoo! Video (FLV)</source>
        <translation>Yahoo! Video (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 640×360 for Yahoo! Video uploads.</source>
        <translation>Flash-Video in 640×360 zum Hochladen auf Yahoo! Video.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo G2)</source>
        <translation>RealMedia-Video (RealVideo G2)</translation>
    </message>
    <message>
        <source>RealVideo G2 with Dolby Digital audio, for RealPlayer and older streaming servers.</source>
        <translation>RealVideo G2 mit Dolby-Digital-Audio, für RealPlayer und ältere Streaming-Server.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo 1.0)</source>
        <translation>RealMedia-Video (RealVideo 1.0)</translation>
    </message>
    <message>
        <source>RealVideo 1.0 with Dolby Digital audio, for the oldest RealPlayer versions.</source>
        <translation>RealVideo 1.0 mit Dolby-Digital-Audio, für die ältesten RealPlayer-Versionen.</translation>
    </message>
    <message>
        <source>YouTube Full HD (H.264, 1920×1080)</source>
        <translation>YouTube Full HD (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>H.264 video at 1920×1080 and 8 Mbps with 256 kbps AAC audio, as YouTube recommends for 1080p uploads.</source>
        <translation>H.264-Video in 1920×1080 mit 8 Mbps und 256 kbps AAC-Audio, wie YouTube es für 1080p-Uploads empfiehlt.</translation>
    </message>
    <message>
        <source>YouTube 4K (H.264, 3840×2160)</source>
        <translation>YouTube 4K (H.264, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.264 video at 3840×2160 and 40 Mbps with 256 kbps AAC audio, as YouTube recommends for 2160p uploads.</source>
        <translation>Ultra-HD-H.264-Video in 3840×2160 mit 40 Mbps und 256 kbps AAC-Audio, wie YouTube es für 2160p-Uploads empfiehlt.</translation>
    </message>
    <message>
        <source>Vertical Short Video (H.264, 1080×1920)</source>
        <translation>Hochkant-Kurzvideo (H.264, 1080×1920)</translation>
    </message>
    <message>
        <source>Upright 9:16 H.264 video at 1080×1920 with AAC audio for YouTube Shorts, Instagram Reels, TikTok and other short-video services.</source>
        <translation>Hochkant-H.264-Video (9:16) in 1080×1920 mit AAC-Audio für YouTube Shorts, Instagram Reels, TikTok und andere Kurzvideodienste.</translation>
    </message>
    <message>
        <source>Messaging Video (H.264, 854×480)</source>
        <translation>Messenger-Video (H.264, 854×480)</translation>
    </message>
    <message>
        <source>Small H.264 video with AAC audio, about 6.4 MB a minute: a clip of up to two minutes stays under the 16 MB that messengers send.</source>
        <translation>Kleines H.264-Video mit AAC-Audio, etwa 6,4 MB pro Minute: ein Clip bis zu zwei Minuten bleibt unter den 16 MB, die Messenger senden.</translation>
    </message>
    <message>
        <source>Apple TV (H.264, 1280×720)</source>
        <translation>Apple TV (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the first Apple TV.</source>
        <translation>H.264-Video in 1280×720 mit AAC-Audio für das erste Apple TV.</translation>
    </message>
    <message>
        <source>Apple TV 2 (H.264, 1280×720)</source>
        <translation>Apple TV 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the second-generation Apple TV.</source>
        <translation>H.264-Video in 1280×720 mit AAC-Audio für das Apple TV der zweiten Generation.</translation>
    </message>
    <message>
        <source>Apple TV 3 (H.264, 1920×1080)</source>
        <translation>Apple TV 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Apple TV with 1080p output.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für das Apple TV mit 1080p-Ausgabe.</translation>
    </message>
    <message>
        <source>iPad (H.264, 1024×576)</source>
        <translation>iPad (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the first iPad, filling the width of its 1024×768 screen.</source>
        <translation>H.264-Video für das erste iPad, das die Breite seines 1024×768-Bildschirms füllt.</translation>
    </message>
    <message>
        <source>iPad 2 (H.264, 1280×720)</source>
        <translation>iPad 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad 2.</source>
        <translation>720p-H.264-Video für das iPad 2.</translation>
    </message>
    <message>
        <source>New iPad (H.264, 1920×1080)</source>
        <translation>New iPad (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the third-generation iPad and its Retina screen.</source>
        <translation>Full-HD-H.264-Video für das iPad der dritten Generation und seinen Retina-Bildschirm.</translation>
    </message>
    <message>
        <source>iPad 4 (H.264, 1920×1080)</source>
        <translation>iPad 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the fourth-generation iPad with Retina screen.</source>
        <translation>Full-HD-H.264-Video für das iPad der vierten Generation mit Retina-Bildschirm.</translation>
    </message>
    <message>
        <source>iPad mini (H.264, 1280×720)</source>
        <translation>iPad mini (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad mini.</source>
        <translation>720p-H.264-Video für das iPad mini.</translation>
    </message>
    <message>
        <source>iPhone 3GS (H.264, 480×320)</source>
        <translation>iPhone 3GS (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video sized for the 480×320 screen of the iPhone 3G and 3GS.</source>
        <translation>H.264-Video passend zum 480×320-Bildschirm des iPhone 3G und 3GS.</translation>
    </message>
    <message>
        <source>iPhone 4 (H.264, 960×640)</source>
        <translation>iPhone 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4.</source>
        <translation>H.264-Video für den Retina-Bildschirm des iPhone 4.</translation>
    </message>
    <message>
        <source>iPhone 4S (H.264, 960×640)</source>
        <translation>iPhone 4S (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4S.</source>
        <translation>H.264-Video für den Retina-Bildschirm des iPhone 4S.</translation>
    </message>
    <message>
        <source>iPhone 5 (H.264, 1136×640)</source>
        <translation>iPhone 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video that fills the 4-inch screen of the iPhone 5.</source>
        <translation>Breitbild-H.264-Video, das den 4-Zoll-Bildschirm des iPhone 5 füllt.</translation>
    </message>
    <message>
        <source>iPod classic (MPEG-4, 320×240)</source>
        <translation>iPod classic (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod classic and the iPod with video.</source>
        <translation>MPEG-4-Video in 320×240 für den iPod classic und den iPod mit Video.</translation>
    </message>
    <message>
        <source>iPod nano (MPEG-4, 320×240)</source>
        <translation>iPod nano (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod nano with video playback.</source>
        <translation>MPEG-4-Video in 320×240 für den iPod nano mit Videowiedergabe.</translation>
    </message>
    <message>
        <source>iPod touch 3 (H.264, 480×320)</source>
        <translation>iPod touch 3 (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the 480×320 screen of the third-generation iPod touch.</source>
        <translation>H.264-Video für den 480×320-Bildschirm des iPod touch der dritten Generation.</translation>
    </message>
    <message>
        <source>iPod touch 4 (H.264, 960×640)</source>
        <translation>iPod touch 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the fourth-generation iPod touch.</source>
        <translation>H.264-Video für den Retina-Bildschirm des iPod touch der vierten Generation.</translation>
    </message>
    <message>
        <source>iPod touch 5 (H.264, 1136×640)</source>
        <translation>iPod touch 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video for the 4-inch screen of the fifth-generation iPod touch.</source>
        <translation>Breitbild-H.264-Video für den 4-Zoll-Bildschirm des iPod touch der fünften Generation.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.265, 1920×1080)</source>
        <translation>iPhone 15 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the iPhone 15 and the iPhones since the iPhone 8.</source>
        <translation>Full-HD-H.265/HEVC-Video, gekennzeichnet für Apple-Player, mit AAC-Audio, für das iPhone 15 und die iPhones seit dem iPhone 8.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.264, 1920×1080)</source>
        <translation>iPhone 15 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the iPhone 15, and for every app on it that plays H.264 only.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für das iPhone 15 und jede App darauf, die nur H.264 abspielt.</translation>
    </message>
    <message>
        <source>iPad 10 (H.265, 1920×1080)</source>
        <translation>iPad 10 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Full-HD-H.265/HEVC-Video, gekennzeichnet für Apple-Player, mit AAC-Audio, für das iPad der 10. Generation, das iPad Air und das iPad Pro.</translation>
    </message>
    <message>
        <source>iPad 10 (H.264, 1920×1080)</source>
        <translation>iPad 10 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für das iPad der 10. Generation, das iPad Air und das iPad Pro.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.265, 3840×2160)</source>
        <translation>Apple TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video tagged for Apple&apos;s players, with AAC or Dolby Digital audio, for the Apple TV 4K.</source>
        <translation>Ultra-HD-H.265/HEVC-Video, gekennzeichnet für Apple-Player, mit AAC- oder Dolby-Digital-Audio, für das Apple TV 4K.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.264, 1920×1080)</source>
        <translation>Apple TV 4K (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the Apple TV 4K and the Apple TV HD.</source>
        <translation>Full-HD-H.264-Video mit AAC- oder Dolby-Digital-Audio für das Apple TV 4K und das Apple TV HD.</translation>
    </message>
    <message>
        <source>Galaxy S (H.264, 800×480)</source>
        <translation>Galaxy S (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the 4-inch screen of the Samsung Galaxy S.</source>
        <translation>H.264-Video für den 4-Zoll-Bildschirm des Samsung Galaxy S.</translation>
    </message>
    <message>
        <source>Galaxy S II (H.264, 800×480)</source>
        <translation>Galaxy S II (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Galaxy S II.</source>
        <translation>H.264-Video für das Samsung Galaxy S II.</translation>
    </message>
    <message>
        <source>Galaxy S III (H.264, 1280×720)</source>
        <translation>Galaxy S III (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the HD screen of the Samsung Galaxy S III.</source>
        <translation>720p-H.264-Video für den HD-Bildschirm des Samsung Galaxy S III.</translation>
    </message>
    <message>
        <source>Galaxy S4 (H.264, 1920×1080)</source>
        <translation>Galaxy S4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Samsung Galaxy S4.</source>
        <translation>Full-HD-H.264-Video für das Samsung Galaxy S4.</translation>
    </message>
    <message>
        <source>Galaxy Note (H.264, 1280×720)</source>
        <translation>Galaxy Note (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the large screen of the Samsung Galaxy Note.</source>
        <translation>720p-H.264-Video für den großen Bildschirm des Samsung Galaxy Note.</translation>
    </message>
    <message>
        <source>Galaxy Tab (H.264, 1024×576)</source>
        <translation>Galaxy Tab (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 1024×600 screen of the Samsung Galaxy Tab.</source>
        <translation>H.264-Video für den 1024×600-Bildschirm des Samsung Galaxy Tab.</translation>
    </message>
    <message>
        <source>Captivate (H.264, 800×480)</source>
        <translation>Captivate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Captivate.</source>
        <translation>H.264-Video für das Samsung Captivate.</translation>
    </message>
    <message>
        <source>Epic 4G (H.264, 800×480)</source>
        <translation>Epic 4G (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Epic 4G.</source>
        <translation>H.264-Video für das Samsung Epic 4G.</translation>
    </message>
    <message>
        <source>Fascinate (H.264, 800×480)</source>
        <translation>Fascinate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Fascinate.</source>
        <translation>H.264-Video für das Samsung Fascinate.</translation>
    </message>
    <message>
        <source>Mesmerize (H.264, 800×480)</source>
        <translation>Mesmerize (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Mesmerize.</source>
        <translation>H.264-Video für das Samsung Mesmerize.</translation>
    </message>
    <message>
        <source>Moment (MPEG-4, 480×320)</source>
        <translation>Moment (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 3.2-inch screen of the Samsung Moment.</source>
        <translation>MPEG-4-Video für den 3,2-Zoll-Bildschirm des Samsung Moment.</translation>
    </message>
    <message>
        <source>Intercept (MPEG-4, 400×240)</source>
        <translation>Intercept (MPEG-4, 400×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 400×240 screen of the Samsung Intercept.</source>
        <translation>MPEG-4-Video für den 400×240-Bildschirm des Samsung Intercept.</translation>
    </message>
    <message>
        <source>Galaxy i7500 (MPEG-4, 480×320)</source>
        <translation>Galaxy i7500 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the first Samsung Galaxy, the i7500.</source>
        <translation>MPEG-4-Video für das erste Samsung Galaxy, das i7500.</translation>
    </message>
    <message>
        <source>Galaxy Spica (MPEG-4, 480×320)</source>
        <translation>Galaxy Spica (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Samsung Galaxy Spica i5700.</source>
        <translation>MPEG-4-Video für das Samsung Galaxy Spica i5700.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.265, 1920×1080)</source>
        <translation>Galaxy S24 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Full-HD-H.265/HEVC-Video mit AAC-Audio für das Samsung Galaxy S24 und die Galaxy S20 bis S23.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.264, 1920×1080)</source>
        <translation>Galaxy S24 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für das Samsung Galaxy S24 und die Galaxy S20 bis S23.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.265, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Full-HD-H.265/HEVC-Video mit AAC-Audio für das Samsung Galaxy Tab S9 und die Tablets der Reihen Tab S und Tab A.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.264, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für das Samsung Galaxy Tab S9 und die Tablets der Reihen Tab S und Tab A.</translation>
    </message>
    <message>
        <source>HTC Desire (H.264, 800×480)</source>
        <translation>HTC Desire (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Desire.</source>
        <translation>H.264-Video für das HTC Desire.</translation>
    </message>
    <message>
        <source>HTC Droid Incredible (H.264, 800×480)</source>
        <translation>HTC Droid Incredible (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Droid Incredible.</source>
        <translation>H.264-Video für das HTC Droid Incredible.</translation>
    </message>
    <message>
        <source>HTC EVO 4G (H.264, 1280×720)</source>
        <translation>HTC EVO 4G (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the 4.3-inch screen of the HTC EVO 4G.</source>
        <translation>720p-H.264-Video für den 4,3-Zoll-Bildschirm des HTC EVO 4G.</translation>
    </message>
    <message>
        <source>HTC Flyer (H.264, 1024×576)</source>
        <translation>HTC Flyer (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the HTC Flyer tablet.</source>
        <translation>H.264-Video für den 7-Zoll-Bildschirm des Tablets HTC Flyer.</translation>
    </message>
    <message>
        <source>HTC Aria (MPEG-4, 480×320)</source>
        <translation>HTC Aria (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the compact screen of the HTC Aria.</source>
        <translation>MPEG-4-Video für den kompakten Bildschirm des HTC Aria.</translation>
    </message>
    <message>
        <source>HTC One (H.264, 1920×1080)</source>
        <translation>HTC One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the HTC One.</source>
        <translation>Full-HD-H.264-Video für das HTC One.</translation>
    </message>
    <message>
        <source>Nexus One (H.264, 800×480)</source>
        <translation>Nexus One (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nexus One.</source>
        <translation>H.264-Video für das Nexus One.</translation>
    </message>
    <message>
        <source>HTC Sensation (H.264, 960×540)</source>
        <translation>HTC Sensation (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Sensation.</source>
        <translation>H.264-Video für den qHD-Bildschirm des HTC Sensation.</translation>
    </message>
    <message>
        <source>HTC Vivid (H.264, 960×540)</source>
        <translation>HTC Vivid (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Vivid.</source>
        <translation>H.264-Video für den qHD-Bildschirm des HTC Vivid.</translation>
    </message>
    <message>
        <source>HTC Wildfire (MPEG-4, 320×240)</source>
        <translation>HTC Wildfire (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the small screen of the HTC Wildfire.</source>
        <translation>MPEG-4-Video für den kleinen Bildschirm des HTC Wildfire.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.265, 1920×1080)</source>
        <translation>Pixel 8 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Google Pixel 8 and the Android phones of today.</source>
        <translation>Full-HD-H.265/HEVC-Video mit AAC-Audio für das Google Pixel 8 und die heutigen Android-Handys.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.264, 1920×1080)</source>
        <translation>Pixel 8 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Google Pixel 8 and every Android phone and tablet.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für das Google Pixel 8 und jedes Android-Handy und -Tablet.</translation>
    </message>
    <message>
        <source>BlackBerry Bold (H.264, 480×320)</source>
        <translation>BlackBerry Bold (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the screen of the BlackBerry Bold.</source>
        <translation>H.264-Video für den Bildschirm des BlackBerry Bold.</translation>
    </message>
    <message>
        <source>BlackBerry Curve (MPEG-4, 320×240)</source>
        <translation>BlackBerry Curve (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Curve.</source>
        <translation>MPEG-4-Video für das BlackBerry Curve.</translation>
    </message>
    <message>
        <source>BlackBerry PlayBook (H.264, 1024×576)</source>
        <translation>BlackBerry PlayBook (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the BlackBerry PlayBook.</source>
        <translation>H.264-Video für den 7-Zoll-Bildschirm des BlackBerry PlayBook.</translation>
    </message>
    <message>
        <source>BlackBerry Storm (H.264, 480×360)</source>
        <translation>BlackBerry Storm (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the touch screen of the BlackBerry Storm.</source>
        <translation>H.264-Video für den Touchscreen des BlackBerry Storm.</translation>
    </message>
    <message>
        <source>BlackBerry Torch (H.264, 480×360)</source>
        <translation>BlackBerry Torch (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the slider screen of the BlackBerry Torch.</source>
        <translation>H.264-Video für den Schiebebildschirm des BlackBerry Torch.</translation>
    </message>
    <message>
        <source>BlackBerry Tour (MPEG-4, 480×320)</source>
        <translation>BlackBerry Tour (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Tour.</source>
        <translation>MPEG-4-Video für das BlackBerry Tour.</translation>
    </message>
    <message>
        <source>Nokia N8 (H.264, 640×360)</source>
        <translation>Nokia N8 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N8.</source>
        <translation>H.264-Video für das Nokia N8.</translation>
    </message>
    <message>
        <source>Nokia N9 (H.264, 854×480)</source>
        <translation>Nokia N9 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N9.</source>
        <translation>H.264-Video für das Nokia N9.</translation>
    </message>
    <message>
        <source>Nokia N900 (MPEG-4, 800×480)</source>
        <translation>Nokia N900 (MPEG-4, 800×480)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N900.</source>
        <translation>MPEG-4-Video für das Nokia N900.</translation>
    </message>
    <message>
        <source>Nokia N97 (MPEG-4, 640×360)</source>
        <translation>Nokia N97 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N97.</source>
        <translation>MPEG-4-Video für das Nokia N97.</translation>
    </message>
    <message>
        <source>Nokia N98 (MPEG-4, 640×360)</source>
        <translation>Nokia N98 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N98.</source>
        <translation>MPEG-4-Video für das Nokia N98.</translation>
    </message>
    <message>
        <source>Nokia E7 (H.264, 640×360)</source>
        <translation>Nokia E7 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia E7.</source>
        <translation>H.264-Video für das Nokia E7.</translation>
    </message>
    <message>
        <source>Nokia E63 (3GP, 320×240)</source>
        <translation>Nokia E63 (3GP, 320×240)</translation>
    </message>
    <message>
        <source>3GP video with MPEG-4 and narrow-band audio for the Nokia E63.</source>
        <translation>3GP-Video mit MPEG-4 und schmalbandigem Audio für das Nokia E63.</translation>
    </message>
    <message>
        <source>Nokia E72 (MPEG-4, 320×240)</source>
        <translation>Nokia E72 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia E72.</source>
        <translation>MPEG-4-Video für das Nokia E72.</translation>
    </message>
    <message>
        <source>Nokia X3 (MPEG-4, 320×240)</source>
        <translation>Nokia X3 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X3.</source>
        <translation>MPEG-4-Video für das Nokia X3.</translation>
    </message>
    <message>
        <source>Nokia X6 (MPEG-4, 640×360)</source>
        <translation>Nokia X6 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X6.</source>
        <translation>MPEG-4-Video für das Nokia X6.</translation>
    </message>
    <message>
        <source>Nokia 5530 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5530 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5530 XpressMusic.</source>
        <translation>MPEG-4-Video für das Nokia 5530 XpressMusic.</translation>
    </message>
    <message>
        <source>Nokia 5230 (MPEG-4, 640×360)</source>
        <translation>Nokia 5230 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5230.</source>
        <translation>MPEG-4-Video für das Nokia 5230.</translation>
    </message>
    <message>
        <source>Nokia 5800 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5800 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5800 XpressMusic.</source>
        <translation>MPEG-4-Video für das Nokia 5800 XpressMusic.</translation>
    </message>
    <message>
        <source>PSP (MPEG-4, 320×240)</source>
        <translation>PSP (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 in the PSP&apos;s own MP4 layout; plays on every PSP firmware.</source>
        <translation>MPEG-4-Video in 320×240 im eigenen MP4-Aufbau der PSP; läuft mit jeder PSP-Firmware.</translation>
    </message>
    <message>
        <source>PSP (H.264, 480×272)</source>
        <translation>PSP (H.264, 480×272)</translation>
    </message>
    <message>
        <source>H.264 video that fills the widescreen PSP display; needs firmware 3.30 or later.</source>
        <translation>H.264-Video, das das Breitbild-Display der PSP füllt; braucht Firmware 3.30 oder neuer.</translation>
    </message>
    <message>
        <source>PlayStation 3 (H.264, 1920×1080)</source>
        <translation>PlayStation 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the PlayStation 3.</source>
        <translation>Full-HD-H.264-Video mit AAC-Audio für die PlayStation 3.</translation>
    </message>
    <message>
        <source>PS Vita (H.264, 960×544)</source>
        <translation>PS Vita (H.264, 960×544)</translation>
    </message>
    <message>
        <source>H.264 video for the 5-inch screen of the PlayStation Vita.</source>
        <translation>H.264-Video für den 5-Zoll-Bildschirm der PlayStation Vita.</translation>
    </message>
    <message>
        <source>Walkman (H.264, 320×240)</source>
        <translation>Walkman (H.264, 320×240)</translation>
    </message>
    <message>
        <source>H.264 video for Sony Walkman video players.</source>
        <translation>H.264-Video für Sony-Walkman-Videoplayer.</translation>
    </message>
    <message>
        <source>Sony Ericsson Vivaz (H.264, 640×360)</source>
        <translation>Sony Ericsson Vivaz (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Vivaz.</source>
        <translation>H.264-Video für das Sony Ericsson Vivaz.</translation>
    </message>
    <message>
        <source>Xperia X10 (H.264, 854×480)</source>
        <translation>Xperia X10 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Xperia X10.</source>
        <translation>H.264-Video für das Sony Ericsson Xperia X10.</translation>
    </message>
    <message>
        <source>Xperia X8 (MPEG-4, 480×320)</source>
        <translation>Xperia X8 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Sony Ericsson Xperia X8.</source>
        <translation>MPEG-4-Video für das Sony Ericsson Xperia X8.</translation>
    </message>
    <message>
        <source>PlayStation 5 (H.265, 3840×2160)</source>
        <translation>PlayStation 5 (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the PlayStation 5.</source>
        <translation>Ultra-HD-H.265/HEVC-Video mit AAC- oder Dolby-Digital-Audio für den Mediaplayer der PlayStation 5.</translation>
    </message>
    <message>
        <source>PlayStation 4 (H.264, 1920×1080)</source>
        <translation>PlayStation 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the PlayStation 4.</source>
        <translation>Full-HD-H.264-Video mit AAC- oder Dolby-Digital-Audio für den Mediaplayer der PlayStation 4.</translation>
    </message>
    <message>
        <source>Xbox 360 (WMV, 1280×720)</source>
        <translation>Xbox 360 (WMV, 1280×720)</translation>
    </message>
    <message>
        <source>Windows Media Video at 1280×720 for the Xbox 360 and Windows Media Center.</source>
        <translation>Windows Media Video in 1280×720 für die Xbox 360 und Windows Media Center.</translation>
    </message>
    <message>
        <source>Zune (WMV, 320×240)</source>
        <translation>Zune (WMV, 320×240)</translation>
    </message>
    <message>
        <source>Windows Media Video for the Zune player.</source>
        <translation>Windows Media Video für den Zune-Player.</translation>
    </message>
    <message>
        <source>Lumia 900 (H.264, 800×480)</source>
        <translation>Lumia 900 (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Windows Phone Nokia Lumia 900.</source>
        <translation>H.264-Video für das Windows Phone Nokia Lumia 900.</translation>
    </message>
    <message>
        <source>Lumia 920 (H.264, 1280×720)</source>
        <translation>Lumia 920 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the Windows Phone Nokia Lumia 920.</source>
        <translation>720p-H.264-Video für das Windows Phone Nokia Lumia 920.</translation>
    </message>
    <message>
        <source>Surface RT (H.264, 1280×720)</source>
        <translation>Surface RT (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the widescreen of the Surface with Windows RT.</source>
        <translation>720p-H.264-Video für den Breitbildschirm des Surface mit Windows RT.</translation>
    </message>
    <message>
        <source>Surface Pro (H.264, 1920×1080)</source>
        <translation>Surface Pro (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Surface Pro.</source>
        <translation>Full-HD-H.264-Video für das Surface Pro.</translation>
    </message>
    <message>
        <source>Xbox Series X and S (H.265, 3840×2160)</source>
        <translation>Xbox Series X und S (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the Xbox Series X and Series S.</source>
        <translation>Ultra-HD-H.265/HEVC-Video mit AAC- oder Dolby-Digital-Audio für den Mediaplayer der Xbox Series X und Series S.</translation>
    </message>
    <message>
        <source>Xbox One (H.264, 1920×1080)</source>
        <translation>Xbox One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the Xbox One.</source>
        <translation>Full-HD-H.264-Video mit AAC- oder Dolby-Digital-Audio für den Mediaplayer der Xbox One.</translation>
    </message>
</context>
<context>
    <name>ChooserPages</name>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Eigene Profile</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
</context>
<context>
    <name>CompletionQuestion</name>
    <message>
        <source>%1 of %2 task finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%1 von %2 Aufgabe fertig, %3 fehlgeschlagen.<byte value="xd"/>Möchten Sie den Ausgabeordner öffnen?</translation>
    </message>
    <message>
        <source>%1 of %2 tasks finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%1 von %2 Aufgaben fertig, %3 fehlgeschlagen.<byte value="xd"/>Möchten Sie den Ausgabeordner öffnen?</translation>
    </message>
    <message>
        <source>Task has been finished.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>Die Aufgabe ist abgeschlossen.<byte value="xd"/>Möchten Sie den Ausgabeordner öffnen?</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Profile &amp;Settings</source>
        <translation>&amp;Profileinstellungen</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>Alle an&amp;haken</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Alle a&amp;bhaken</translation>
    </message>
</context>
<context>
    <name>EffectTabs</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Old Film</source>
        <translation>Alter Film</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>EffectTool</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Benötigte Dateien wurden nicht gefunden. Bitte installieren Sie das Programm neu!</translation>
    </message>
</context>
<context>
    <name>EncoderRefusal</name>
    <message>
        <source>The video encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>Der Video-Encoder „%1“ ist in diesem Konverter nicht vorhanden, daher kann damit keine %2-Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>Der Audio-Encoder „%1“ ist in diesem Konverter nicht vorhanden, daher kann damit keine %2-Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; does not encode video, so no %2 file can be written with it.</source>
        <translation>Der Video-Encoder „%1“ kodiert kein Video, daher kann damit keine %2-Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; does not encode audio, so no %2 file can be written with it.</source>
        <translation>Der Audio-Encoder „%1“ kodiert kein Audio, daher kann damit keine %2-Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; writes video that %2 files cannot hold.</source>
        <translation>Der Video-Encoder „%1“ schreibt Video, das %2-Dateien nicht aufnehmen können.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; writes audio that %2 files cannot hold.</source>
        <translation>Der Audio-Encoder „%1“ schreibt Audio, das %2-Dateien nicht aufnehmen können.</translation>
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
        <translation>%1: ist ein Ordner, keine Mediendatei</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: is a list of other inputs (%3), which is not opened</source>
        <translation>%1: ist eine Liste anderer Quellen (%3) und wird nicht geöffnet</translation>
    </message>
    <message>
        <source>%1: is a symbolic link that leads round in a loop</source>
        <translation>%1: ist eine symbolische Verknüpfung, die im Kreis führt</translation>
    </message>
    <message>
        <source>%1: cannot be reached: permission denied on a folder of its path</source>
        <translation>%1: nicht erreichbar: Zugriff auf einen Ordner des Pfads verweigert</translation>
    </message>
    <message>
        <source>%1: opening took too long</source>
        <translation>%1: das Öffnen hat zu lange gedauert</translation>
    </message>
    <message>
        <source>%1: refers to another input (%3), which is not opened</source>
        <translation>%1: verweist auf eine andere Quelle (%3), die nicht geöffnet wird</translation>
    </message>
    <message>
        <source>%1: could not find codec parameters</source>
        <translation>%1: die Codec-Parameter wurden nicht gefunden</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fehler beim Lesen von %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: the source stopped yielding data</source>
        <translation>Fehler beim Lesen von %1: die Quelle liefert keine Daten mehr</translation>
    </message>
    <message>
        <source>Cannot seek in %1: %2</source>
        <translation>In %1 kann nicht gesprungen werden: %2</translation>
    </message>
    <message>
        <source>The input %1 is damaged: %4 packet(s) could not be decoded</source>
        <translation>Die Quelle %1 ist beschädigt: %4 Paket(e) konnten nicht dekodiert werden</translation>
    </message>
    <message>
        <source>No audio or video was written to %1</source>
        <translation>In %1 wurde weder Audio noch Video geschrieben</translation>
    </message>
    <message>
        <source>No video was written to %1</source>
        <translation>In %1 wurde kein Video geschrieben</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: every numbered name of it is taken</source>
        <translation>%1 kann nicht angelegt werden: jeder nummerierte Name davon ist vergeben</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Fehler beim Schreiben von %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the header of %1: %2</source>
        <translation>Der Kopf von %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Error finishing %1: %2</source>
        <translation>Fehler beim Abschließen von %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %3: %2</source>
        <translation>%1 kann nicht in %3 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>%1: no audio or video stream found</source>
        <translation>%1: weder Audio- noch Videospur gefunden</translation>
    </message>
    <message>
        <source>Cannot open the encoder %3: %2</source>
        <translation>Der Encoder %3 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Error encoding with %3: %2</source>
        <translation>Fehler beim Kodieren mit %3: %2</translation>
    </message>
</context>
<context>
    <name>EngineStartup</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Benötigte Dateien wurden nicht gefunden. Bitte installieren Sie das Programm neu!</translation>
    </message>
    <message>
        <source>Initialization failed, please reinstall! Code=002-1</source>
        <translation>Initialisierung fehlgeschlagen. Bitte installieren Sie das Programm neu! Code=002-1</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Add Files</source>
        <translation>Dateien &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add F&amp;older</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Save profile as...</source>
        <translation>Profil &amp;speichern unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>FitSizeDialog</name>
    <message>
        <source>Fit to size</source>
        <translation>Auf Größe bringen</translation>
    </message>
    <message>
        <source>For example 700, 25.5 or 1.5 GB.</source>
        <translation>Zum Beispiel 700, 25.5 oder 1.5 GB.</translation>
    </message>
    <message>
        <source>Size of the output file, in MB:</source>
        <translation>Größe der Ausgabedatei in MB:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FitSizeRefusal</name>
    <message>
        <source>The size %1 can be fitted only with a video output; this task writes no video.</source>
        <translation>Die Größe %1 lässt sich nur mit einer Videoausgabe einhalten; diese Aufgabe schreibt kein Video.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted for a merge group, whose parts are converted one by one: choose a bit rate.</source>
        <translation>Die Größe %1 lässt sich für eine Zusammenfügegruppe nicht einhalten, deren Teile einzeln konvertiert werden: Wählen Sie eine Bitrate.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted: the length of the source is not known.</source>
        <translation>Die Größe %1 lässt sich nicht einhalten: Die Länge der Quelle ist unbekannt.</translation>
    </message>
    <message>
        <source>The size %1 is too small for %2 of video: the smallest sensible size is %3 (%4 kbit/s of video with the audio).</source>
        <translation>Die Größe %1 ist zu klein für %2 Video: Die kleinste sinnvolle Größe ist %3 (%4 kbit/s Video neben dem Audio).</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>H&amp;ome Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Product Page</source>
        <translation>&amp;Produktseite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>Add your video and audio files</source>
        <translation>Fügen Sie Ihre Video- und Audiodateien hinzu</translation>
    </message>
    <message>
        <source>Click the button below, or use File &gt; Add Files / Add Folder.</source>
        <translation>Klicken Sie auf die Schaltfläche unten oder wählen Sie Datei &gt; Dateien hinzufügen / Ordner hinzufügen.</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation>Schnappschussordner öffnen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ktionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MergeTool</name>
    <message>
        <source>Merging failed!<byte value="xd"/>If you have open the temp videos in &quot;Merge&quot; folder by other programs, please close it and try again.</source>
        <translation>Das Zusammenfügen ist fehlgeschlagen!<byte value="xd"/>Wenn die temporären Videos im Ordner „Merge“ in anderen Programmen geöffnet sind, schließen Sie diese bitte und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>OutputSettingsPanel</name>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Video Bit Rate:</source>
        <translation>Video-Bitrate:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Seitenverh.:</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <source>What is VBR:</source>
        <translation>Was ist VBR:</translation>
    </message>
    <message>
        <source>Variable bitrate (VBR) is a dynamic bitrate that used in video encoding. As opposed to</source>
        <translation>Eine variable Bitrate (VBR) ist eine dynamische Bitrate, die bei der Videokodierung verwendet wird. Im Gegensatz</translation>
    </message>
    <message>
        <source>constant bitrate (CBR), VBR files vary the amount of output data per time segment. VBR</source>
        <translation>zur konstanten Bitrate (CBR) ändert sich bei VBR-Dateien die Datenmenge je Zeitabschnitt. VBR</translation>
    </message>
    <message>
        <source>allows a higher bitrate (and therefore more storage space) to be allocated to the more</source>
        <translation>erlaubt es, den komplexeren Abschnitten einer Mediendatei eine höhere Bitrate (und damit mehr Speicherplatz)</translation>
    </message>
    <message>
        <source>complex segments of media files while less space is allocated to less complex segments.</source>
        <translation>zuzuweisen, während weniger komplexe Abschnitte weniger Platz erhalten.</translation>
    </message>
    <message>
        <source>The average of these rates can be calculated to produce an average bitrate for the file.</source>
        <translation>Aus dem Mittel dieser Raten ergibt sich die durchschnittliche Bitrate der Datei.</translation>
    </message>
    <message>
        <source>Advantages and disadvantages of VBR:</source>
        <translation>Vor- und Nachteile von VBR:</translation>
    </message>
    <message>
        <source>The advantages of VBR are that it produces a better quality-to-space ratio compared to a</source>
        <translation>Der Vorteil von VBR ist ein besseres Verhältnis von Qualität zu Dateigröße im Vergleich</translation>
    </message>
    <message>
        <source>CBR file of the same data.</source>
        <translation>zu einer CBR-Datei mit denselben Daten.</translation>
    </message>
    <message>
        <source>The disadvantages are that it may take more time to encode,as the process is more complex,</source>
        <translation>Nachteilig ist, dass die Kodierung länger dauern kann, da der Vorgang aufwendiger ist,</translation>
    </message>
    <message>
        <source>and that some older hardware might not be compatible with VBR files.</source>
        <translation>und dass manche ältere Geräte VBR-Dateien nicht abspielen können.</translation>
    </message>
    <message>
        <source>Help Me Choose:</source>
        <translation>Entscheidungshilfe:</translation>
    </message>
    <message>
        <source>Video with longer film, complex scene or high-resolution please choose VBR.</source>
        <translation>Für lange Filme, komplexe Szenen oder hohe Auflösungen wählen Sie bitte VBR.</translation>
    </message>
    <message>
        <source>Short video or low-resolution video clip please do not choose VBR.</source>
        <translation>Für kurze Videos oder Clips mit niedriger Auflösung wählen Sie bitte kein VBR.</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>The computer will restart in %1 s.</source>
        <translation>Der Computer wird in %1 s neu gestartet.</translation>
    </message>
    <message>
        <source>The computer will shut down in %1 s.</source>
        <translation>Der Computer wird in %1 s heruntergefahren.</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>Can not found specified folder, picture has not been saved.</source>
        <translation>Der angegebene Ordner wurde nicht gefunden, das Bild wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Profile chooser</source>
        <translation>Profilauswahl</translation>
    </message>
    <message>
        <source>Please add video first (Click the “Add” button).</source>
        <translation>Bitte fügen Sie zuerst ein Video hinzu (Schaltfläche „Hinzufügen“).</translation>
    </message>
    <message>
        <source>For change output format, please select one or more video files in the list box.</source>
        <translation>Um das Ausgabeformat zu ändern, wählen Sie bitte eine oder mehrere Videodateien in der Liste aus.</translation>
    </message>
    <message>
        <source>Output profile: </source>
        <translation>Ausgabeprofil: </translation>
    </message>
</context>
<context>
    <name>ProgressList</name>
    <message>
        <source>stopped: kept %1 s of %2 s</source>
        <translation>angehalten: %1 s von %2 s behalten</translation>
    </message>
    <message>
        <source>stopped: kept %1 s</source>
        <translation>angehalten: %1 s behalten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Overall %1 %</source>
        <translation>Gesamt %1 %</translation>
    </message>
    <message>
        <source>, time left </source>
        <translation>, Restzeit </translation>
    </message>
    <message>
        <source>   Output Folder: </source>
        <translation>   Ausgabeordner: </translation>
    </message>
    <message>
        <source>cut short: %1 of %2</source>
        <translation>abgeschnitten: %1 von %2</translation>
    </message>
</context>
<context>
    <name>RestoreQuestion</name>
    <message>
        <source>Restore the %1 task of the interrupted batch?</source>
        <translation>Die %1 Aufgabe der unterbrochenen Konvertierung wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore the %1 tasks of the interrupted batch?</source>
        <translation>Die %1 Aufgaben der unterbrochenen Konvertierung wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>SkinMessage</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>SkippedTasks</name>
    <message>
        <source>Nothing to convert: check the tasks to convert in the task list.</source>
        <translation>Nichts zu konvertieren: Haken Sie die zu konvertierenden Aufgaben in der Aufgabenliste an.</translation>
    </message>
    <message>
        <source>Not converted: no output profile fits the source of these tasks (profile &quot;---&quot;). Choose another profile for them:</source>
        <translation>Nicht konvertiert: Kein Ausgabeprofil passt zur Quelle dieser Aufgaben (Profil „---“). Wählen Sie für sie ein anderes Profil:</translation>
    </message>
    <message>
        <source>Not converted again: these tasks are done already. Change a setting of a task to convert it again:</source>
        <translation>Nicht erneut konvertiert: Diese Aufgaben sind bereits fertig. Ändern Sie eine Einstellung einer Aufgabe, um sie erneut zu konvertieren:</translation>
    </message>
    <message>
        <source>Converted without some of what the sources hold:</source>
        <translation>Ohne einen Teil des Inhalts der Quellen konvertiert:</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>%1 X %2 pixels (turned %3 degrees)</source>
        <translation>%1 × %2 Pixel (um %3 Grad gedreht)</translation>
    </message>
    <message>
        <source>%1 X %2 pixels</source>
        <translation>%1 × %2 Pixel</translation>
    </message>
</context>
<context>
    <name>SourcePicker</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <translation>Video- und Audiodateien (%1 %2)</translation>
    </message>
    <message>
        <source>Please Select Folder...</source>
        <translation>Bitte Ordner auswählen...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
</context>
<context>
    <name>StreamLines</name>
    <message>
        <source>Video %1: %2</source>
        <translation>Video %1: %2</translation>
    </message>
    <message>
        <source>Audio %1: %2</source>
        <translation>Audio %1: %2</translation>
    </message>
    <message>
        <source>Subtitle %1: %2</source>
        <translation>Untertitel %1: %2</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <translation>Anhang %1: %2</translation>
    </message>
    <message>
        <source>Data %1: %2</source>
        <translation>Daten %1: %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 Kanal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>erzwungen</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Kapitel: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleNotice</name>
    <message>
        <source>Subtitles of %1 not burned into %2: the file&apos;s name holds characters a filter cannot take (, ; : = [ ] &apos; \ &quot;)</source>
        <translation>Untertitel von %1 nicht in %2 eingebrannt: Der Dateiname enthält Zeichen, die ein Filter nicht annimmt (, ; : = [ ] &apos; \ &quot;)</translation>
    </message>
    <message>
        <source>No text subtitles to burn into %1</source>
        <translation>Keine Textuntertitel zum Einbrennen in %1</translation>
    </message>
    <message>
        <source>Subtitle file %1 left out of %2: %3</source>
        <translation>Untertiteldatei %1 in %2 weggelassen: %3</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (the container holds no subtitles)</source>
        <translation>In %1 weggelassene Untertitel: %2 (das Containerformat nimmt keine Untertitel auf)</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (picture subtitles cannot become text)</source>
        <translation>In %1 weggelassene Untertitel: %2 (Bilduntertitel können nicht zu Text werden)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source> Snapshot saved: </source>
        <translation> Schnappschuss gespeichert: </translation>
    </message>
    <message>
        <source>These files could not be read and were not added:</source>
        <translation>Diese Dateien konnten nicht gelesen werden und wurden nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>No video or audio files were found in %1.</source>
        <translation>In %1 wurden keine Video- oder Audiodateien gefunden.</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?
Unvollständig konvertierte Dateien lassen sich in manchen Formaten nicht richtig abspielen.</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video and audio converter</source>
        <translation>Video- und Audiokonverter</translation>
    </message>
</context>
<context>
    <name>TForm_Convert</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?
Unvollständig konvertierte Dateien lassen sich in manchen Formaten nicht richtig abspielen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Konvertierungsfortschritt</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>After the conversion is complete, shutdown.</source>
        <translation>Nach der Konvertierung herunterfahren.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_Merge</name>
    <message>
        <source>Merge</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Merge groups</source>
        <translation>Zusammenfügungen</translation>
    </message>
    <message>
        <source>Sources of the group</source>
        <translation>Quellen der Zusammenfügung</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Name der Zusammenfügung</translation>
    </message>
    <message>
        <source>Move into the group</source>
        <translation>In die Zusammenfügung verschieben</translation>
    </message>
    <message>
        <source>Move out of the group</source>
        <translation>Aus der Zusammenfügung entfernen</translation>
    </message>
    <message>
        <source>Files in the task list:</source>
        <translation>Dateien in der Aufgabenliste:</translation>
    </message>
    <message>
        <source>Merged files (each becomes one output):</source>
        <translation>Zusammengefügte Dateien (je eine Ausgabe):</translation>
    </message>
    <message>
        <source>Files of the selected merged file, in order:</source>
        <translation>Dateien der gewählten Zusammenfügung, in Reihenfolge:</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_Preferences</name>
    <message>
        <source>No Action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Exit and Open Destinaltion Folder</source>
        <translation>Beenden und Zielordner öffnen</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>JPEG (High Quality)</source>
        <translation>JPEG (hohe Qualität)</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Windows-Bitmap BMP</translation>
    </message>
    <message>
        <source>Tagged Graphics TGA</source>
        <translation>Tagged Graphics TGA</translation>
    </message>
    <message>
        <source>Tagged Image File Format TIFF</source>
        <translation>Tagged Image File Format TIFF</translation>
    </message>
    <message>
        <source>Graphics Interchange Format GIF </source>
        <translation>Graphics Interchange Format GIF </translation>
    </message>
    <message>
        <source>Portable Network Graphic PNG</source>
        <translation>Portable Network Graphic PNG</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Wave File (*.wav)</source>
        <translation>Wave-Datei (*.wav)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Choose snapshot folder</source>
        <translation>Schnappschussordner wählen</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>After Done:</source>
        <translation>Nach Abschluss:</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>Thread-Priorität</translation>
    </message>
    <message>
        <source>The maximum number of batch conversion (1-10) :</source>
        <translation>Höchstzahl gleichzeitiger Konvertierungen (1-10):</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Bildordner:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistik:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Play sound then the conversion finished.</source>
        <translation>Nach Abschluss der Konvertierung einen Ton abspielen.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Check for updates automatically:</source>
        <translation>Automatisch nach Updates suchen:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s date on the output files</source>
        <translation>Datum der Quelle für die Ausgabedateien übernehmen</translation>
    </message>
    <message>
        <source>Restore the task list at start</source>
        <translation>Aufgabenliste beim Start wiederherstellen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <translation>(ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This copy of HD Tessaly Pro was installed by the system&apos;s package manager. Updates come through the package manager.</source>
        <translation>Diese Kopie von HD Tessaly Pro wurde über die Paketverwaltung des Systems installiert. Updates kommen über die Paketverwaltung.</translation>
    </message>
</context>
<context>
    <name>TForm_SavePro</name>
    <message>
        <source>Save Profile As</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Please enter the name:</source>
        <translation>Bitte geben Sie den Namen ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_Update</name>
    <message>
        <source>Updating</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>Aktualisierung ...</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_clip</name>
    <message>
        <source>Clip</source>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play the range</source>
        <translation>Bereich abspielen</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Hier beginnen</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Hier enden</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>Anfang des Bereichs</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>Ende des Bereichs</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>takes the time typed beside it</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm_crop</name>
    <message>
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Benötigte Dateien wurden nicht gefunden. Bitte installieren Sie das Programm neu!</translation>
    </message>
    <message>
        <source>Cropped area size:</source>
        <translation>Größe des Ausschnitts:</translation>
    </message>
    <message>
        <source>Cropped width</source>
        <translation>Breite des Ausschnitts</translation>
    </message>
    <message>
        <source>Cropped height</source>
        <translation>Höhe des Ausschnitts</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_effect</name>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Benötigte Dateien wurden nicht gefunden. Bitte installieren Sie das Programm neu!</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TForm_info</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Video-Encoder</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Audio-Encoder</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Audio-Bitrate</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Datenströme</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Allgemeine Informationen</translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation>Videoinformationen</translation>
    </message>
    <message>
        <source>Audio Info</source>
        <translation>Audioinformationen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
</context>
<context>
    <name>TForm_seting</name>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Seitenverh.:</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Keep original volume</source>
        <translation>Originallautstärke</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TLOGO_FLASH</name>
    <message>
        <source>Video and audio converter</source>
        <translation>Video- und Audiokonverter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TaskListMenu</name>
    <message>
        <source>Change &amp;Profile</source>
        <translation>&amp;Profil ändern</translation>
    </message>
    <message>
        <source>Add &amp;Effect</source>
        <translation>&amp;Effekt hinzufügen</translation>
    </message>
    <message>
        <source>Add C&amp;lip</source>
        <translation>&amp;Kürzung hinzufügen</translation>
    </message>
    <message>
        <source>Add C&amp;rop</source>
        <translation>&amp;Zuschnitt hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Alle anhaken</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Alle a&amp;bhaken</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
</context>
<context>
    <name>TaskListModel</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>Geschätzte Größe</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TaskState</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>TileCaptions</name>
    <message>
        <source>MP4 Video</source>
        <translation>MP4-Video</translation>
    </message>
    <message>
        <source>AVI Video</source>
        <translation>AVI-Video</translation>
    </message>
    <message>
        <source>MKV Video</source>
        <translation>MKV-Video</translation>
    </message>
    <message>
        <source>M4V Video</source>
        <translation>M4V-Video</translation>
    </message>
    <message>
        <source>WMV Video</source>
        <translation>WMV-Video</translation>
    </message>
    <message>
        <source>ASF Video</source>
        <translation>ASF-Video</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Flash-Video</translation>
    </message>
    <message>
        <source>Flash Movie</source>
        <translation>Flash-Film</translation>
    </message>
    <message>
        <source>3GP Video</source>
        <translation>3GP-Video</translation>
    </message>
    <message>
        <source>3G2 Video</source>
        <translation>3G2-Video</translation>
    </message>
    <message>
        <source>DV Video</source>
        <translation>DV-Video</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>AAC-Audio</translation>
    </message>
    <message>
        <source>M4A Audio</source>
        <translation>M4A-Audio</translation>
    </message>
    <message>
        <source>WAV Audio</source>
        <translation>WAV-Audio</translation>
    </message>
    <message>
        <source>WMA Audio</source>
        <translation>WMA-Audio</translation>
    </message>
    <message>
        <source>FLAC Audio</source>
        <translation>FLAC-Audio</translation>
    </message>
    <message>
        <source>MKA Audio</source>
        <translation>MKA-Audio</translation>
    </message>
    <message>
        <source>AIFF Audio</source>
        <translation>AIFF-Audio</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Opus-Audio</translation>
    </message>
    <message>
        <source>Smart TV 4K</source>
        <translation>Smart-TV 4K</translation>
    </message>
    <message>
        <source>Smart TV 1080p</source>
        <translation>Smart-TV 1080p</translation>
    </message>
    <message>
        <source>Vertical 9:16</source>
        <translation>Hochformat 9:16</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messenger</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Add &amp;Profile</source>
        <translation>Profil &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>C&amp;lip</source>
        <translation>&amp;Kürzen</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>Zu&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Effekte</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Fenster öffnen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>BYTE</source>
        <translation>BYTE</translation>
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
        <translation>dd.MM.yyyy, HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Can not updating, please check your network connection!</source>
        <translation>Aktualisierung nicht möglich. Bitte prüfen Sie Ihre Netzwerkverbindung!</translation>
    </message>
    <message>
        <source>No updates available now!</source>
        <translation>Derzeit sind keine Updates verfügbar!</translation>
    </message>
    <message>
        <source>Server is unavailable, please try again later!</source>
        <translation>Der Server ist nicht erreichbar. Bitte versuchen Sie es später erneut!</translation>
    </message>
    <message>
        <source>Downloading error! Please try again later.</source>
        <translation>Fehler beim Herunterladen! Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Downloading finished, the software will restart to complete update.</source>
        <translation>Download abgeschlossen. Das Programm startet neu, um das Update abzuschließen.</translation>
    </message>
    <message>
        <source>In updating process, are you sure to exit?</source>
        <translation>Die Aktualisierung läuft. Möchten Sie wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Cannot put %1 into place: %2</source>
        <translation>%1 konnte nicht an seinen Platz gebracht werden: %2</translation>
    </message>
    <message>
        <source>Every replaced file was put back.</source>
        <translation>Alle ersetzten Dateien wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>Diese Dateien konnten nicht wiederhergestellt werden:</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not a program name: %1</source>
        <translation>Kein Programmname: %1</translation>
    </message>
    <message>
        <source>Not a file of this update: %1</source>
        <translation>Keine Datei dieser Aktualisierung: %1</translation>
    </message>
    <message>
        <source>Empty update list %1</source>
        <translation>Leere Aktualisierungsliste %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>The update could not be completed.

%1</source>
        <translation>Die Aktualisierung konnte nicht abgeschlossen werden.

%1</translation>
    </message>
    <message>
        <source>Cannot find the program folder.</source>
        <translation>Der Programmordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The program did not end; nothing was changed.</source>
        <translation>Das Programm wurde nicht beendet; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The update is in place, but the program could not be started again.</source>
        <translation>Die Aktualisierung ist installiert, aber das Programm konnte nicht neu gestartet werden.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <source>Fitted to %1 in two passes.</source>
        <translation>Auf %1 angepasst, in zwei Durchgängen.</translation>
    </message>
    <message>
        <source>Constant quality CRF %1.</source>
        <translation>Konstante Qualität CRF %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::progress::PowerCountdown</name>
    <message>
        <source>Restart Computer</source>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
</context>
<context>
    <name>tessaly::sources::SourceAdder</name>
    <message>
        <source>not a video or audio file the program can read</source>
        <translation>keine Video- oder Audiodatei, die das Programm lesen kann</translation>
    </message>
</context>
<context>
    <name>tessaly::tasklist::TaskListModel</name>
    <message>
        <source>No fitting profile</source>
        <translation>Kein passendes Profil</translation>
    </message>
    <message>
        <source>This is a sound-only file and the chosen profile makes video. Choose an audio profile (such as MP3) for it; until then Convert leaves it out.</source>
        <translation>Dies ist eine reine Audiodatei, das gewählte Profil erzeugt aber Video. Wählen Sie dafür ein Audioprofil (etwa MP3); bis dahin lässt Konvertieren sie aus.</translation>
    </message>
</context>
<context>
    <name>tessaly::tools::TrackBarEdit</name>
    <message>
        <source>Open the track bar</source>
        <translation>Schieberegler öffnen</translation>
    </message>
</context>
<context>
    <name>tessaly::uninstall::TUninstallForm</name>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was successfully removed from your computer.</source>
        <translation>HD Tessaly Pro wurde erfolgreich von Ihrem Computer entfernt.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was removed, except: %1</source>
        <translation>HD Tessaly Pro wurde entfernt, außer: %1</translation>
    </message>
    <message>
        <source>Uninstall Status</source>
        <translation>Deinstallationsstatus</translation>
    </message>
    <message>
        <source>Please wait while HD Tessaly Pro is removed from your computer.</source>
        <translation>Bitte warten, HD Tessaly Pro wird von Ihrem Computer entfernt.</translation>
    </message>
    <message>
        <source>Uninstall HD Tessaly Pro...</source>
        <translation>HD Tessaly Pro wird deinstalliert...</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove HD Tessaly Pro and all of it&apos;s components?</source>
        <translation>Möchten Sie HD Tessaly Pro und alle seine Komponenten wirklich vollständig entfernen?</translation>
    </message>
    <message>
        <source>Uninstall error!</source>
        <translation>Fehler bei der Deinstallation!</translation>
    </message>
    <message>
        <source>HD Tessaly Pro Uninstall</source>
        <translation>HD Tessaly Pro deinstallieren</translation>
    </message>
</context>
</TS>
