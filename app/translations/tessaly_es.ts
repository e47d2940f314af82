<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>&amp;Start Conversion</source>
        <translation>&amp;Iniciar conversión</translation>
    </message>
    <message>
        <source>A&amp;fter Done</source>
        <translation>Al &amp;terminar</translation>
    </message>
</context>
<context>
    <name>AfterDoneMenu</name>
    <message>
        <source>&amp;No Action</source>
        <translation>&amp;Ninguna acción</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>&amp;Abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Exit &amp;and Open Destination Folder</source>
        <translation>Salir &amp;y abrir carpeta de destino</translation>
    </message>
    <message>
        <source>&amp;Restart Computer</source>
        <translation>&amp;Reiniciar el equipo</translation>
    </message>
    <message>
        <source>S&amp;hut Down</source>
        <translation>Apa&amp;gar</translation>
    </message>
</context>
<context>
    <name>AudioRateNotice</name>
    <message>
        <source>The audio of %1 is written at %2 kbit/s, the most the %3 encoder takes, not at %4 kbit/s.</source>
        <translation>El audio de %1 se escribe a %2 kbit/s, lo máximo que admite el codificador %3, no a %4 kbit/s.</translation>
    </message>
</context>
<context>
    <name>BatchNotice</name>
    <message>
        <source>Conversion finished: %1 done, %2 failed</source>
        <translation>Conversión terminada: %1 hechas, %2 con error</translation>
    </message>
    <message>
        <source>Conversion failed!<byte value="xd"/><byte value="xd"/>Because the Encoder(video and audio)，Frame Rate or other parameters does not match!<byte value="xd"/>Please back to main window to reset parameter.<byte value="xd"/><byte value="xd"/>%1: %2</source>
        <translation>¡La conversión ha fallado!<byte value="xd"/><byte value="xd"/>¡El codificador (vídeo y audio), la velocidad de fotogramas u otros parámetros no coinciden!<byte value="xd"/>Vuelva a la ventana principal para ajustar los parámetros.<byte value="xd"/><byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>the conversion ended with an error.</source>
        <translation>la conversión terminó con un error.</translation>
    </message>
    <message>
        <source>%1 ended at %2 of its %3: the file seems cut short</source>
        <translation>%1 terminó en %2 de sus %3: el archivo parece estar cortado</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The current output folder does not exist, please reselect an output folder.</source>
        <translation>La carpeta de salida actual no existe. Elija otra carpeta de salida.</translation>
    </message>
    <message>
        <source>Can not creating output file. <byte value="xd"/>Please check disk space or operating authority, and select a new output folder.</source>
        <translation>No se puede crear el archivo de salida. <byte value="xd"/>Compruebe el espacio en disco y los permisos, y elija una nueva carpeta de salida.</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>No se encuentran archivos necesarios. ¡Vuelva a instalar el programa!</translation>
    </message>
    <message>
        <source>There are one or more files have no audio. So, if you keep conversion, the merged video will not contain audio.<byte value="xd"/>You can remove the silent file(s) and then start conversion to solve this problem.<byte value="xd"/>Click &quot;Ok&quot; to skip this problem and keep conversion, click &quot;Cancel&quot; back to main window.</source>
        <translation>Uno o más archivos no tienen audio. Si continúa la conversión, el vídeo unido no tendrá audio.<byte value="xd"/>Puede quitar los archivos sin sonido y volver a iniciar la conversión.<byte value="xd"/>Haga clic en «Aceptar» para continuar o en «Cancelar» para volver a la ventana principal.</translation>
    </message>
    <message>
        <source>          Merge Error!          </source>
        <translation>          ¡Error al unir!          </translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>100 % Processed</source>
        <translation>100 % procesado</translation>
    </message>
</context>
<context>
    <name>BoxEntries</name>
    <message>
        <source>Smart Fit</source>
        <translation>Ajuste auto</translation>
    </message>
    <message>
        <source>Keep original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Burn in</source>
        <translation>Incrustar</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>%1 Channel Mono</source>
        <translation>%1 canal mono</translation>
    </message>
    <message>
        <source>%1 Channels Stereo</source>
        <translation>%1 canales estéreo</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>Quality: High (CRF %1)</source>
        <translation>Calidad: alta (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Good (CRF %1)</source>
        <translation>Calidad: buena (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Small (CRF %1)</source>
        <translation>Calidad: compacta (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: CRF %1</source>
        <translation>Calidad: CRF %1</translation>
    </message>
    <message>
        <source>Fit to size…</source>
        <translation>Ajustar al tamaño…</translation>
    </message>
    <message>
        <source>Fit to size: %1</source>
        <translation>Tamaño objetivo: %1</translation>
    </message>
</context>
<context>
    <name>BoxNames</name>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Video bit rate</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Codificador de vídeo</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norma</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Codificador de audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Calidad VBR</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>MP4 Video (H.264)</source>
        <translation>Vídeo MP4 (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.264 video and AAC audio. Plays almost everywhere: computers, phones, tablets and TVs.</source>
        <translation>Archivo MPEG-4 con vídeo H.264 y audio AAC. Se reproduce casi en todas partes: ordenadores, móviles, tabletas y TV.</translation>
    </message>
    <message>
        <source>AVI Video (XviD)</source>
        <translation>Vídeo AVI (XviD)</translation>
    </message>
    <message>
        <source>AVI file with MPEG-4 (XviD) video and MP3 audio, for media players and older set-top boxes.</source>
        <translation>Archivo AVI con vídeo MPEG-4 (XviD) y audio MP3, para reproductores multimedia y decodificadores antiguos.</translation>
    </message>
    <message>
        <source>AVI Video (DivX compatible)</source>
        <translation>Vídeo AVI (compatible con DivX)</translation>
    </message>
    <message>
        <source>MPEG-4 video tagged as DivX with MP3 audio, for DVD players that carry the DivX logo.</source>
        <translation>Vídeo MPEG-4 marcado como DivX con audio MP3, para reproductores de DVD con el logotipo DivX.</translation>
    </message>
    <message>
        <source>MKV Video (H.264)</source>
        <translation>Vídeo MKV (H.264)</translation>
    </message>
    <message>
        <source>Matroska file with H.264 video and Dolby Digital audio. Keeps subtitles and several audio tracks.</source>
        <translation>Archivo Matroska con vídeo H.264 y audio Dolby Digital. Conserva subtítulos y varias pistas de audio.</translation>
    </message>
    <message>
        <source>QuickTime MOV (H.264)</source>
        <translation>QuickTime MOV (H.264)</translation>
    </message>
    <message>
        <source>QuickTime movie with H.264 video and AAC audio, for Mac computers and video editors.</source>
        <translation>Película QuickTime con vídeo H.264 y audio AAC, para ordenadores Mac y editores de vídeo.</translation>
    </message>
    <message>
        <source>M4V Video (H.264)</source>
        <translation>Vídeo M4V (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 video in the M4V container used by media libraries and portable players.</source>
        <translation>Vídeo MPEG-4 en el contenedor M4V que usan las bibliotecas multimedia y los reproductores portátiles.</translation>
    </message>
    <message>
        <source>WMV Video (Windows Media)</source>
        <translation>Vídeo WMV (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Video 8 with Windows Media Audio, for Windows Media Player and many TVs.</source>
        <translation>Windows Media Video 8 con Windows Media Audio, para el Reproductor de Windows Media y muchos televisores.</translation>
    </message>
    <message>
        <source>ASF Video (Windows Media)</source>
        <translation>Vídeo ASF (Windows Media)</translation>
    </message>
    <message>
        <source>Advanced Systems Format with MPEG-4 version 3 video and Windows Media Audio, for streaming on older Windows systems.</source>
        <translation>Advanced Systems Format con vídeo MPEG-4 versión 3 y Windows Media Audio, para streaming en Windows antiguos.</translation>
    </message>
    <message>
        <source>MPEG-1 Video</source>
        <translation>Vídeo MPEG-1</translation>
    </message>
    <message>
        <source>MPEG-1 program stream with MPEG audio. Small, simple and readable by nearly every player.</source>
        <translation>Flujo de programa MPEG-1 con audio MPEG. Pequeño, sencillo y legible por casi cualquier reproductor.</translation>
    </message>
    <message>
        <source>MPEG-2 Video</source>
        <translation>Vídeo MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-2 program stream with MPEG audio, the format of digital TV and DVD editing.</source>
        <translation>Flujo de programa MPEG-2 con audio MPEG, el formato de la TV digital y la edición de DVD.</translation>
    </message>
    <message>
        <source>FLV Video (Flash)</source>
        <translation>Vídeo FLV (Flash)</translation>
    </message>
    <message>
        <source>Flash video with Sorenson H.263 video and MP3 audio, for web pages and Flash players.</source>
        <translation>Vídeo Flash con vídeo Sorenson H.263 y audio MP3, para páginas web y reproductores Flash.</translation>
    </message>
    <message>
        <source>SWF Video (Flash movie)</source>
        <translation>Vídeo SWF (película Flash)</translation>
    </message>
    <message>
        <source>Flash movie file that a browser plug-in plays directly, with Flash video and MP3 audio.</source>
        <translation>Archivo de película Flash que un plug-in del navegador reproduce directamente, con vídeo Flash y audio MP3.</translation>
    </message>
    <message>
        <source>3GP Video (phones)</source>
        <translation>Vídeo 3GP (teléfonos)</translation>
    </message>
    <message>
        <source>3GPP video for basic mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>Vídeo 3GPP para móviles básicos, con vídeo MPEG-4 y audio AAC de banda estrecha.</translation>
    </message>
    <message>
        <source>3G2 Video (CDMA phones)</source>
        <translation>Vídeo 3G2 (teléfonos CDMA)</translation>
    </message>
    <message>
        <source>3GPP2 video for CDMA mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>Vídeo 3GPP2 para móviles CDMA, con vídeo MPEG-4 y audio AAC de banda estrecha.</translation>
    </message>
    <message>
        <source>DV Video (PAL)</source>
        <translation>Vídeo DV (PAL)</translation>
    </message>
    <message>
        <source>Digital Video as recorded by camcorders, 720×576 at 25 frames per second, for tape and video editing.</source>
        <translation>Digital Video como lo graban las videocámaras, 720×576 a 25 fotogramas por segundo, para cinta y edición.</translation>
    </message>
    <message>
        <source>Ogg Theora Video</source>
        <translation>Vídeo Ogg Theora</translation>
    </message>
    <message>
        <source>Free and open Ogg file with Theora video and Vorbis audio, played by browsers and free players.</source>
        <translation>Archivo Ogg libre y abierto con vídeo Theora y audio Vorbis, reproducido por navegadores y reproductores libres.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC)</source>
        <translation>Vídeo MP4 (H.265/HEVC)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.265/HEVC video, about half the size of H.264 at the same quality, tagged so that phones, tablets and Mac computers play it, with AAC audio.</source>
        <translation>Archivo MPEG-4 con vídeo H.265/HEVC, la mitad de tamaño que H.264 a igual calidad, marcado para móviles, tabletas y Mac, con audio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (H.265/HEVC)</source>
        <translation>Vídeo MKV (H.265/HEVC)</translation>
    </message>
    <message>
        <source>Matroska file with H.265/HEVC video and AAC audio; keeps subtitles and several audio tracks.</source>
        <translation>Archivo Matroska con vídeo H.265/HEVC y audio AAC; conserva subtítulos y varias pistas de audio.</translation>
    </message>
    <message>
        <source>MP4 Video (AV1)</source>
        <translation>Vídeo MP4 (AV1)</translation>
    </message>
    <message>
        <source>MPEG-4 file with AV1 video, the free codec of browsers and streaming services, and AAC audio.</source>
        <translation>Archivo MPEG-4 con vídeo AV1, el códec libre de navegadores y servicios de streaming, y audio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (AV1)</source>
        <translation>Vídeo MKV (AV1)</translation>
    </message>
    <message>
        <source>Matroska file with AV1 video and Opus audio: small files of high quality for computers and media players.</source>
        <translation>Archivo Matroska con vídeo AV1 y audio Opus: archivos pequeños de alta calidad para ordenadores y reproductores.</translation>
    </message>
    <message>
        <source>WebM Video (VP9)</source>
        <translation>Vídeo WebM (VP9)</translation>
    </message>
    <message>
        <source>WebM file with VP9 video and Opus audio, played by every browser and by video sites.</source>
        <translation>Archivo WebM con vídeo VP9 y audio Opus, reproducido por todos los navegadores y sitios de vídeo.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC 10-bit)</source>
        <translation>Vídeo MP4 (H.265/HEVC 10 bits)</translation>
    </message>
    <message>
        <source>MPEG-4 file with 10-bit H.265/HEVC video, which keeps the depth of HDR and 10-bit camera video, tagged for Apple players, with AAC audio.</source>
        <translation>Archivo MPEG-4 con vídeo H.265/HEVC de 10 bits, que conserva la profundidad del vídeo HDR y de cámaras de 10 bits, marcado para Apple, con audio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (AV1 10-bit)</source>
        <translation>Vídeo MKV (AV1 10 bits)</translation>
    </message>
    <message>
        <source>Matroska file with 10-bit AV1 video and Opus audio, keeping the depth of HDR and 10-bit camera video.</source>
        <translation>Archivo Matroska con vídeo AV1 de 10 bits y audio Opus, que conserva la profundidad del vídeo HDR y de 10 bits.</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>MP3 sound at 128 kbps, playable on every computer, phone and music player.</source>
        <translation>Sonido MP3 a 128 kbps, reproducible en cualquier ordenador, móvil y reproductor de música.</translation>
    </message>
    <message>
        <source>MP3 Audio (High Quality)</source>
        <translation>Audio MP3 (alta calidad)</translation>
    </message>
    <message>
        <source>MP3 sound at 320 kbps, the highest MP3 quality, for music collections.</source>
        <translation>Sonido MP3 a 320 kbps, la máxima calidad MP3, para colecciones de música.</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>Audio AAC</translation>
    </message>
    <message>
        <source>Advanced Audio Coding sound, better than MP3 at the same size.</source>
        <translation>Sonido Advanced Audio Coding, mejor que MP3 al mismo tamaño.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC)</source>
        <translation>Audio M4A (AAC)</translation>
    </message>
    <message>
        <source>AAC sound in an MPEG-4 file, the format of music libraries and portable players.</source>
        <translation>Sonido AAC en un archivo MPEG-4, el formato de las bibliotecas de música y los reproductores portátiles.</translation>
    </message>
    <message>
        <source>M4A Audio (Apple Lossless)</source>
        <translation>Audio M4A (Apple Lossless)</translation>
    </message>
    <message>
        <source>Apple Lossless sound in an MPEG-4 file: exact copies of the original, about half the size of WAV.</source>
        <translation>Sonido Apple Lossless en un archivo MPEG-4: copias exactas del original, la mitad de tamaño que WAV.</translation>
    </message>
    <message>
        <source>AC3 Audio (Dolby Digital)</source>
        <translation>Audio AC3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>Dolby Digital sound with up to six channels, for home cinema and DVD authoring.</source>
        <translation>Sonido Dolby Digital de hasta seis canales, para cine en casa y autoría de DVD.</translation>
    </message>
    <message>
        <source>WAV Audio (PCM)</source>
        <translation>Audio WAV (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed 16-bit sound: no loss at all, for editing and burning audio CDs.</source>
        <translation>Sonido de 16 bits sin comprimir: ninguna pérdida, para edición y grabación de CD de audio.</translation>
    </message>
    <message>
        <source>WMA Audio (Windows Media)</source>
        <translation>Audio WMA (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Audio sound for Windows Media Player and many portable players.</source>
        <translation>Sonido Windows Media Audio para el Reproductor de Windows Media y muchos reproductores portátiles.</translation>
    </message>
    <message>
        <source>OGG Audio (Vorbis)</source>
        <translation>Audio OGG (Vorbis)</translation>
    </message>
    <message>
        <source>Free Ogg Vorbis sound, compact and of high quality.</source>
        <translation>Sonido Ogg Vorbis libre, compacto y de alta calidad.</translation>
    </message>
    <message>
        <source>FLAC Audio (lossless)</source>
        <translation>Audio FLAC (sin pérdida)</translation>
    </message>
    <message>
        <source>Free Lossless Audio Codec: the exact original sound in about half the space of WAV.</source>
        <translation>Free Lossless Audio Codec: el sonido original exacto en la mitad de espacio que WAV.</translation>
    </message>
    <message>
        <source>MKA Audio (Matroska)</source>
        <translation>Audio MKA (Matroska)</translation>
    </message>
    <message>
        <source>Matroska audio file with Vorbis sound; holds several tracks and chapters.</source>
        <translation>Archivo de audio Matroska con sonido Vorbis; admite varias pistas y capítulos.</translation>
    </message>
    <message>
        <source>AIFF Audio (PCM)</source>
        <translation>Audio AIFF (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed Audio Interchange File Format sound, common on Mac computers.</source>
        <translation>Sonido sin comprimir en formato Audio Interchange File Format, habitual en los Mac.</translation>
    </message>
    <message>
        <source>AU Audio (Sun)</source>
        <translation>Audio AU (Sun)</translation>
    </message>
    <message>
        <source>Uncompressed Sun audio file, used on Unix workstations and by Java programs.</source>
        <translation>Archivo de audio Sun sin comprimir, usado en estaciones Unix y por programas Java.</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>Opus sound: better than MP3 and AAC at the same size, for music, speech and podcasts.</source>
        <translation>Sonido Opus: mejor que MP3 y AAC al mismo tamaño, para música, voz y pódcasts.</translation>
    </message>
    <message>
        <source>OGG Audio (Opus)</source>
        <translation>Audio OGG (Opus)</translation>
    </message>
    <message>
        <source>Opus sound in an Ogg file, for players that open Ogg files by their name.</source>
        <translation>Sonido Opus en un archivo Ogg, para reproductores que abren archivos Ogg por su nombre.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC, high quality)</source>
        <translation>Audio M4A (AAC, alta calidad)</translation>
    </message>
    <message>
        <source>AAC sound at 256 kbps in an MPEG-4 file, the quality of music stores.</source>
        <translation>Sonido AAC a 256 kbps en un archivo MPEG-4, la calidad de las tiendas de música.</translation>
    </message>
    <message>
        <source>HD MP4 720p (H.264)</source>
        <translation>HD MP4 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition MPEG-4 with H.264 video at 1280×720 and AAC audio.</source>
        <translation>MPEG-4 de alta definición con vídeo H.264 a 1280×720 y audio AAC.</translation>
    </message>
    <message>
        <source>HD MP4 1080p (H.264)</source>
        <translation>HD MP4 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD MPEG-4 with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>MPEG-4 Full HD con vídeo H.264 a 1920×1080 y audio AAC.</translation>
    </message>
    <message>
        <source>HD AVI 720p (XviD)</source>
        <translation>HD AVI 720p (XviD)</translation>
    </message>
    <message>
        <source>High-definition AVI with MPEG-4 (XviD) video at 1280×720 and MP3 audio.</source>
        <translation>AVI de alta definición con vídeo MPEG-4 (XviD) a 1280×720 y audio MP3.</translation>
    </message>
    <message>
        <source>HD AVI 1080p (XviD)</source>
        <translation>HD AVI 1080p (XviD)</translation>
    </message>
    <message>
        <source>Full HD AVI with MPEG-4 (XviD) video at 1920×1080 and MP3 audio.</source>
        <translation>AVI Full HD con vídeo MPEG-4 (XviD) a 1920×1080 y audio MP3.</translation>
    </message>
    <message>
        <source>HD MKV 720p (H.264)</source>
        <translation>HD MKV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition Matroska with H.264 video at 1280×720 and Dolby Digital audio.</source>
        <translation>Matroska de alta definición con vídeo H.264 a 1280×720 y audio Dolby Digital.</translation>
    </message>
    <message>
        <source>HD MKV 1080p (H.264)</source>
        <translation>HD MKV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD Matroska with H.264 video at 1920×1080 and six-channel Dolby Digital audio.</source>
        <translation>Matroska Full HD con vídeo H.264 a 1920×1080 y audio Dolby Digital de seis canales.</translation>
    </message>
    <message>
        <source>HD MOV 720p (H.264)</source>
        <translation>HD MOV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition QuickTime movie with H.264 video at 1280×720 and AAC audio.</source>
        <translation>Película QuickTime de alta definición con vídeo H.264 a 1280×720 y audio AAC.</translation>
    </message>
    <message>
        <source>HD MOV 1080p (H.264)</source>
        <translation>HD MOV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD QuickTime movie with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>Película QuickTime Full HD con vídeo H.264 a 1920×1080 y audio AAC.</translation>
    </message>
    <message>
        <source>HD MPEG-2 720p</source>
        <translation>HD MPEG-2 720p</translation>
    </message>
    <message>
        <source>High-definition MPEG-2 program stream at 1280×720 with MPEG audio, for HD TV sets and editing.</source>
        <translation>Flujo de programa MPEG-2 de alta definición a 1280×720 con audio MPEG, para TV HD y edición.</translation>
    </message>
    <message>
        <source>HD MPEG-2 1080p</source>
        <translation>HD MPEG-2 1080p</translation>
    </message>
    <message>
        <source>Full HD MPEG-2 program stream at 1920×1080 with MPEG audio.</source>
        <translation>Flujo de programa MPEG-2 Full HD a 1920×1080 con audio MPEG.</translation>
    </message>
    <message>
        <source>HD TS 720p (H.264)</source>
        <translation>HD TS 720p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1280×720, as used by HD broadcasts and media boxes.</source>
        <translation>Flujo de transporte MPEG con vídeo H.264 a 1280×720, como en emisiones HD y reproductores multimedia.</translation>
    </message>
    <message>
        <source>HD TS 1080p (H.264)</source>
        <translation>HD TS 1080p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1920×1080 for HD TV sets and media boxes.</source>
        <translation>Flujo de transporte MPEG con vídeo H.264 a 1920×1080 para TV HD y reproductores multimedia.</translation>
    </message>
    <message>
        <source>HD WMV 720p</source>
        <translation>HD WMV 720p</translation>
    </message>
    <message>
        <source>High-definition Windows Media Video at 1280×720 with Windows Media Audio.</source>
        <translation>Windows Media Video de alta definición a 1280×720 con Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD WMV 1080p</source>
        <translation>HD WMV 1080p</translation>
    </message>
    <message>
        <source>Full HD Windows Media Video at 1920×1080 with Windows Media Audio.</source>
        <translation>Windows Media Video Full HD a 1920×1080 con Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD MP4 2160p (H.265)</source>
        <translation>HD MP4 2160p (H.265)</translation>
    </message>
    <message>
        <source>Ultra HD MPEG-4 with H.265/HEVC video at 3840×2160 and AAC audio, for 4K TV sets, phones and tablets.</source>
        <translation>MPEG-4 Ultra HD con vídeo H.265/HEVC a 3840×2160 y audio AAC, para televisores 4K, móviles y tabletas.</translation>
    </message>
    <message>
        <source>Smart TV 4K (H.265, 3840×2160)</source>
        <translation>Smart TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC audio for the USB and network players of today&apos;s 4K TV sets.</source>
        <translation>Vídeo H.265/HEVC Ultra HD con audio AAC para los reproductores USB y de red de los televisores 4K actuales.</translation>
    </message>
    <message>
        <source>Smart TV 1080p (H.264, 1920×1080)</source>
        <translation>Smart TV 1080p (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio, which every TV set with a USB or network player of the last ten years plays.</source>
        <translation>Vídeo H.264 Full HD con audio AAC, que reproduce cualquier televisor con reproductor USB o de red de la última década.</translation>
    </message>
    <message>
        <source>DVD Video (PAL)</source>
        <translation>DVD-Vídeo (PAL)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×576 and 25 frames per second with Dolby Digital sound, ready for DVD authoring in Europe, Asia and Australia.</source>
        <translation>MPEG-2 a 720×576 y 25 fotogramas por segundo con sonido Dolby Digital, listo para autoría de DVD en Europa, Asia y Australia.</translation>
    </message>
    <message>
        <source>DVD Video (NTSC)</source>
        <translation>DVD-Vídeo (NTSC)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×480 and 29.97 frames per second with Dolby Digital sound, ready for DVD authoring in North America and Japan.</source>
        <translation>MPEG-2 a 720×480 y 29,97 fotogramas por segundo con sonido Dolby Digital, listo para autoría de DVD en Norteamérica y Japón.</translation>
    </message>
    <message>
        <source>DVD VOB (PAL)</source>
        <translation>DVD VOB (PAL)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 25 frames per second.</source>
        <translation>Archivo de objeto de vídeo DVD con vídeo MPEG-2 y sonido Dolby Digital, 25 fotogramas por segundo.</translation>
    </message>
    <message>
        <source>DVD VOB (NTSC)</source>
        <translation>DVD VOB (NTSC)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 29.97 frames per second.</source>
        <translation>Archivo de objeto de vídeo DVD con vídeo MPEG-2 y sonido Dolby Digital, 29,97 fotogramas por segundo.</translation>
    </message>
    <message>
        <source>VCD Video (PAL)</source>
        <translation>Vídeo VCD (PAL)</translation>
    </message>
    <message>
        <source>Video CD at 352×288 and 25 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Video CD a 352×288 y 25 fotogramas por segundo; caben unos 74 minutos en un CD.</translation>
    </message>
    <message>
        <source>VCD Video (NTSC)</source>
        <translation>Vídeo VCD (NTSC)</translation>
    </message>
    <message>
        <source>Video CD at 352×240 and 29.97 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Video CD a 352×240 y 29,97 fotogramas por segundo; caben unos 74 minutos en un CD.</translation>
    </message>
    <message>
        <source>Super VCD (PAL)</source>
        <translation>Super VCD (PAL)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×576 and 25 frames per second, sharper than VCD.</source>
        <translation>Super Video CD con MPEG-2 a 480×576 y 25 fotogramas por segundo, más nítido que VCD.</translation>
    </message>
    <message>
        <source>Super VCD (NTSC)</source>
        <translation>Super VCD (NTSC)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×480 and 29.97 frames per second, sharper than VCD.</source>
        <translation>Super Video CD con MPEG-2 a 480×480 y 29,97 fotogramas por segundo, más nítido que VCD.</translation>
    </message>
    <message>
        <source>YouTube Video (H.264)</source>
        <translation>Vídeo de YouTube (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, quick to upload to YouTube.</source>
        <translation>Vídeo H.264 a 640×360 con audio AAC, rápido de subir a YouTube.</translation>
    </message>
    <message>
        <source>YouTube HD (H.264, 1280×720)</source>
        <translation>YouTube HD (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>High-definition H.264 video for YouTube&apos;s HD player.</source>
        <translation>Vídeo H.264 de alta definición para el reproductor HD de YouTube.</translation>
    </message>
    <message>
        <source>WebM Video (VP8)</source>
        <translation>Vídeo WebM (VP8)</translation>
    </message>
    <message>
        <source>Open WebM video with VP8 video and Vorbis audio, played by HTML5 browsers without plug-ins.</source>
        <translation>Vídeo WebM abierto con vídeo VP8 y audio Vorbis, reproducido por navegadores HTML5 sin plug-ins.</translation>
    </message>
    <message>
        <source>Facebook Video (H.264)</source>
        <translation>Vídeo de Facebook (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, sized for posting on Facebook.</source>
        <translation>Vídeo H.264 a 640×360 con audio AAC, con el tamaño para publicar en Facebook.</translation>
    </message>
    <message>
        <source>MySpace Video (FLV)</source>
        <translation>Vídeo de MySpace (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 480×360 for MySpace pages.</source>
        <translation>Vídeo Flash a 480×360 para páginas de MySpace.</translation>
    </message>
    <message>
        <source>Yahoo! Video (FLV)</source>
        <translation>Yahoo! Video (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 640×360 for Yahoo! Video uploads.</source>
        <translation>Vídeo Flash a 640×360 para subir a Yahoo! Video.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo G2)</source>
        <translation>Vídeo RealMedia (RealVideo G2)</translation>
    </message>
    <message>
        <source>RealVideo G2 with Dolby Digital audio, for RealPlayer and older streaming servers.</source>
        <translation>RealVideo G2 con audio Dolby Digital, para RealPlayer y servidores de streaming antiguos.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo 1.0)</source>
        <translation>Vídeo RealMedia (RealVideo 1.0)</translation>
    </message>
    <message>
        <source>RealVideo 1.0 with Dolby Digital audio, for the oldest RealPlayer versions.</source>
        <translation>RealVideo 1.0 con audio Dolby Digital, para las versiones más antiguas de RealPlayer.</translation>
    </message>
    <message>
        <source>YouTube Full HD (H.264, 1920×1080)</source>
        <translation>YouTube Full HD (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>H.264 video at 1920×1080 and 8 Mbps with 256 kbps AAC audio, as YouTube recommends for 1080p uploads.</source>
        <translation>Vídeo H.264 a 1920×1080 y 8 Mbps con audio AAC de 256 kbps, como recomienda YouTube para 1080p.</translation>
    </message>
    <message>
        <source>YouTube 4K (H.264, 3840×2160)</source>
        <translation>YouTube 4K (H.264, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.264 video at 3840×2160 and 40 Mbps with 256 kbps AAC audio, as YouTube recommends for 2160p uploads.</source>
        <translation>Vídeo H.264 Ultra HD a 3840×2160 y 40 Mbps con audio AAC de 256 kbps, como recomienda YouTube para 2160p.</translation>
    </message>
    <message>
        <source>Vertical Short Video (H.264, 1080×1920)</source>
        <translation>Vídeo corto vertical (H.264, 1080×1920)</translation>
    </message>
    <message>
        <source>Upright 9:16 H.264 video at 1080×1920 with AAC audio for YouTube Shorts, Instagram Reels, TikTok and other short-video services.</source>
        <translation>Vídeo H.264 vertical 9:16 a 1080×1920 con audio AAC para YouTube Shorts, Instagram Reels, TikTok y otros servicios de vídeo corto.</translation>
    </message>
    <message>
        <source>Messaging Video (H.264, 854×480)</source>
        <translation>Vídeo para mensajería (H.264, 854×480)</translation>
    </message>
    <message>
        <source>Small H.264 video with AAC audio, about 6.4 MB a minute: a clip of up to two minutes stays under the 16 MB that messengers send.</source>
        <translation>Vídeo H.264 pequeño con audio AAC, unos 6,4 MB por minuto: un clip de hasta dos minutos queda bajo los 16 MB que envían las apps de mensajería.</translation>
    </message>
    <message>
        <source>Apple TV (H.264, 1280×720)</source>
        <translation>Apple TV (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the first Apple TV.</source>
        <translation>Vídeo H.264 a 1280×720 con audio AAC para el primer Apple TV.</translation>
    </message>
    <message>
        <source>Apple TV 2 (H.264, 1280×720)</source>
        <translation>Apple TV 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the second-generation Apple TV.</source>
        <translation>Vídeo H.264 a 1280×720 con audio AAC para el Apple TV de segunda generación.</translation>
    </message>
    <message>
        <source>Apple TV 3 (H.264, 1920×1080)</source>
        <translation>Apple TV 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Apple TV with 1080p output.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para el Apple TV con salida 1080p.</translation>
    </message>
    <message>
        <source>iPad (H.264, 1024×576)</source>
        <translation>iPad (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the first iPad, filling the width of its 1024×768 screen.</source>
        <translation>Vídeo H.264 para el primer iPad, que llena el ancho de su pantalla de 1024×768.</translation>
    </message>
    <message>
        <source>iPad 2 (H.264, 1280×720)</source>
        <translation>iPad 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad 2.</source>
        <translation>Vídeo H.264 720p para el iPad 2.</translation>
    </message>
    <message>
        <source>New iPad (H.264, 1920×1080)</source>
        <translation>New iPad (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the third-generation iPad and its Retina screen.</source>
        <translation>Vídeo H.264 Full HD para el iPad de tercera generación y su pantalla Retina.</translation>
    </message>
    <message>
        <source>iPad 4 (H.264, 1920×1080)</source>
        <translation>iPad 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the fourth-generation iPad with Retina screen.</source>
        <translation>Vídeo H.264 Full HD para el iPad de cuarta generación con pantalla Retina.</translation>
    </message>
    <message>
        <source>iPad mini (H.264, 1280×720)</source>
        <translation>iPad mini (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad mini.</source>
        <translation>Vídeo H.264 720p para el iPad mini.</translation>
    </message>
    <message>
        <source>iPhone 3GS (H.264, 480×320)</source>
        <translation>iPhone 3GS (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video sized for the 480×320 screen of the iPhone 3G and 3GS.</source>
        <translation>Vídeo H.264 a la medida de la pantalla de 480×320 del iPhone 3G y 3GS.</translation>
    </message>
    <message>
        <source>iPhone 4 (H.264, 960×640)</source>
        <translation>iPhone 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4.</source>
        <translation>Vídeo H.264 para la pantalla Retina del iPhone 4.</translation>
    </message>
    <message>
        <source>iPhone 4S (H.264, 960×640)</source>
        <translation>iPhone 4S (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4S.</source>
        <translation>Vídeo H.264 para la pantalla Retina del iPhone 4S.</translation>
    </message>
    <message>
        <source>iPhone 5 (H.264, 1136×640)</source>
        <translation>iPhone 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video that fills the 4-inch screen of the iPhone 5.</source>
        <translation>Vídeo H.264 panorámico que llena la pantalla de 4 pulgadas del iPhone 5.</translation>
    </message>
    <message>
        <source>iPod classic (MPEG-4, 320×240)</source>
        <translation>iPod classic (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod classic and the iPod with video.</source>
        <translation>Vídeo MPEG-4 a 320×240 para el iPod classic y el iPod con vídeo.</translation>
    </message>
    <message>
        <source>iPod nano (MPEG-4, 320×240)</source>
        <translation>iPod nano (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod nano with video playback.</source>
        <translation>Vídeo MPEG-4 a 320×240 para el iPod nano con reproducción de vídeo.</translation>
    </message>
    <message>
        <source>iPod touch 3 (H.264, 480×320)</source>
        <translation>iPod touch 3 (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the 480×320 screen of the third-generation iPod touch.</source>
        <translation>Vídeo H.264 para la pantalla de 480×320 del iPod touch de tercera generación.</translation>
    </message>
    <message>
        <source>iPod touch 4 (H.264, 960×640)</source>
        <translation>iPod touch 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the fourth-generation iPod touch.</source>
        <translation>Vídeo H.264 para la pantalla Retina del iPod touch de cuarta generación.</translation>
    </message>
    <message>
        <source>iPod touch 5 (H.264, 1136×640)</source>
        <translation>iPod touch 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video for the 4-inch screen of the fifth-generation iPod touch.</source>
        <translation>Vídeo H.264 panorámico para la pantalla de 4 pulgadas del iPod touch de quinta generación.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.265, 1920×1080)</source>
        <translation>iPhone 15 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the iPhone 15 and the iPhones since the iPhone 8.</source>
        <translation>Vídeo H.265/HEVC Full HD marcado para Apple, con audio AAC, para el iPhone 15 y los iPhone desde el iPhone 8.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.264, 1920×1080)</source>
        <translation>iPhone 15 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the iPhone 15, and for every app on it that plays H.264 only.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para el iPhone 15 y cualquier app suya que solo reproduzca H.264.</translation>
    </message>
    <message>
        <source>iPad 10 (H.265, 1920×1080)</source>
        <translation>iPad 10 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Vídeo H.265/HEVC Full HD marcado para Apple, con audio AAC, para el iPad de 10.ª generación, el iPad Air y el iPad Pro.</translation>
    </message>
    <message>
        <source>iPad 10 (H.264, 1920×1080)</source>
        <translation>iPad 10 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para el iPad de 10.ª generación, el iPad Air y el iPad Pro.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.265, 3840×2160)</source>
        <translation>Apple TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video tagged for Apple&apos;s players, with AAC or Dolby Digital audio, for the Apple TV 4K.</source>
        <translation>Vídeo H.265/HEVC Ultra HD marcado para Apple, con audio AAC o Dolby Digital, para el Apple TV 4K.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.264, 1920×1080)</source>
        <translation>Apple TV 4K (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the Apple TV 4K and the Apple TV HD.</source>
        <translation>Vídeo H.264 Full HD con audio AAC o Dolby Digital para el Apple TV 4K y el Apple TV HD.</translation>
    </message>
    <message>
        <source>Galaxy S (H.264, 800×480)</source>
        <translation>Galaxy S (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the 4-inch screen of the Samsung Galaxy S.</source>
        <translation>Vídeo H.264 para la pantalla de 4 pulgadas del Samsung Galaxy S.</translation>
    </message>
    <message>
        <source>Galaxy S II (H.264, 800×480)</source>
        <translation>Galaxy S II (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Galaxy S II.</source>
        <translation>Vídeo H.264 para el Samsung Galaxy S II.</translation>
    </message>
    <message>
        <source>Galaxy S III (H.264, 1280×720)</source>
        <translation>Galaxy S III (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the HD screen of the Samsung Galaxy S III.</source>
        <translation>Vídeo H.264 720p para la pantalla HD del Samsung Galaxy S III.</translation>
    </message>
    <message>
        <source>Galaxy S4 (H.264, 1920×1080)</source>
        <translation>Galaxy S4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Samsung Galaxy S4.</source>
        <translation>Vídeo H.264 Full HD para el Samsung Galaxy S4.</translation>
    </message>
    <message>
        <source>Galaxy Note (H.264, 1280×720)</source>
        <translation>Galaxy Note (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the large screen of the Samsung Galaxy Note.</source>
        <translation>Vídeo H.264 720p para la pantalla grande del Samsung Galaxy Note.</translation>
    </message>
    <message>
        <source>Galaxy Tab (H.264, 1024×576)</source>
        <translation>Galaxy Tab (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 1024×600 screen of the Samsung Galaxy Tab.</source>
        <translation>Vídeo H.264 para la pantalla de 1024×600 del Samsung Galaxy Tab.</translation>
    </message>
    <message>
        <source>Captivate (H.264, 800×480)</source>
        <translation>Captivate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Captivate.</source>
        <translation>Vídeo H.264 para el Samsung Captivate.</translation>
    </message>
    <message>
        <source>Epic 4G (H.264, 800×480)</source>
        <translation>Epic 4G (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Epic 4G.</source>
        <translation>Vídeo H.264 para el Samsung Epic 4G.</translation>
    </message>
    <message>
        <source>Fascinate (H.264, 800×480)</source>
        <translation>Fascinate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Fascinate.</source>
        <translation>Vídeo H.264 para el Samsung Fascinate.</translation>
    </message>
    <message>
        <source>Mesmerize (H.264, 800×480)</source>
        <translation>Mesmerize (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Mesmerize.</source>
        <translation>Vídeo H.264 para el Samsung Mesmerize.</translation>
    </message>
    <message>
        <source>Moment (MPEG-4, 480×320)</source>
        <translation>Moment (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 3.2-inch screen of the Samsung Moment.</source>
        <translation>Vídeo MPEG-4 para la pantalla de 3,2 pulgadas del Samsung Moment.</translation>
    </message>
    <message>
        <source>Intercept (MPEG-4, 400×240)</source>
        <translation>Intercept (MPEG-4, 400×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 400×240 screen of the Samsung Intercept.</source>
        <translation>Vídeo MPEG-4 para la pantalla de 400×240 del Samsung Intercept.</translation>
    </message>
    <message>
        <source>Galaxy i7500 (MPEG-4, 480×320)</source>
        <translation>Galaxy i7500 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the first Samsung Galaxy, the i7500.</source>
        <translation>Vídeo MPEG-4 para el primer Samsung Galaxy, el i7500.</translation>
    </message>
    <message>
        <source>Galaxy Spica (MPEG-4, 480×320)</source>
        <translation>Galaxy Spica (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Samsung Galaxy Spica i5700.</source>
        <translation>Vídeo MPEG-4 para el Samsung Galaxy Spica i5700.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.265, 1920×1080)</source>
        <translation>Galaxy S24 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Vídeo H.265/HEVC Full HD con audio AAC para el Samsung Galaxy S24 y los Galaxy S20 a S23.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.264, 1920×1080)</source>
        <translation>Galaxy S24 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para el Samsung Galaxy S24 y los Galaxy S20 a S23.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.265, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Vídeo H.265/HEVC Full HD con audio AAC para la Samsung Galaxy Tab S9 y las tabletas de las series Tab S y Tab A.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.264, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para la Samsung Galaxy Tab S9 y las tabletas de las series Tab S y Tab A.</translation>
    </message>
    <message>
        <source>HTC Desire (H.264, 800×480)</source>
        <translation>HTC Desire (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Desire.</source>
        <translation>Vídeo H.264 para el HTC Desire.</translation>
    </message>
    <message>
        <source>HTC Droid Incredible (H.264, 800×480)</source>
        <translation>HTC Droid Incredible (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Droid Incredible.</source>
        <translation>Vídeo H.264 para el HTC Droid Incredible.</translation>
    </message>
    <message>
        <source>HTC EVO 4G (H.264, 1280×720)</source>
        <translation>HTC EVO 4G (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the 4.3-inch screen of the HTC EVO 4G.</source>
        <translation>Vídeo H.264 720p para la pantalla de 4,3 pulgadas del HTC EVO 4G.</translation>
    </message>
    <message>
        <source>HTC Flyer (H.264, 1024×576)</source>
        <translation>HTC Flyer (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the HTC Flyer tablet.</source>
        <translation>Vídeo H.264 para la pantalla de 7 pulgadas de la tableta HTC Flyer.</translation>
    </message>
    <message>
        <source>HTC Aria (MPEG-4, 480×320)</source>
        <translation>HTC Aria (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the compact screen of the HTC Aria.</source>
        <translation>Vídeo MPEG-4 para la pantalla compacta del HTC Aria.</translation>
    </message>
    <message>
        <source>HTC One (H.264, 1920×1080)</source>
        <translation>HTC One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the HTC One.</source>
        <translation>Vídeo H.264 Full HD para el HTC One.</translation>
    </message>
    <message>
        <source>Nexus One (H.264, 800×480)</source>
        <translation>Nexus One (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nexus One.</source>
        <translation>Vídeo H.264 para el Nexus One.</translation>
    </message>
    <message>
        <source>HTC Sensation (H.264, 960×540)</source>
        <translation>HTC Sensation (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Sensation.</source>
        <translation>Vídeo H.264 para la pantalla qHD del HTC Sensation.</translation>
    </message>
    <message>
        <source>HTC Vivid (H.264, 960×540)</source>
        <translation>HTC Vivid (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Vivid.</source>
        <translation>Vídeo H.264 para la pantalla qHD del HTC Vivid.</translation>
    </message>
    <message>
        <source>HTC Wildfire (MPEG-4, 320×240)</source>
        <translation>HTC Wildfire (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the small screen of the HTC Wildfire.</source>
        <translation>Vídeo MPEG-4 para la pantalla pequeña del HTC Wildfire.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.265, 1920×1080)</source>
        <translation>Pixel 8 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Google Pixel 8 and the Android phones of today.</source>
        <translation>Vídeo H.265/HEVC Full HD con audio AAC para el Google Pixel 8 y los móviles Android actuales.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.264, 1920×1080)</source>
        <translation>Pixel 8 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Google Pixel 8 and every Android phone and tablet.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para el Google Pixel 8 y cualquier móvil o tableta Android.</translation>
    </message>
    <message>
        <source>BlackBerry Bold (H.264, 480×320)</source>
        <translation>BlackBerry Bold (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the screen of the BlackBerry Bold.</source>
        <translation>Vídeo H.264 para la pantalla del BlackBerry Bold.</translation>
    </message>
    <message>
        <source>BlackBerry Curve (MPEG-4, 320×240)</source>
        <translation>BlackBerry Curve (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Curve.</source>
        <translation>Vídeo MPEG-4 para el BlackBerry Curve.</translation>
    </message>
    <message>
        <source>BlackBerry PlayBook (H.264, 1024×576)</source>
        <translation>BlackBerry PlayBook (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the BlackBerry PlayBook.</source>
        <translation>Vídeo H.264 para la pantalla de 7 pulgadas del BlackBerry PlayBook.</translation>
    </message>
    <message>
        <source>BlackBerry Storm (H.264, 480×360)</source>
        <translation>BlackBerry Storm (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the touch screen of the BlackBerry Storm.</source>
        <translation>Vídeo H.264 para la pantalla táctil del BlackBerry Storm.</translation>
    </message>
    <message>
        <source>BlackBerry Torch (H.264, 480×360)</source>
        <translation>BlackBerry Torch (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the slider screen of the BlackBerry Torch.</source>
        <translation>Vídeo H.264 para la pantalla deslizante del BlackBerry Torch.</translation>
    </message>
    <message>
        <source>BlackBerry Tour (MPEG-4, 480×320)</source>
        <translation>BlackBerry Tour (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Tour.</source>
        <translation>Vídeo MPEG-4 para el BlackBerry Tour.</translation>
    </message>
    <message>
        <source>Nokia N8 (H.264, 640×360)</source>
        <translation>Nokia N8 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N8.</source>
        <translation>Vídeo H.264 para el Nokia N8.</translation>
    </message>
    <message>
        <source>Nokia N9 (H.264, 854×480)</source>
        <translation>Nokia N9 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N9.</source>
        <translation>Vídeo H.264 para el Nokia N9.</translation>
    </message>
    <message>
        <source>Nokia N900 (MPEG-4, 800×480)</source>
        <translation>Nokia N900 (MPEG-4, 800×480)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N900.</source>
        <translation>Vídeo MPEG-4 para el Nokia N900.</translation>
    </message>
    <message>
        <source>Nokia N97 (MPEG-4, 640×360)</source>
        <translation>Nokia N97 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N97.</source>
        <translation>Vídeo MPEG-4 para el Nokia N97.</translation>
    </message>
    <message>
        <source>Nokia N98 (MPEG-4, 640×360)</source>
        <translation>Nokia N98 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N98.</source>
        <translation>Vídeo MPEG-4 para el Nokia N98.</translation>
    </message>
    <message>
        <source>Nokia E7 (H.264, 640×360)</source>
        <translation>Nokia E7 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia E7.</source>
        <translation>Vídeo H.264 para el Nokia E7.</translation>
    </message>
    <message>
        <source>Nokia E63 (3GP, 320×240)</source>
        <translation>Nokia E63 (3GP, 320×240)</translation>
    </message>
    <message>
        <source>3GP video with MPEG-4 and narrow-band audio for the Nokia E63.</source>
        <translation>Vídeo 3GP con MPEG-4 y audio de banda estrecha para el Nokia E63.</translation>
    </message>
    <message>
        <source>Nokia E72 (MPEG-4, 320×240)</source>
        <translation>Nokia E72 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia E72.</source>
        <translation>Vídeo MPEG-4 para el Nokia E72.</translation>
    </message>
    <message>
        <source>Nokia X3 (MPEG-4, 320×240)</source>
        <translation>Nokia X3 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X3.</source>
        <translation>Vídeo MPEG-4 para el Nokia X3.</translation>
    </message>
    <message>
        <source>Nokia X6 (MPEG-4, 640×360)</source>
        <translation>Nokia X6 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X6.</source>
        <translation>Vídeo MPEG-4 para el Nokia X6.</translation>
    </message>
    <message>
        <source>Nokia 5530 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5530 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5530 XpressMusic.</source>
        <translation>Vídeo MPEG-4 para el Nokia 5530 XpressMusic.</translation>
    </message>
    <message>
        <source>Nokia 5230 (MPEG-4, 640×360)</source>
        <translation>Nokia 5230 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5230.</source>
        <translation>Vídeo MPEG-4 para el Nokia 5230.</translation>
    </message>
    <message>
        <source>Nokia 5800 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5800 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5800 XpressMusic.</source>
        <translation>Vídeo MPEG-4 para el Nokia 5800 XpressMusic.</translation>
    </message>
    <message>
        <source>PSP (MPEG-4, 320×240)</source>
        <translation>PSP (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 in the PSP&apos;s own MP4 layout; plays on every PSP firmware.</source>
        <translation>Vídeo MPEG-4 a 320×240 con la estructura MP4 propia de la PSP; funciona con cualquier firmware de PSP.</translation>
    </message>
    <message>
        <source>PSP (H.264, 480×272)</source>
        <translation>PSP (H.264, 480×272)</translation>
    </message>
    <message>
        <source>H.264 video that fills the widescreen PSP display; needs firmware 3.30 or later.</source>
        <translation>Vídeo H.264 que llena la pantalla panorámica de la PSP; requiere el firmware 3.30 o posterior.</translation>
    </message>
    <message>
        <source>PlayStation 3 (H.264, 1920×1080)</source>
        <translation>PlayStation 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the PlayStation 3.</source>
        <translation>Vídeo H.264 Full HD con audio AAC para la PlayStation 3.</translation>
    </message>
    <message>
        <source>PS Vita (H.264, 960×544)</source>
        <translation>PS Vita (H.264, 960×544)</translation>
    </message>
    <message>
        <source>H.264 video for the 5-inch screen of the PlayStation Vita.</source>
        <translation>Vídeo H.264 para la pantalla de 5 pulgadas de la PlayStation Vita.</translation>
    </message>
    <message>
        <source>Walkman (H.264, 320×240)</source>
        <translation>Walkman (H.264, 320×240)</translation>
    </message>
    <message>
        <source>H.264 video for Sony Walkman video players.</source>
        <translation>Vídeo H.264 para reproductores de vídeo Sony Walkman.</translation>
    </message>
    <message>
        <source>Sony Ericsson Vivaz (H.264, 640×360)</source>
        <translation>Sony Ericsson Vivaz (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Vivaz.</source>
        <translation>Vídeo H.264 para el Sony Ericsson Vivaz.</translation>
    </message>
    <message>
        <source>Xperia X10 (H.264, 854×480)</source>
        <translation>Xperia X10 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Xperia X10.</source>
        <translation>Vídeo H.264 para el Sony Ericsson Xperia X10.</translation>
    </message>
    <message>
        <source>Xperia X8 (MPEG-4, 480×320)</source>
        <translation>Xperia X8 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Sony Ericsson Xperia X8.</source>
        <translation>Vídeo MPEG-4 para el Sony Ericsson Xperia X8.</translation>
    </message>
    <message>
        <source>PlayStation 5 (H.265, 3840×2160)</source>
        <translation>PlayStation 5 (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the PlayStation 5.</source>
        <translation>Vídeo H.265/HEVC Ultra HD con audio AAC o Dolby Digital para el reproductor multimedia de la PlayStation 5.</translation>
    </message>
    <message>
        <source>PlayStation 4 (H.264, 1920×1080)</source>
        <translation>PlayStation 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the PlayStation 4.</source>
        <translation>Vídeo H.264 Full HD con audio AAC o Dolby Digital para el reproductor multimedia de la PlayStation 4.</translation>
    </message>
    <message>
        <source>Xbox 360 (WMV, 1280×720)</source>
        <translation>Xbox 360 (WMV, 1280×720)</translation>
    </message>
    <message>
        <source>Windows Media Video at 1280×720 for the Xbox 360 and Windows Media Center.</source>
        <translation>Windows Media Video a 1280×720 para la Xbox 360 y Windows Media Center.</translation>
    </message>
    <message>
        <source>Zune (WMV, 320×240)</source>
        <translation>Zune (WMV, 320×240)</translation>
    </message>
    <message>
        <source>Windows Media Video for the Zune player.</source>
        <translation>Windows Media Video para el reproductor Zune.</translation>
    </message>
    <message>
        <source>Lumia 900 (H.264, 800×480)</source>
        <translation>Lumia 900 (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Windows Phone Nokia Lumia 900.</source>
        <translation>Vídeo H.264 para el Windows Phone Nokia Lumia 900.</translation>
    </message>
    <message>
        <source>Lumia 920 (H.264, 1280×720)</source>
        <translation>Lumia 920 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the Windows Phone Nokia Lumia 920.</source>
        <translation>Vídeo H.264 720p para el Windows Phone Nokia Lumia 920.</translation>
    </message>
    <message>
        <source>Surface RT (H.264, 1280×720)</source>
        <translation>Surface RT (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the widescreen of the Surface with Windows RT.</source>
        <translation>Vídeo H.264 720p para la pantalla panorámica de la Surface con Windows RT.</translation>
    </message>
    <message>
        <source>Surface Pro (H.264, 1920×1080)</source>
        <translation>Surface Pro (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Surface Pro.</source>
        <translation>Vídeo H.264 Full HD para la Surface Pro.</translation>
    </message>
    <message>
        <source>Xbox Series X and S (H.265, 3840×2160)</source>
        <translation>Xbox Series X y S (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the Xbox Series X and Series S.</source>
        <translation>Vídeo H.265/HEVC Ultra HD con audio AAC o Dolby Digital para el reproductor multimedia de Xbox Series X y Series S.</translation>
    </message>
    <message>
        <source>Xbox One (H.264, 1920×1080)</source>
        <translation>Xbox One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the Xbox One.</source>
        <translation>Vídeo H.264 Full HD con audio AAC o Dolby Digital para el reproductor multimedia de la Xbox One.</translation>
    </message>
</context>
<context>
    <name>ChooserPages</name>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Perfiles propios</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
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
        <translation>%1 de %2 tarea terminada, %3 con error.<byte value="xd"/>¿Desea abrir la carpeta de salida?</translation>
    </message>
    <message>
        <source>%1 of %2 tasks finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%1 de %2 tareas terminadas, %3 con error.<byte value="xd"/>¿Desea abrir la carpeta de salida?</translation>
    </message>
    <message>
        <source>Task has been finished.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>La tarea ha terminado.<byte value="xd"/>¿Desea abrir la carpeta de salida?</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Profile &amp;Settings</source>
        <translation>&amp;Ajustes del perfil</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>&amp;Marcar todo</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>&amp;Desmarcar todo</translation>
    </message>
</context>
<context>
    <name>EffectTabs</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruido</translation>
    </message>
    <message>
        <source>Old Film</source>
        <translation>Cine antiguo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>EffectTool</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>No se encuentran archivos necesarios. ¡Vuelva a instalar el programa!</translation>
    </message>
</context>
<context>
    <name>EncoderRefusal</name>
    <message>
        <source>The video encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>El codificador de vídeo «%1» no está en este conversor, así que no se puede escribir con él ningún archivo %2.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>El codificador de audio «%1» no está en este conversor, así que no se puede escribir con él ningún archivo %2.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; does not encode video, so no %2 file can be written with it.</source>
        <translation>El codificador de vídeo «%1» no codifica vídeo, así que no se puede escribir con él ningún archivo %2.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; does not encode audio, so no %2 file can be written with it.</source>
        <translation>El codificador de audio «%1» no codifica audio, así que no se puede escribir con él ningún archivo %2.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; writes video that %2 files cannot hold.</source>
        <translation>El codificador de vídeo «%1» produce un vídeo que los archivos %2 no pueden contener.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; writes audio that %2 files cannot hold.</source>
        <translation>El codificador de audio «%1» produce un audio que los archivos %2 no pueden contener.</translation>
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
        <translation>%1: es una carpeta, no un archivo multimedia</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: is a list of other inputs (%3), which is not opened</source>
        <translation>%1: es una lista de otras fuentes (%3), que no se abre</translation>
    </message>
    <message>
        <source>%1: is a symbolic link that leads round in a loop</source>
        <translation>%1: es un enlace simbólico que da vueltas en círculo</translation>
    </message>
    <message>
        <source>%1: cannot be reached: permission denied on a folder of its path</source>
        <translation>%1: no se puede alcanzar: permiso denegado en una carpeta de su ruta</translation>
    </message>
    <message>
        <source>%1: opening took too long</source>
        <translation>%1: la apertura tardó demasiado</translation>
    </message>
    <message>
        <source>%1: refers to another input (%3), which is not opened</source>
        <translation>%1: remite a otra fuente (%3), que no se abre</translation>
    </message>
    <message>
        <source>%1: could not find codec parameters</source>
        <translation>%1: no se encontraron los parámetros del códec</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Error al leer %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: the source stopped yielding data</source>
        <translation>Error al leer %1: la fuente dejó de entregar datos</translation>
    </message>
    <message>
        <source>Cannot seek in %1: %2</source>
        <translation>No se puede saltar en %1: %2</translation>
    </message>
    <message>
        <source>The input %1 is damaged: %4 packet(s) could not be decoded</source>
        <translation>La fuente %1 está dañada: no se pudieron decodificar %4 paquete(s)</translation>
    </message>
    <message>
        <source>No audio or video was written to %1</source>
        <translation>No se escribió audio ni vídeo en %1</translation>
    </message>
    <message>
        <source>No video was written to %1</source>
        <translation>No se escribió vídeo en %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>No se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: every numbered name of it is taken</source>
        <translation>No se puede crear %1: todos sus nombres numerados están ocupados</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Error al escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the header of %1: %2</source>
        <translation>No se puede escribir la cabecera de %1: %2</translation>
    </message>
    <message>
        <source>Error finishing %1: %2</source>
        <translation>Error al finalizar %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %3: %2</source>
        <translation>No se puede cambiar el nombre de %1 a %3: %2</translation>
    </message>
    <message>
        <source>%1: no audio or video stream found</source>
        <translation>%1: no se encontró ninguna pista de audio ni de vídeo</translation>
    </message>
    <message>
        <source>Cannot open the encoder %3: %2</source>
        <translation>No se puede abrir el codificador %3: %2</translation>
    </message>
    <message>
        <source>Error encoding with %3: %2</source>
        <translation>Error al codificar con %3: %2</translation>
    </message>
</context>
<context>
    <name>EngineStartup</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>No se encuentran archivos necesarios. ¡Vuelva a instalar el programa!</translation>
    </message>
    <message>
        <source>Initialization failed, please reinstall! Code=002-1</source>
        <translation>Error de inicialización. ¡Vuelva a instalar el programa! Código=002-1</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Agregar archivos</translation>
    </message>
    <message>
        <source>Add F&amp;older</source>
        <translation>Agregar &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Save profile as...</source>
        <translation>&amp;Guardar perfil como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>FitSizeDialog</name>
    <message>
        <source>Fit to size</source>
        <translation>Ajustar al tamaño</translation>
    </message>
    <message>
        <source>For example 700, 25.5 or 1.5 GB.</source>
        <translation>Por ejemplo 700, 25.5 o 1.5 GB.</translation>
    </message>
    <message>
        <source>Size of the output file, in MB:</source>
        <translation>Tamaño del archivo de salida, en MB:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FitSizeRefusal</name>
    <message>
        <source>The size %1 can be fitted only with a video output; this task writes no video.</source>
        <translation>El tamaño %1 solo se puede ajustar con una salida de vídeo; esta tarea no escribe vídeo.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted for a merge group, whose parts are converted one by one: choose a bit rate.</source>
        <translation>El tamaño %1 no se puede ajustar en un grupo de unión, cuyas partes se convierten una a una: elija una tasa de bits.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted: the length of the source is not known.</source>
        <translation>El tamaño %1 no se puede ajustar: no se conoce la duración de la fuente.</translation>
    </message>
    <message>
        <source>The size %1 is too small for %2 of video: the smallest sensible size is %3 (%4 kbit/s of video with the audio).</source>
        <translation>El tamaño %1 es demasiado pequeño para %2 de vídeo: el menor tamaño razonable es %3 (%4 kbit/s de vídeo con el audio).</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>H&amp;ome Page</source>
        <translation>Página de &amp;inicio</translation>
    </message>
    <message>
        <source>&amp;Product Page</source>
        <translation>Página del &amp;producto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;Correo electrónico</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>Add your video and audio files</source>
        <translation>Agregue sus archivos de video y audio</translation>
    </message>
    <message>
        <source>Click the button below, or use File &gt; Add Files / Add Folder.</source>
        <translation>Haga clic en el botón de abajo o use Archivo &gt; Agregar archivos / Agregar carpeta.</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation>Abrir carpeta de capturas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Lista de tareas</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;cciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>MergeTool</name>
    <message>
        <source>Merging failed!<byte value="xd"/>If you have open the temp videos in &quot;Merge&quot; folder by other programs, please close it and try again.</source>
        <translation>¡La unión ha fallado!<byte value="xd"/>Si los vídeos temporales de la carpeta «Merge» están abiertos en otros programas, ciérrelos e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>OutputSettingsPanel</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogramas:</translation>
    </message>
    <message>
        <source>Video Bit Rate:</source>
        <translation>Bits de vídeo:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Codificador:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Aspecto:</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norma:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Muestreo:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Subtítulos:</translation>
    </message>
    <message>
        <source>What is VBR:</source>
        <translation>Qué es VBR:</translation>
    </message>
    <message>
        <source>Variable bitrate (VBR) is a dynamic bitrate that used in video encoding. As opposed to</source>
        <translation>La tasa de bits variable (VBR) es una tasa dinámica que se usa en la codificación de vídeo. A diferencia</translation>
    </message>
    <message>
        <source>constant bitrate (CBR), VBR files vary the amount of output data per time segment. VBR</source>
        <translation>de la tasa constante (CBR), los archivos VBR varían la cantidad de datos por segmento de tiempo. VBR</translation>
    </message>
    <message>
        <source>allows a higher bitrate (and therefore more storage space) to be allocated to the more</source>
        <translation>permite asignar una tasa más alta (y por tanto más espacio) a los segmentos más</translation>
    </message>
    <message>
        <source>complex segments of media files while less space is allocated to less complex segments.</source>
        <translation>complejos del archivo, y menos espacio a los segmentos más sencillos.</translation>
    </message>
    <message>
        <source>The average of these rates can be calculated to produce an average bitrate for the file.</source>
        <translation>La media de estas tasas da la tasa de bits media del archivo.</translation>
    </message>
    <message>
        <source>Advantages and disadvantages of VBR:</source>
        <translation>Ventajas y desventajas de VBR:</translation>
    </message>
    <message>
        <source>The advantages of VBR are that it produces a better quality-to-space ratio compared to a</source>
        <translation>La ventaja de VBR es una mejor relación entre calidad y tamaño frente a</translation>
    </message>
    <message>
        <source>CBR file of the same data.</source>
        <translation>un archivo CBR con los mismos datos.</translation>
    </message>
    <message>
        <source>The disadvantages are that it may take more time to encode,as the process is more complex,</source>
        <translation>Las desventajas: la codificación puede tardar más, ya que el proceso es más complejo,</translation>
    </message>
    <message>
        <source>and that some older hardware might not be compatible with VBR files.</source>
        <translation>y algunos equipos antiguos pueden no ser compatibles con archivos VBR.</translation>
    </message>
    <message>
        <source>Help Me Choose:</source>
        <translation>Ayúdeme a elegir:</translation>
    </message>
    <message>
        <source>Video with longer film, complex scene or high-resolution please choose VBR.</source>
        <translation>Para películas largas, escenas complejas o alta resolución, elija VBR.</translation>
    </message>
    <message>
        <source>Short video or low-resolution video clip please do not choose VBR.</source>
        <translation>Para vídeos cortos o clips de baja resolución, no elija VBR.</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>The computer will restart in %1 s.</source>
        <translation>El equipo se reiniciará en %1 s.</translation>
    </message>
    <message>
        <source>The computer will shut down in %1 s.</source>
        <translation>El equipo se apagará en %1 s.</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>Can not found specified folder, picture has not been saved.</source>
        <translation>No se encuentra la carpeta indicada; la imagen no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Profile chooser</source>
        <translation>Selector de perfiles</translation>
    </message>
    <message>
        <source>Please add video first (Click the “Add” button).</source>
        <translation>Agregue primero un vídeo (botón «Agregar»).</translation>
    </message>
    <message>
        <source>For change output format, please select one or more video files in the list box.</source>
        <translation>Para cambiar el formato de salida, seleccione uno o más archivos de vídeo de la lista.</translation>
    </message>
    <message>
        <source>Output profile: </source>
        <translation>Perfil de salida: </translation>
    </message>
</context>
<context>
    <name>ProgressList</name>
    <message>
        <source>stopped: kept %1 s of %2 s</source>
        <translation>detenido: se conservan %1 s de %2 s</translation>
    </message>
    <message>
        <source>stopped: kept %1 s</source>
        <translation>detenido: se conservan %1 s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Overall %1 %</source>
        <translation>Total %1 %</translation>
    </message>
    <message>
        <source>, time left </source>
        <translation>, tiempo restante </translation>
    </message>
    <message>
        <source>   Output Folder: </source>
        <translation>   Carpeta de salida: </translation>
    </message>
    <message>
        <source>cut short: %1 of %2</source>
        <translation>cortado: %1 de %2</translation>
    </message>
</context>
<context>
    <name>RestoreQuestion</name>
    <message>
        <source>Restore the %1 task of the interrupted batch?</source>
        <translation>¿Restaurar la %1 tarea del lote interrumpido?</translation>
    </message>
    <message>
        <source>Restore the %1 tasks of the interrupted batch?</source>
        <translation>¿Restaurar las %1 tareas del lote interrumpido?</translation>
    </message>
</context>
<context>
    <name>SkinMessage</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>SkippedTasks</name>
    <message>
        <source>Nothing to convert: check the tasks to convert in the task list.</source>
        <translation>Nada que convertir: marque en la lista de tareas las tareas que desea convertir.</translation>
    </message>
    <message>
        <source>Not converted: no output profile fits the source of these tasks (profile &quot;---&quot;). Choose another profile for them:</source>
        <translation>No convertidas: ningún perfil de salida se ajusta al origen de estas tareas (perfil «---»). Elija otro perfil para ellas:</translation>
    </message>
    <message>
        <source>Not converted again: these tasks are done already. Change a setting of a task to convert it again:</source>
        <translation>No convertidas de nuevo: estas tareas ya están hechas. Cambie un ajuste de una tarea para volver a convertirla:</translation>
    </message>
    <message>
        <source>Converted without some of what the sources hold:</source>
        <translation>Convertidas sin parte del contenido de los orígenes:</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>%1 X %2 pixels (turned %3 degrees)</source>
        <translation>%1 × %2 píxeles (girado %3 grados)</translation>
    </message>
    <message>
        <source>%1 X %2 pixels</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
</context>
<context>
    <name>SourcePicker</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <translation>Archivos de vídeo y audio (%1 %2)</translation>
    </message>
    <message>
        <source>Please Select Folder...</source>
        <translation>Seleccione una carpeta...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subcarpetas</translation>
    </message>
</context>
<context>
    <name>StreamLines</name>
    <message>
        <source>Video %1: %2</source>
        <translation>Vídeo %1: %2</translation>
    </message>
    <message>
        <source>Audio %1: %2</source>
        <translation>Audio %1: %2</translation>
    </message>
    <message>
        <source>Subtitle %1: %2</source>
        <translation>Subtítulo %1: %2</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <translation>Adjunto %1: %2</translation>
    </message>
    <message>
        <source>Data %1: %2</source>
        <translation>Datos %1: %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forzado</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Capítulos: %1</translation>
    </message>
</context>
<context>
    <name>SubtitleNotice</name>
    <message>
        <source>Subtitles of %1 not burned into %2: the file&apos;s name holds characters a filter cannot take (, ; : = [ ] &apos; \ &quot;)</source>
        <translation>Subtítulos de %1 no incrustados en %2: el nombre del archivo contiene caracteres que un filtro no admite (, ; : = [ ] &apos; \ &quot;)</translation>
    </message>
    <message>
        <source>No text subtitles to burn into %1</source>
        <translation>No hay subtítulos de texto que incrustar en %1</translation>
    </message>
    <message>
        <source>Subtitle file %1 left out of %2: %3</source>
        <translation>Archivo de subtítulos %1 omitido en %2: %3</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (the container holds no subtitles)</source>
        <translation>Subtítulos omitidos en %1: %2 (el contenedor no admite subtítulos)</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (picture subtitles cannot become text)</source>
        <translation>Subtítulos omitidos en %1: %2 (los subtítulos de imagen no pueden convertirse en texto)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source> Snapshot saved: </source>
        <translation> Captura guardada: </translation>
    </message>
    <message>
        <source>These files could not be read and were not added:</source>
        <translation>Estos archivos no se pudieron leer y no se agregaron:</translation>
    </message>
    <message>
        <source>No video or audio files were found in %1.</source>
        <translation>No se encontraron archivos de vídeo o audio en %1.</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>¿Seguro que desea detener la conversión?
En algunos formatos, un archivo sin terminar no se reproduce correctamente.</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Video and audio converter</source>
        <translation>Conversor de vídeo y audio</translation>
    </message>
</context>
<context>
    <name>TForm_Convert</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>¿Seguro que desea detener la conversión?
En algunos formatos, un archivo sin terminar no se reproduce correctamente.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>After the conversion is complete, shutdown.</source>
        <translation>Apagar al terminar la conversión.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_Merge</name>
    <message>
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Merge groups</source>
        <translation>Grupos de unión</translation>
    </message>
    <message>
        <source>Sources of the group</source>
        <translation>Fuentes del grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Move into the group</source>
        <translation>Mover al grupo</translation>
    </message>
    <message>
        <source>Move out of the group</source>
        <translation>Sacar del grupo</translation>
    </message>
    <message>
        <source>Files in the task list:</source>
        <translation>Archivos de la lista de tareas:</translation>
    </message>
    <message>
        <source>Merged files (each becomes one output):</source>
        <translation>Archivos unidos (cada uno da una salida):</translation>
    </message>
    <message>
        <source>Files of the selected merged file, in order:</source>
        <translation>Archivos del archivo unido elegido, en orden:</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_Preferences</name>
    <message>
        <source>No Action</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Exit and Open Destinaltion Folder</source>
        <translation>Salir y abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>Reiniciar el equipo</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>JPEG (High Quality)</source>
        <translation>JPEG (alta calidad)</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Mapa de bits de Windows BMP</translation>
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
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Wave File (*.wav)</source>
        <translation>Archivo Wave (*.wav)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Choose snapshot folder</source>
        <translation>Elegir carpeta de capturas</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Elegir archivo de sonido</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>After Done:</source>
        <translation>Al terminar:</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>Prioridad de los hilos</translation>
    </message>
    <message>
        <source>The maximum number of batch conversion (1-10) :</source>
        <translation>Número máximo de conversiones a la vez (1-10):</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Capturas:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Estadísticas:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Play sound then the conversion finished.</source>
        <translation>Reproducir un sonido al terminar la conversión.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Check for updates automatically:</source>
        <translation>Actualizar automáticamente:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s date on the output files</source>
        <translation>Conservar la fecha del origen en los archivos de salida</translation>
    </message>
    <message>
        <source>Restore the task list at start</source>
        <translation>Restaurar la lista de tareas al iniciar</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <translation>(desde el próximo inicio)</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This copy of HD Tessaly Pro was installed by the system&apos;s package manager. Updates come through the package manager.</source>
        <translation>Esta copia de HD Tessaly Pro se instaló con el gestor de paquetes del sistema. Las actualizaciones llegan a través del gestor de paquetes.</translation>
    </message>
</context>
<context>
    <name>TForm_SavePro</name>
    <message>
        <source>Save Profile As</source>
        <translation>Guardar perfil como</translation>
    </message>
    <message>
        <source>Please enter the name:</source>
        <translation>Escriba el nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_Update</name>
    <message>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>Actualizando ...</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_clip</name>
    <message>
        <source>Clip</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play the range</source>
        <translation>Reproducir el intervalo</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Empezar aquí</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Terminar aquí</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>Inicio del intervalo</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>Fin del intervalo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>takes the time typed beside it</comment>
        <translation>Ir</translation>
    </message>
</context>
<context>
    <name>TForm_crop</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>No se encuentran archivos necesarios. ¡Vuelva a instalar el programa!</translation>
    </message>
    <message>
        <source>Cropped area size:</source>
        <translation>Tamaño del área recortada:</translation>
    </message>
    <message>
        <source>Cropped width</source>
        <translation>Ancho recortado</translation>
    </message>
    <message>
        <source>Cropped height</source>
        <translation>Alto recortado</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_effect</name>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>No se encuentran archivos necesarios. ¡Vuelva a instalar el programa!</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TForm_info</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Codificador de vídeo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Codificador de audio</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Flujos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Información general</translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation>Información de vídeo</translation>
    </message>
    <message>
        <source>Audio Info</source>
        <translation>Información de audio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogramas/s:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Muestreo:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
</context>
<context>
    <name>TForm_seting</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Codificador:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fotogramas:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Aspecto:</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norma:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Muestreo:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Keep original volume</source>
        <translation>Volumen original</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Ajustes del perfil</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TLOGO_FLASH</name>
    <message>
        <source>Video and audio converter</source>
        <translation>Conversor de vídeo y audio</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TaskListMenu</name>
    <message>
        <source>Change &amp;Profile</source>
        <translation>Cambiar &amp;perfil</translation>
    </message>
    <message>
        <source>Add &amp;Effect</source>
        <translation>Agregar &amp;efecto</translation>
    </message>
    <message>
        <source>Add C&amp;lip</source>
        <translation>Agregar &amp;corte</translation>
    </message>
    <message>
        <source>Add C&amp;rop</source>
        <translation>Agregar &amp;recorte</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Marcar todo</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>&amp;Desmarcar todo</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Información</translation>
    </message>
</context>
<context>
    <name>TaskListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>Tamaño estimado</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>TaskState</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TileCaptions</name>
    <message>
        <source>MP4 Video</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <source>AVI Video</source>
        <translation>Vídeo AVI</translation>
    </message>
    <message>
        <source>MKV Video</source>
        <translation>Vídeo MKV</translation>
    </message>
    <message>
        <source>M4V Video</source>
        <translation>Vídeo M4V</translation>
    </message>
    <message>
        <source>WMV Video</source>
        <translation>Vídeo WMV</translation>
    </message>
    <message>
        <source>ASF Video</source>
        <translation>Vídeo ASF</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Vídeo Flash</translation>
    </message>
    <message>
        <source>Flash Movie</source>
        <translation>Película Flash</translation>
    </message>
    <message>
        <source>3GP Video</source>
        <translation>Vídeo 3GP</translation>
    </message>
    <message>
        <source>3G2 Video</source>
        <translation>Vídeo 3G2</translation>
    </message>
    <message>
        <source>DV Video</source>
        <translation>Vídeo DV</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>Audio AAC</translation>
    </message>
    <message>
        <source>M4A Audio</source>
        <translation>Audio M4A</translation>
    </message>
    <message>
        <source>WAV Audio</source>
        <translation>Audio WAV</translation>
    </message>
    <message>
        <source>WMA Audio</source>
        <translation>Audio WMA</translation>
    </message>
    <message>
        <source>FLAC Audio</source>
        <translation>Audio FLAC</translation>
    </message>
    <message>
        <source>MKA Audio</source>
        <translation>Audio MKA</translation>
    </message>
    <message>
        <source>AIFF Audio</source>
        <translation>Audio AIFF</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>Smart TV 4K</source>
        <translation>Smart TV 4K</translation>
    </message>
    <message>
        <source>Smart TV 1080p</source>
        <translation>Smart TV 1080p</translation>
    </message>
    <message>
        <source>Vertical 9:16</source>
        <translation>Vertical 9:16</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mensajería</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Add &amp;Profile</source>
        <translation>Agregar &amp;perfil</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Unir</translation>
    </message>
    <message>
        <source>C&amp;lip</source>
        <translation>&amp;Cortar</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Efectos</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Abrir ventana</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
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
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Can not updating, please check your network connection!</source>
        <translation>No se puede actualizar. ¡Compruebe su conexión de red!</translation>
    </message>
    <message>
        <source>No updates available now!</source>
        <translation>¡No hay actualizaciones disponibles por ahora!</translation>
    </message>
    <message>
        <source>Server is unavailable, please try again later!</source>
        <translation>El servidor no está disponible. ¡Inténtelo más tarde!</translation>
    </message>
    <message>
        <source>Downloading error! Please try again later.</source>
        <translation>¡Error de descarga! Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Downloading finished, the software will restart to complete update.</source>
        <translation>Descarga terminada; el programa se reiniciará para completar la actualización.</translation>
    </message>
    <message>
        <source>In updating process, are you sure to exit?</source>
        <translation>Hay una actualización en curso. ¿Seguro que desea salir?</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Cannot put %1 into place: %2</source>
        <translation>No se puede colocar %1 en su sitio: %2</translation>
    </message>
    <message>
        <source>Every replaced file was put back.</source>
        <translation>Se restauraron todos los archivos reemplazados.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>No se pudieron restaurar estos archivos:</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Not a program name: %1</source>
        <translation>No es un nombre de programa: %1</translation>
    </message>
    <message>
        <source>Not a file of this update: %1</source>
        <translation>No es un archivo de esta actualización: %1</translation>
    </message>
    <message>
        <source>Empty update list %1</source>
        <translation>Lista de actualización vacía %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>The update could not be completed.

%1</source>
        <translation>No se pudo completar la actualización.

%1</translation>
    </message>
    <message>
        <source>Cannot find the program folder.</source>
        <translation>No se encuentra la carpeta del programa.</translation>
    </message>
    <message>
        <source>The program did not end; nothing was changed.</source>
        <translation>El programa no se cerró; no se cambió nada.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
    <message>
        <source>The update is in place, but the program could not be started again.</source>
        <translation>La actualización está instalada, pero no se pudo volver a iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <source>Fitted to %1 in two passes.</source>
        <translation>Ajustado a %1 en dos pasadas.</translation>
    </message>
    <message>
        <source>Constant quality CRF %1.</source>
        <translation>Calidad constante CRF %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::progress::PowerCountdown</name>
    <message>
        <source>Restart Computer</source>
        <translation>Reiniciar el equipo</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>tessaly::sources::SourceAdder</name>
    <message>
        <source>not a video or audio file the program can read</source>
        <translation>no es un archivo de vídeo o audio que el programa pueda leer</translation>
    </message>
</context>
<context>
    <name>tessaly::tasklist::TaskListModel</name>
    <message>
        <source>No fitting profile</source>
        <translation>Ningún perfil adecuado</translation>
    </message>
    <message>
        <source>This is a sound-only file and the chosen profile makes video. Choose an audio profile (such as MP3) for it; until then Convert leaves it out.</source>
        <translation>Es un archivo solo de sonido y el perfil elegido produce vídeo. Elija un perfil de audio (como MP3); mientras tanto, Convertir lo omite.</translation>
    </message>
</context>
<context>
    <name>tessaly::tools::TrackBarEdit</name>
    <message>
        <source>Open the track bar</source>
        <translation>Abrir el control deslizante</translation>
    </message>
</context>
<context>
    <name>tessaly::uninstall::TUninstallForm</name>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was successfully removed from your computer.</source>
        <translation>HD Tessaly Pro se ha eliminado correctamente de su equipo.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was removed, except: %1</source>
        <translation>HD Tessaly Pro se ha eliminado, excepto: %1</translation>
    </message>
    <message>
        <source>Uninstall Status</source>
        <translation>Estado de la desinstalación</translation>
    </message>
    <message>
        <source>Please wait while HD Tessaly Pro is removed from your computer.</source>
        <translation>Espere mientras HD Tessaly Pro se elimina de su equipo.</translation>
    </message>
    <message>
        <source>Uninstall HD Tessaly Pro...</source>
        <translation>Desinstalando HD Tessaly Pro...</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove HD Tessaly Pro and all of it&apos;s components?</source>
        <translation>¿Seguro que desea eliminar por completo HD Tessaly Pro y todos sus componentes?</translation>
    </message>
    <message>
        <source>Uninstall error!</source>
        <translation>¡Error de desinstalación!</translation>
    </message>
    <message>
        <source>HD Tessaly Pro Uninstall</source>
        <translation>Desinstalar HD Tessaly Pro</translation>
    </message>
</context>
</TS>
