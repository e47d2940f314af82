<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>&amp;Start Conversion</source>
        <translation>&amp;Démarrer la conversion</translation>
    </message>
    <message>
        <source>A&amp;fter Done</source>
        <translation>&amp;Après la fin</translation>
    </message>
</context>
<context>
    <name>AfterDoneMenu</name>
    <message>
        <source>&amp;No Action</source>
        <translation>&amp;Aucune action</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>&amp;Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Exit &amp;and Open Destination Folder</source>
        <translation>Quitter &amp;et ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>&amp;Restart Computer</source>
        <translation>&amp;Redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>S&amp;hut Down</source>
        <translation>É&amp;teindre</translation>
    </message>
</context>
<context>
    <name>AudioRateNotice</name>
    <message>
        <source>The audio of %1 is written at %2 kbit/s, the most the %3 encoder takes, not at %4 kbit/s.</source>
        <translation>L’audio de %1 est écrit à %2 kbit/s, le maximum que l’encodeur %3 accepte, et non à %4 kbit/s.</translation>
    </message>
</context>
<context>
    <name>BatchNotice</name>
    <message>
        <source>Conversion finished: %1 done, %2 failed</source>
        <translation>Conversion terminée : %1 réussie(s), %2 en échec</translation>
    </message>
    <message>
        <source>Conversion failed!<byte value="xd"/><byte value="xd"/>Because the Encoder(video and audio)，Frame Rate or other parameters does not match!<byte value="xd"/>Please back to main window to reset parameter.<byte value="xd"/><byte value="xd"/>%1: %2</source>
        <translation>La conversion a échoué !<byte value="xd"/><byte value="xd"/>L&apos;encodeur (vidéo et audio), la fréquence d&apos;images ou d&apos;autres paramètres ne correspondent pas !<byte value="xd"/>Revenez à la fenêtre principale pour régler les paramètres.<byte value="xd"/><byte value="xd"/>%1 : %2</translation>
    </message>
    <message>
        <source>the conversion ended with an error.</source>
        <translation>la conversion s&apos;est terminée par une erreur.</translation>
    </message>
    <message>
        <source>%1 ended at %2 of its %3: the file seems cut short</source>
        <translation>%1 s&apos;arrête à %2 sur %3 : le fichier semble tronqué</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The current output folder does not exist, please reselect an output folder.</source>
        <translation>Le dossier de sortie actuel n&apos;existe pas. Veuillez choisir un autre dossier de sortie.</translation>
    </message>
    <message>
        <source>Can not creating output file. <byte value="xd"/>Please check disk space or operating authority, and select a new output folder.</source>
        <translation>Impossible de créer le fichier de sortie. <byte value="xd"/>Vérifiez l&apos;espace disque et les droits d&apos;accès, puis choisissez un nouveau dossier de sortie.</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Fichiers requis introuvables, veuillez réinstaller le programme !</translation>
    </message>
    <message>
        <source>There are one or more files have no audio. So, if you keep conversion, the merged video will not contain audio.<byte value="xd"/>You can remove the silent file(s) and then start conversion to solve this problem.<byte value="xd"/>Click &quot;Ok&quot; to skip this problem and keep conversion, click &quot;Cancel&quot; back to main window.</source>
        <translation>Un ou plusieurs fichiers n&apos;ont pas de son. Si vous poursuivez la conversion, la vidéo fusionnée ne contiendra pas de son.<byte value="xd"/>Vous pouvez retirer les fichiers muets puis relancer la conversion.<byte value="xd"/>Cliquez sur « OK » pour continuer, ou sur « Annuler » pour revenir à la fenêtre principale.</translation>
    </message>
    <message>
        <source>          Merge Error!          </source>
        <translation>          Erreur de fusion !          </translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion en cours...</translation>
    </message>
    <message>
        <source>100 % Processed</source>
        <translation>100 % traité</translation>
    </message>
</context>
<context>
    <name>BoxEntries</name>
    <message>
        <source>Smart Fit</source>
        <translation>Ajustement auto</translation>
    </message>
    <message>
        <source>Keep original</source>
        <translation>D&apos;origine</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Burn in</source>
        <translation>Incruster</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>%1 Channel Mono</source>
        <translation>%1 canal mono</translation>
    </message>
    <message>
        <source>%1 Channels Stereo</source>
        <translation>%1 canaux stéréo</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>Quality: High (CRF %1)</source>
        <translation>Qualité : haute (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Good (CRF %1)</source>
        <translation>Qualité : bonne (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Small (CRF %1)</source>
        <translation>Qualité : compacte (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: CRF %1</source>
        <translation>Qualité : CRF %1</translation>
    </message>
    <message>
        <source>Fit to size…</source>
        <translation>Ajuster à la taille…</translation>
    </message>
    <message>
        <source>Fit to size: %1</source>
        <translation>Taille cible : %1</translation>
    </message>
</context>
<context>
    <name>BoxNames</name>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Video bit rate</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Encodeur vidéo</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Encodeur audio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Qualité VBR</translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>MP4 Video (H.264)</source>
        <translation>Vidéo MP4 (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.264 video and AAC audio. Plays almost everywhere: computers, phones, tablets and TVs.</source>
        <translation>Fichier MPEG-4 avec vidéo H.264 et audio AAC. Se lit presque partout : ordinateurs, téléphones, tablettes et TV.</translation>
    </message>
    <message>
        <source>AVI Video (XviD)</source>
        <translation>Vidéo AVI (XviD)</translation>
    </message>
    <message>
        <source>AVI file with MPEG-4 (XviD) video and MP3 audio, for media players and older set-top boxes.</source>
        <translation>Fichier AVI avec vidéo MPEG-4 (XviD) et audio MP3, pour lecteurs multimédias et anciens décodeurs.</translation>
    </message>
    <message>
        <source>AVI Video (DivX compatible)</source>
        <translation>Vidéo AVI (compatible DivX)</translation>
    </message>
    <message>
        <source>MPEG-4 video tagged as DivX with MP3 audio, for DVD players that carry the DivX logo.</source>
        <translation>Vidéo MPEG-4 marquée DivX avec audio MP3, pour les lecteurs DVD portant le logo DivX.</translation>
    </message>
    <message>
        <source>MKV Video (H.264)</source>
        <translation>Vidéo MKV (H.264)</translation>
    </message>
    <message>
        <source>Matroska file with H.264 video and Dolby Digital audio. Keeps subtitles and several audio tracks.</source>
        <translation>Fichier Matroska avec vidéo H.264 et audio Dolby Digital. Garde sous-titres et pistes audio multiples.</translation>
    </message>
    <message>
        <source>QuickTime MOV (H.264)</source>
        <translation>QuickTime MOV (H.264)</translation>
    </message>
    <message>
        <source>QuickTime movie with H.264 video and AAC audio, for Mac computers and video editors.</source>
        <translation>Film QuickTime avec vidéo H.264 et audio AAC, pour ordinateurs Mac et logiciels de montage.</translation>
    </message>
    <message>
        <source>M4V Video (H.264)</source>
        <translation>Vidéo M4V (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 video in the M4V container used by media libraries and portable players.</source>
        <translation>Vidéo MPEG-4 dans le conteneur M4V des médiathèques et des baladeurs.</translation>
    </message>
    <message>
        <source>WMV Video (Windows Media)</source>
        <translation>Vidéo WMV (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Video 8 with Windows Media Audio, for Windows Media Player and many TVs.</source>
        <translation>Windows Media Video 8 avec Windows Media Audio, pour le Lecteur Windows Media et de nombreuses TV.</translation>
    </message>
    <message>
        <source>ASF Video (Windows Media)</source>
        <translation>Vidéo ASF (Windows Media)</translation>
    </message>
    <message>
        <source>Advanced Systems Format with MPEG-4 version 3 video and Windows Media Audio, for streaming on older Windows systems.</source>
        <translation>Advanced Systems Format avec vidéo MPEG-4 version 3 et Windows Media Audio, pour le streaming sur d&apos;anciens Windows.</translation>
    </message>
    <message>
        <source>MPEG-1 Video</source>
        <translation>Vidéo MPEG-1</translation>
    </message>
    <message>
        <source>MPEG-1 program stream with MPEG audio. Small, simple and readable by nearly every player.</source>
        <translation>Flux programme MPEG-1 avec audio MPEG. Léger, simple et lisible par presque tous les lecteurs.</translation>
    </message>
    <message>
        <source>MPEG-2 Video</source>
        <translation>Vidéo MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-2 program stream with MPEG audio, the format of digital TV and DVD editing.</source>
        <translation>Flux programme MPEG-2 avec audio MPEG, le format de la TV numérique et du montage DVD.</translation>
    </message>
    <message>
        <source>FLV Video (Flash)</source>
        <translation>Vidéo FLV (Flash)</translation>
    </message>
    <message>
        <source>Flash video with Sorenson H.263 video and MP3 audio, for web pages and Flash players.</source>
        <translation>Vidéo Flash avec vidéo Sorenson H.263 et audio MP3, pour pages web et lecteurs Flash.</translation>
    </message>
    <message>
        <source>SWF Video (Flash movie)</source>
        <translation>Vidéo SWF (animation Flash)</translation>
    </message>
    <message>
        <source>Flash movie file that a browser plug-in plays directly, with Flash video and MP3 audio.</source>
        <translation>Fichier d&apos;animation Flash lu directement par un plug-in de navigateur, avec vidéo Flash et audio MP3.</translation>
    </message>
    <message>
        <source>3GP Video (phones)</source>
        <translation>Vidéo 3GP (téléphones)</translation>
    </message>
    <message>
        <source>3GPP video for basic mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>Vidéo 3GPP pour téléphones mobiles simples, avec vidéo MPEG-4 et audio AAC bande étroite.</translation>
    </message>
    <message>
        <source>3G2 Video (CDMA phones)</source>
        <translation>Vidéo 3G2 (téléphones CDMA)</translation>
    </message>
    <message>
        <source>3GPP2 video for CDMA mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>Vidéo 3GPP2 pour téléphones mobiles CDMA, avec vidéo MPEG-4 et audio AAC bande étroite.</translation>
    </message>
    <message>
        <source>DV Video (PAL)</source>
        <translation>Vidéo DV (PAL)</translation>
    </message>
    <message>
        <source>Digital Video as recorded by camcorders, 720×576 at 25 frames per second, for tape and video editing.</source>
        <translation>Digital Video tel qu&apos;enregistré par les caméscopes, 720×576 à 25 images par seconde, pour bande et montage.</translation>
    </message>
    <message>
        <source>Ogg Theora Video</source>
        <translation>Vidéo Ogg Theora</translation>
    </message>
    <message>
        <source>Free and open Ogg file with Theora video and Vorbis audio, played by browsers and free players.</source>
        <translation>Fichier Ogg libre et ouvert avec vidéo Theora et audio Vorbis, lu par les navigateurs et les lecteurs libres.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC)</source>
        <translation>Vidéo MP4 (H.265/HEVC)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.265/HEVC video, about half the size of H.264 at the same quality, tagged so that phones, tablets and Mac computers play it, with AAC audio.</source>
        <translation>Fichier MPEG-4 avec vidéo H.265/HEVC, environ moitié moins lourd que H.264 à qualité égale, marqué pour téléphones, tablettes et Mac, avec audio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (H.265/HEVC)</source>
        <translation>Vidéo MKV (H.265/HEVC)</translation>
    </message>
    <message>
        <source>Matroska file with H.265/HEVC video and AAC audio; keeps subtitles and several audio tracks.</source>
        <translation>Fichier Matroska avec vidéo H.265/HEVC et audio AAC ; garde sous-titres et pistes audio multiples.</translation>
    </message>
    <message>
        <source>MP4 Video (AV1)</source>
        <translation>Vidéo MP4 (AV1)</translation>
    </message>
    <message>
        <source>MPEG-4 file with AV1 video, the free codec of browsers and streaming services, and AAC audio.</source>
        <translation>Fichier MPEG-4 avec vidéo AV1, le codec libre des navigateurs et des services de streaming, et audio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (AV1)</source>
        <translation>Vidéo MKV (AV1)</translation>
    </message>
    <message>
        <source>Matroska file with AV1 video and Opus audio: small files of high quality for computers and media players.</source>
        <translation>Fichier Matroska avec vidéo AV1 et audio Opus : petits fichiers de haute qualité pour ordinateurs et lecteurs.</translation>
    </message>
    <message>
        <source>WebM Video (VP9)</source>
        <translation>Vidéo WebM (VP9)</translation>
    </message>
    <message>
        <source>WebM file with VP9 video and Opus audio, played by every browser and by video sites.</source>
        <translation>Fichier WebM avec vidéo VP9 et audio Opus, lu par tous les navigateurs et les sites vidéo.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC 10-bit)</source>
        <translation>Vidéo MP4 (H.265/HEVC 10 bits)</translation>
    </message>
    <message>
        <source>MPEG-4 file with 10-bit H.265/HEVC video, which keeps the depth of HDR and 10-bit camera video, tagged for Apple players, with AAC audio.</source>
        <translation>Fichier MPEG-4 avec vidéo H.265/HEVC 10 bits, qui garde la profondeur des vidéos HDR et 10 bits, marqué pour les lecteurs Apple, avec audio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (AV1 10-bit)</source>
        <translation>Vidéo MKV (AV1 10 bits)</translation>
    </message>
    <message>
        <source>Matroska file with 10-bit AV1 video and Opus audio, keeping the depth of HDR and 10-bit camera video.</source>
        <translation>Fichier Matroska avec vidéo AV1 10 bits et audio Opus, qui garde la profondeur des vidéos HDR et 10 bits.</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>MP3 sound at 128 kbps, playable on every computer, phone and music player.</source>
        <translation>Son MP3 à 128 kbps, lisible sur tout ordinateur, téléphone et baladeur.</translation>
    </message>
    <message>
        <source>MP3 Audio (High Quality)</source>
        <translation>Audio MP3 (haute qualité)</translation>
    </message>
    <message>
        <source>MP3 sound at 320 kbps, the highest MP3 quality, for music collections.</source>
        <translation>Son MP3 à 320 kbps, la meilleure qualité MP3, pour les collections de musique.</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>Audio AAC</translation>
    </message>
    <message>
        <source>Advanced Audio Coding sound, better than MP3 at the same size.</source>
        <translation>Son Advanced Audio Coding, meilleur que le MP3 à taille égale.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC)</source>
        <translation>Audio M4A (AAC)</translation>
    </message>
    <message>
        <source>AAC sound in an MPEG-4 file, the format of music libraries and portable players.</source>
        <translation>Son AAC dans un fichier MPEG-4, le format des médiathèques et des baladeurs.</translation>
    </message>
    <message>
        <source>M4A Audio (Apple Lossless)</source>
        <translation>Audio M4A (Apple Lossless)</translation>
    </message>
    <message>
        <source>Apple Lossless sound in an MPEG-4 file: exact copies of the original, about half the size of WAV.</source>
        <translation>Son Apple Lossless dans un fichier MPEG-4 : copies exactes de l&apos;original, environ moitié moins lourdes que le WAV.</translation>
    </message>
    <message>
        <source>AC3 Audio (Dolby Digital)</source>
        <translation>Audio AC3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>Dolby Digital sound with up to six channels, for home cinema and DVD authoring.</source>
        <translation>Son Dolby Digital jusqu&apos;à six canaux, pour le home cinéma et la création de DVD.</translation>
    </message>
    <message>
        <source>WAV Audio (PCM)</source>
        <translation>Audio WAV (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed 16-bit sound: no loss at all, for editing and burning audio CDs.</source>
        <translation>Son 16 bits non compressé : aucune perte, pour le montage et la gravure de CD audio.</translation>
    </message>
    <message>
        <source>WMA Audio (Windows Media)</source>
        <translation>Audio WMA (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Audio sound for Windows Media Player and many portable players.</source>
        <translation>Son Windows Media Audio pour le Lecteur Windows Media et de nombreux baladeurs.</translation>
    </message>
    <message>
        <source>OGG Audio (Vorbis)</source>
        <translation>Audio OGG (Vorbis)</translation>
    </message>
    <message>
        <source>Free Ogg Vorbis sound, compact and of high quality.</source>
        <translation>Son Ogg Vorbis libre, compact et de haute qualité.</translation>
    </message>
    <message>
        <source>FLAC Audio (lossless)</source>
        <translation>Audio FLAC (sans perte)</translation>
    </message>
    <message>
        <source>Free Lossless Audio Codec: the exact original sound in about half the space of WAV.</source>
        <translation>Free Lossless Audio Codec : le son original exact dans environ la moitié de la place du WAV.</translation>
    </message>
    <message>
        <source>MKA Audio (Matroska)</source>
        <translation>Audio MKA (Matroska)</translation>
    </message>
    <message>
        <source>Matroska audio file with Vorbis sound; holds several tracks and chapters.</source>
        <translation>Fichier audio Matroska avec son Vorbis ; contient plusieurs pistes et chapitres.</translation>
    </message>
    <message>
        <source>AIFF Audio (PCM)</source>
        <translation>Audio AIFF (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed Audio Interchange File Format sound, common on Mac computers.</source>
        <translation>Son non compressé au format Audio Interchange File Format, courant sur les Mac.</translation>
    </message>
    <message>
        <source>AU Audio (Sun)</source>
        <translation>Audio AU (Sun)</translation>
    </message>
    <message>
        <source>Uncompressed Sun audio file, used on Unix workstations and by Java programs.</source>
        <translation>Fichier audio Sun non compressé, utilisé sur les stations Unix et par les programmes Java.</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Audio Opus</translation>
    </message>
    <message>
        <source>Opus sound: better than MP3 and AAC at the same size, for music, speech and podcasts.</source>
        <translation>Son Opus : meilleur que MP3 et AAC à taille égale, pour musique, voix et podcasts.</translation>
    </message>
    <message>
        <source>OGG Audio (Opus)</source>
        <translation>Audio OGG (Opus)</translation>
    </message>
    <message>
        <source>Opus sound in an Ogg file, for players that open Ogg files by their name.</source>
        <translation>Son Opus dans un fichier Ogg, pour les lecteurs qui ouvrent les fichiers Ogg d&apos;après leur nom.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC, high quality)</source>
        <translation>Audio M4A (AAC, haute qualité)</translation>
    </message>
    <message>
        <source>AAC sound at 256 kbps in an MPEG-4 file, the quality of music stores.</source>
        <translation>Son AAC à 256 kbps dans un fichier MPEG-4, la qualité des boutiques de musique.</translation>
    </message>
    <message>
        <source>HD MP4 720p (H.264)</source>
        <translation>HD MP4 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition MPEG-4 with H.264 video at 1280×720 and AAC audio.</source>
        <translation>MPEG-4 haute définition avec vidéo H.264 en 1280×720 et audio AAC.</translation>
    </message>
    <message>
        <source>HD MP4 1080p (H.264)</source>
        <translation>HD MP4 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD MPEG-4 with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>MPEG-4 Full HD avec vidéo H.264 en 1920×1080 et audio AAC.</translation>
    </message>
    <message>
        <source>HD AVI 720p (XviD)</source>
        <translation>HD AVI 720p (XviD)</translation>
    </message>
    <message>
        <source>High-definition AVI with MPEG-4 (XviD) video at 1280×720 and MP3 audio.</source>
        <translation>AVI haute définition avec vidéo MPEG-4 (XviD) en 1280×720 et audio MP3.</translation>
    </message>
    <message>
        <source>HD AVI 1080p (XviD)</source>
        <translation>HD AVI 1080p (XviD)</translation>
    </message>
    <message>
        <source>Full HD AVI with MPEG-4 (XviD) video at 1920×1080 and MP3 audio.</source>
        <translation>AVI Full HD avec vidéo MPEG-4 (XviD) en 1920×1080 et audio MP3.</translation>
    </message>
    <message>
        <source>HD MKV 720p (H.264)</source>
        <translation>HD MKV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition Matroska with H.264 video at 1280×720 and Dolby Digital audio.</source>
        <translation>Matroska haute définition avec vidéo H.264 en 1280×720 et audio Dolby Digital.</translation>
    </message>
    <message>
        <source>HD MKV 1080p (H.264)</source>
        <translation>HD MKV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD Matroska with H.264 video at 1920×1080 and six-channel Dolby Digital audio.</source>
        <translation>Matroska Full HD avec vidéo H.264 en 1920×1080 et audio Dolby Digital six canaux.</translation>
    </message>
    <message>
        <source>HD MOV 720p (H.264)</source>
        <translation>HD MOV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition QuickTime movie with H.264 video at 1280×720 and AAC audio.</source>
        <translation>Film QuickTime haute définition avec vidéo H.264 en 1280×720 et audio AAC.</translation>
    </message>
    <message>
        <source>HD MOV 1080p (H.264)</source>
        <translation>HD MOV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD QuickTime movie with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>Film QuickTime Full HD avec vidéo H.264 en 1920×1080 et audio AAC.</translation>
    </message>
    <message>
        <source>HD MPEG-2 720p</source>
        <translation>HD MPEG-2 720p</translation>
    </message>
    <message>
        <source>High-definition MPEG-2 program stream at 1280×720 with MPEG audio, for HD TV sets and editing.</source>
        <translation>Flux programme MPEG-2 haute définition en 1280×720 avec audio MPEG, pour TV HD et montage.</translation>
    </message>
    <message>
        <source>HD MPEG-2 1080p</source>
        <translation>HD MPEG-2 1080p</translation>
    </message>
    <message>
        <source>Full HD MPEG-2 program stream at 1920×1080 with MPEG audio.</source>
        <translation>Flux programme MPEG-2 Full HD en 1920×1080 avec audio MPEG.</translation>
    </message>
    <message>
        <source>HD TS 720p (H.264)</source>
        <translation>HD TS 720p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1280×720, as used by HD broadcasts and media boxes.</source>
        <translation>Flux de transport MPEG avec vidéo H.264 en 1280×720, comme en diffusion HD et sur les box multimédias.</translation>
    </message>
    <message>
        <source>HD TS 1080p (H.264)</source>
        <translation>HD TS 1080p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1920×1080 for HD TV sets and media boxes.</source>
        <translation>Flux de transport MPEG avec vidéo H.264 en 1920×1080 pour TV HD et box multimédias.</translation>
    </message>
    <message>
        <source>HD WMV 720p</source>
        <translation>HD WMV 720p</translation>
    </message>
    <message>
        <source>High-definition Windows Media Video at 1280×720 with Windows Media Audio.</source>
        <translation>Windows Media Video haute définition en 1280×720 avec Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD WMV 1080p</source>
        <translation>HD WMV 1080p</translation>
    </message>
    <message>
        <source>Full HD Windows Media Video at 1920×1080 with Windows Media Audio.</source>
        <translation>Windows Media Video Full HD en 1920×1080 avec Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD MP4 2160p (H.265)</source>
        <translation>HD MP4 2160p (H.265)</translation>
    </message>
    <message>
        <source>Ultra HD MPEG-4 with H.265/HEVC video at 3840×2160 and AAC audio, for 4K TV sets, phones and tablets.</source>
        <translation>MPEG-4 Ultra HD avec vidéo H.265/HEVC en 3840×2160 et audio AAC, pour TV 4K, téléphones et tablettes.</translation>
    </message>
    <message>
        <source>Smart TV 4K (H.265, 3840×2160)</source>
        <translation>Smart TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC audio for the USB and network players of today&apos;s 4K TV sets.</source>
        <translation>Vidéo H.265/HEVC Ultra HD avec audio AAC pour les lecteurs USB et réseau des TV 4K actuelles.</translation>
    </message>
    <message>
        <source>Smart TV 1080p (H.264, 1920×1080)</source>
        <translation>Smart TV 1080p (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio, which every TV set with a USB or network player of the last ten years plays.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC, que lit toute TV dotée d&apos;un lecteur USB ou réseau des dix dernières années.</translation>
    </message>
    <message>
        <source>DVD Video (PAL)</source>
        <translation>DVD-Vidéo (PAL)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×576 and 25 frames per second with Dolby Digital sound, ready for DVD authoring in Europe, Asia and Australia.</source>
        <translation>MPEG-2 en 720×576 à 25 images par seconde avec son Dolby Digital, prêt pour la création de DVD en Europe, Asie et Australie.</translation>
    </message>
    <message>
        <source>DVD Video (NTSC)</source>
        <translation>DVD-Vidéo (NTSC)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×480 and 29.97 frames per second with Dolby Digital sound, ready for DVD authoring in North America and Japan.</source>
        <translation>MPEG-2 en 720×480 à 29,97 images par seconde avec son Dolby Digital, prêt pour la création de DVD en Amérique du Nord et au Japon.</translation>
    </message>
    <message>
        <source>DVD VOB (PAL)</source>
        <translation>DVD VOB (PAL)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 25 frames per second.</source>
        <translation>Fichier objet vidéo DVD avec vidéo MPEG-2 et son Dolby Digital, 25 images par seconde.</translation>
    </message>
    <message>
        <source>DVD VOB (NTSC)</source>
        <translation>DVD VOB (NTSC)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 29.97 frames per second.</source>
        <translation>Fichier objet vidéo DVD avec vidéo MPEG-2 et son Dolby Digital, 29,97 images par seconde.</translation>
    </message>
    <message>
        <source>VCD Video (PAL)</source>
        <translation>Vidéo VCD (PAL)</translation>
    </message>
    <message>
        <source>Video CD at 352×288 and 25 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Vidéo CD en 352×288 à 25 images par seconde ; environ 74 minutes tiennent sur un CD.</translation>
    </message>
    <message>
        <source>VCD Video (NTSC)</source>
        <translation>Vidéo VCD (NTSC)</translation>
    </message>
    <message>
        <source>Video CD at 352×240 and 29.97 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Vidéo CD en 352×240 à 29,97 images par seconde ; environ 74 minutes tiennent sur un CD.</translation>
    </message>
    <message>
        <source>Super VCD (PAL)</source>
        <translation>Super VCD (PAL)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×576 and 25 frames per second, sharper than VCD.</source>
        <translation>Super Vidéo CD en MPEG-2 480×576 à 25 images par seconde, plus net que le VCD.</translation>
    </message>
    <message>
        <source>Super VCD (NTSC)</source>
        <translation>Super VCD (NTSC)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×480 and 29.97 frames per second, sharper than VCD.</source>
        <translation>Super Vidéo CD en MPEG-2 480×480 à 29,97 images par seconde, plus net que le VCD.</translation>
    </message>
    <message>
        <source>YouTube Video (H.264)</source>
        <translation>Vidéo YouTube (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, quick to upload to YouTube.</source>
        <translation>Vidéo H.264 en 640×360 avec audio AAC, rapide à mettre en ligne sur YouTube.</translation>
    </message>
    <message>
        <source>YouTube HD (H.264, 1280×720)</source>
        <translation>YouTube HD (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>High-definition H.264 video for YouTube&apos;s HD player.</source>
        <translation>Vidéo H.264 haute définition pour le lecteur HD de YouTube.</translation>
    </message>
    <message>
        <source>WebM Video (VP8)</source>
        <translation>Vidéo WebM (VP8)</translation>
    </message>
    <message>
        <source>Open WebM video with VP8 video and Vorbis audio, played by HTML5 browsers without plug-ins.</source>
        <translation>Vidéo WebM ouverte avec vidéo VP8 et audio Vorbis, lue par les navigateurs HTML5 sans plug-in.</translation>
    </message>
    <message>
        <source>Facebook Video (H.264)</source>
        <translation>Vidéo Facebook (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, sized for posting on Facebook.</source>
        <translation>Vidéo H.264 en 640×360 avec audio AAC, au format pour publier sur Facebook.</translation>
    </message>
    <message>
        <source>MySpace Video (FLV)</source>
        <translation>Vidéo MySpace (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 480×360 for MySpace pages.</source>
        <translation>Vidéo Flash en 480×360 pour les pages MySpace.</translation>
    </message>
    <message>
        <source>Yahoo! Video (FLV)</source>
        <translation>Yahoo! Video (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 640×360 for Yahoo! Video uploads.</source>
        <translation>Vidéo Flash en 640×360 pour la mise en ligne sur Yahoo! Video.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo G2)</source>
        <translation>Vidéo RealMedia (RealVideo G2)</translation>
    </message>
    <message>
        <source>RealVideo G2 with Dolby Digital audio, for RealPlayer and older streaming servers.</source>
        <translation>RealVideo G2 avec audio Dolby Digital, pour RealPlayer et les anciens serveurs de streaming.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo 1.0)</source>
        <translation>Vidéo RealMedia (RealVideo 1.0)</translation>
    </message>
    <message>
        <source>RealVideo 1.0 with Dolby Digital audio, for the oldest RealPlayer versions.</source>
        <translation>RealVideo 1.0 avec audio Dolby Digital, pour les plus anciennes versions de RealPlayer.</translation>
    </message>
    <message>
        <source>YouTube Full HD (H.264, 1920×1080)</source>
        <translation>YouTube Full HD (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>H.264 video at 1920×1080 and 8 Mbps with 256 kbps AAC audio, as YouTube recommends for 1080p uploads.</source>
        <translation>Vidéo H.264 en 1920×1080 à 8 Mbps avec audio AAC 256 kbps, comme YouTube le recommande en 1080p.</translation>
    </message>
    <message>
        <source>YouTube 4K (H.264, 3840×2160)</source>
        <translation>YouTube 4K (H.264, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.264 video at 3840×2160 and 40 Mbps with 256 kbps AAC audio, as YouTube recommends for 2160p uploads.</source>
        <translation>Vidéo H.264 Ultra HD en 3840×2160 à 40 Mbps avec audio AAC 256 kbps, comme YouTube le recommande en 2160p.</translation>
    </message>
    <message>
        <source>Vertical Short Video (H.264, 1080×1920)</source>
        <translation>Vidéo courte verticale (H.264, 1080×1920)</translation>
    </message>
    <message>
        <source>Upright 9:16 H.264 video at 1080×1920 with AAC audio for YouTube Shorts, Instagram Reels, TikTok and other short-video services.</source>
        <translation>Vidéo H.264 verticale 9:16 en 1080×1920 avec audio AAC pour YouTube Shorts, Instagram Reels, TikTok et autres vidéos courtes.</translation>
    </message>
    <message>
        <source>Messaging Video (H.264, 854×480)</source>
        <translation>Vidéo pour messagerie (H.264, 854×480)</translation>
    </message>
    <message>
        <source>Small H.264 video with AAC audio, about 6.4 MB a minute: a clip of up to two minutes stays under the 16 MB that messengers send.</source>
        <translation>Petite vidéo H.264 avec audio AAC, environ 6,4 Mo par minute : un clip de deux minutes reste sous les 16 Mo des messageries.</translation>
    </message>
    <message>
        <source>Apple TV (H.264, 1280×720)</source>
        <translation>Apple TV (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the first Apple TV.</source>
        <translation>Vidéo H.264 en 1280×720 avec audio AAC pour la première Apple TV.</translation>
    </message>
    <message>
        <source>Apple TV 2 (H.264, 1280×720)</source>
        <translation>Apple TV 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the second-generation Apple TV.</source>
        <translation>Vidéo H.264 en 1280×720 avec audio AAC pour l&apos;Apple TV de deuxième génération.</translation>
    </message>
    <message>
        <source>Apple TV 3 (H.264, 1920×1080)</source>
        <translation>Apple TV 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Apple TV with 1080p output.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour l&apos;Apple TV à sortie 1080p.</translation>
    </message>
    <message>
        <source>iPad (H.264, 1024×576)</source>
        <translation>iPad (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the first iPad, filling the width of its 1024×768 screen.</source>
        <translation>Vidéo H.264 pour le premier iPad, qui remplit la largeur de son écran 1024×768.</translation>
    </message>
    <message>
        <source>iPad 2 (H.264, 1280×720)</source>
        <translation>iPad 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad 2.</source>
        <translation>Vidéo H.264 720p pour l&apos;iPad 2.</translation>
    </message>
    <message>
        <source>New iPad (H.264, 1920×1080)</source>
        <translation>New iPad (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the third-generation iPad and its Retina screen.</source>
        <translation>Vidéo H.264 Full HD pour l&apos;iPad de troisième génération et son écran Retina.</translation>
    </message>
    <message>
        <source>iPad 4 (H.264, 1920×1080)</source>
        <translation>iPad 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the fourth-generation iPad with Retina screen.</source>
        <translation>Vidéo H.264 Full HD pour l&apos;iPad de quatrième génération à écran Retina.</translation>
    </message>
    <message>
        <source>iPad mini (H.264, 1280×720)</source>
        <translation>iPad mini (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad mini.</source>
        <translation>Vidéo H.264 720p pour l&apos;iPad mini.</translation>
    </message>
    <message>
        <source>iPhone 3GS (H.264, 480×320)</source>
        <translation>iPhone 3GS (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video sized for the 480×320 screen of the iPhone 3G and 3GS.</source>
        <translation>Vidéo H.264 au format de l&apos;écran 480×320 de l&apos;iPhone 3G et 3GS.</translation>
    </message>
    <message>
        <source>iPhone 4 (H.264, 960×640)</source>
        <translation>iPhone 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4.</source>
        <translation>Vidéo H.264 pour l&apos;écran Retina de l&apos;iPhone 4.</translation>
    </message>
    <message>
        <source>iPhone 4S (H.264, 960×640)</source>
        <translation>iPhone 4S (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4S.</source>
        <translation>Vidéo H.264 pour l&apos;écran Retina de l&apos;iPhone 4S.</translation>
    </message>
    <message>
        <source>iPhone 5 (H.264, 1136×640)</source>
        <translation>iPhone 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video that fills the 4-inch screen of the iPhone 5.</source>
        <translation>Vidéo H.264 panoramique qui remplit l&apos;écran 4 pouces de l&apos;iPhone 5.</translation>
    </message>
    <message>
        <source>iPod classic (MPEG-4, 320×240)</source>
        <translation>iPod classic (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod classic and the iPod with video.</source>
        <translation>Vidéo MPEG-4 en 320×240 pour l&apos;iPod classic et l&apos;iPod vidéo.</translation>
    </message>
    <message>
        <source>iPod nano (MPEG-4, 320×240)</source>
        <translation>iPod nano (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod nano with video playback.</source>
        <translation>Vidéo MPEG-4 en 320×240 pour l&apos;iPod nano avec lecture vidéo.</translation>
    </message>
    <message>
        <source>iPod touch 3 (H.264, 480×320)</source>
        <translation>iPod touch 3 (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the 480×320 screen of the third-generation iPod touch.</source>
        <translation>Vidéo H.264 pour l&apos;écran 480×320 de l&apos;iPod touch de troisième génération.</translation>
    </message>
    <message>
        <source>iPod touch 4 (H.264, 960×640)</source>
        <translation>iPod touch 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the fourth-generation iPod touch.</source>
        <translation>Vidéo H.264 pour l&apos;écran Retina de l&apos;iPod touch de quatrième génération.</translation>
    </message>
    <message>
        <source>iPod touch 5 (H.264, 1136×640)</source>
        <translation>iPod touch 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video for the 4-inch screen of the fifth-generation iPod touch.</source>
        <translation>Vidéo H.264 panoramique pour l&apos;écran 4 pouces de l&apos;iPod touch de cinquième génération.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.265, 1920×1080)</source>
        <translation>iPhone 15 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the iPhone 15 and the iPhones since the iPhone 8.</source>
        <translation>Vidéo H.265/HEVC Full HD marquée pour les lecteurs Apple, avec audio AAC, pour l&apos;iPhone 15 et les iPhone depuis l&apos;iPhone 8.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.264, 1920×1080)</source>
        <translation>iPhone 15 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the iPhone 15, and for every app on it that plays H.264 only.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour l&apos;iPhone 15 et chacune de ses apps qui ne lit que le H.264.</translation>
    </message>
    <message>
        <source>iPad 10 (H.265, 1920×1080)</source>
        <translation>iPad 10 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Vidéo H.265/HEVC Full HD marquée pour les lecteurs Apple, avec audio AAC, pour l&apos;iPad de 10e génération, l&apos;iPad Air et l&apos;iPad Pro.</translation>
    </message>
    <message>
        <source>iPad 10 (H.264, 1920×1080)</source>
        <translation>iPad 10 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour l&apos;iPad de 10e génération, l&apos;iPad Air et l&apos;iPad Pro.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.265, 3840×2160)</source>
        <translation>Apple TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video tagged for Apple&apos;s players, with AAC or Dolby Digital audio, for the Apple TV 4K.</source>
        <translation>Vidéo H.265/HEVC Ultra HD marquée pour les lecteurs Apple, avec audio AAC ou Dolby Digital, pour l&apos;Apple TV 4K.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.264, 1920×1080)</source>
        <translation>Apple TV 4K (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the Apple TV 4K and the Apple TV HD.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC ou Dolby Digital pour l&apos;Apple TV 4K et l&apos;Apple TV HD.</translation>
    </message>
    <message>
        <source>Galaxy S (H.264, 800×480)</source>
        <translation>Galaxy S (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the 4-inch screen of the Samsung Galaxy S.</source>
        <translation>Vidéo H.264 pour l&apos;écran 4 pouces du Samsung Galaxy S.</translation>
    </message>
    <message>
        <source>Galaxy S II (H.264, 800×480)</source>
        <translation>Galaxy S II (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Galaxy S II.</source>
        <translation>Vidéo H.264 pour le Samsung Galaxy S II.</translation>
    </message>
    <message>
        <source>Galaxy S III (H.264, 1280×720)</source>
        <translation>Galaxy S III (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the HD screen of the Samsung Galaxy S III.</source>
        <translation>Vidéo H.264 720p pour l&apos;écran HD du Samsung Galaxy S III.</translation>
    </message>
    <message>
        <source>Galaxy S4 (H.264, 1920×1080)</source>
        <translation>Galaxy S4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Samsung Galaxy S4.</source>
        <translation>Vidéo H.264 Full HD pour le Samsung Galaxy S4.</translation>
    </message>
    <message>
        <source>Galaxy Note (H.264, 1280×720)</source>
        <translation>Galaxy Note (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the large screen of the Samsung Galaxy Note.</source>
        <translation>Vidéo H.264 720p pour le grand écran du Samsung Galaxy Note.</translation>
    </message>
    <message>
        <source>Galaxy Tab (H.264, 1024×576)</source>
        <translation>Galaxy Tab (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 1024×600 screen of the Samsung Galaxy Tab.</source>
        <translation>Vidéo H.264 pour l&apos;écran 1024×600 du Samsung Galaxy Tab.</translation>
    </message>
    <message>
        <source>Captivate (H.264, 800×480)</source>
        <translation>Captivate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Captivate.</source>
        <translation>Vidéo H.264 pour le Samsung Captivate.</translation>
    </message>
    <message>
        <source>Epic 4G (H.264, 800×480)</source>
        <translation>Epic 4G (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Epic 4G.</source>
        <translation>Vidéo H.264 pour le Samsung Epic 4G.</translation>
    </message>
    <message>
        <source>Fascinate (H.264, 800×480)</source>
        <translation>Fascinate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Fascinate.</source>
        <translation>Vidéo H.264 pour le Samsung Fascinate.</translation>
    </message>
    <message>
        <source>Mesmerize (H.264, 800×480)</source>
        <translation>Mesmerize (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Mesmerize.</source>
        <translation>Vidéo H.264 pour le Samsung Mesmerize.</translation>
    </message>
    <message>
        <source>Moment (MPEG-4, 480×320)</source>
        <translation>Moment (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 3.2-inch screen of the Samsung Moment.</source>
        <translation>Vidéo MPEG-4 pour l&apos;écran 3,2 pouces du Samsung Moment.</translation>
    </message>
    <message>
        <source>Intercept (MPEG-4, 400×240)</source>
        <translation>Intercept (MPEG-4, 400×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 400×240 screen of the Samsung Intercept.</source>
        <translation>Vidéo MPEG-4 pour l&apos;écran 400×240 du Samsung Intercept.</translation>
    </message>
    <message>
        <source>Galaxy i7500 (MPEG-4, 480×320)</source>
        <translation>Galaxy i7500 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the first Samsung Galaxy, the i7500.</source>
        <translation>Vidéo MPEG-4 pour le premier Samsung Galaxy, le i7500.</translation>
    </message>
    <message>
        <source>Galaxy Spica (MPEG-4, 480×320)</source>
        <translation>Galaxy Spica (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Samsung Galaxy Spica i5700.</source>
        <translation>Vidéo MPEG-4 pour le Samsung Galaxy Spica i5700.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.265, 1920×1080)</source>
        <translation>Galaxy S24 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Vidéo H.265/HEVC Full HD avec audio AAC pour le Samsung Galaxy S24 et les Galaxy S20 à S23.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.264, 1920×1080)</source>
        <translation>Galaxy S24 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour le Samsung Galaxy S24 et les Galaxy S20 à S23.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.265, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Vidéo H.265/HEVC Full HD avec audio AAC pour la Samsung Galaxy Tab S9 et les tablettes des gammes Tab S et Tab A.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.264, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour la Samsung Galaxy Tab S9 et les tablettes des gammes Tab S et Tab A.</translation>
    </message>
    <message>
        <source>HTC Desire (H.264, 800×480)</source>
        <translation>HTC Desire (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Desire.</source>
        <translation>Vidéo H.264 pour le HTC Desire.</translation>
    </message>
    <message>
        <source>HTC Droid Incredible (H.264, 800×480)</source>
        <translation>HTC Droid Incredible (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Droid Incredible.</source>
        <translation>Vidéo H.264 pour le HTC Droid Incredible.</translation>
    </message>
    <message>
        <source>HTC EVO 4G (H.264, 1280×720)</source>
        <translation>HTC EVO 4G (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the 4.3-inch screen of the HTC EVO 4G.</source>
        <translation>Vidéo H.264 720p pour l&apos;écran 4,3 pouces du HTC EVO 4G.</translation>
    </message>
    <message>
        <source>HTC Flyer (H.264, 1024×576)</source>
        <translation>HTC Flyer (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the HTC Flyer tablet.</source>
        <translation>Vidéo H.264 pour l&apos;écran 7 pouces de la tablette HTC Flyer.</translation>
    </message>
    <message>
        <source>HTC Aria (MPEG-4, 480×320)</source>
        <translation>HTC Aria (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the compact screen of the HTC Aria.</source>
        <translation>Vidéo MPEG-4 pour l&apos;écran compact du HTC Aria.</translation>
    </message>
    <message>
        <source>HTC One (H.264, 1920×1080)</source>
        <translation>HTC One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the HTC One.</source>
        <translation>Vidéo H.264 Full HD pour le HTC One.</translation>
    </message>
    <message>
        <source>Nexus One (H.264, 800×480)</source>
        <translation>Nexus One (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nexus One.</source>
        <translation>Vidéo H.264 pour le Nexus One.</translation>
    </message>
    <message>
        <source>HTC Sensation (H.264, 960×540)</source>
        <translation>HTC Sensation (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Sensation.</source>
        <translation>Vidéo H.264 pour l&apos;écran qHD du HTC Sensation.</translation>
    </message>
    <message>
        <source>HTC Vivid (H.264, 960×540)</source>
        <translation>HTC Vivid (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Vivid.</source>
        <translation>Vidéo H.264 pour l&apos;écran qHD du HTC Vivid.</translation>
    </message>
    <message>
        <source>HTC Wildfire (MPEG-4, 320×240)</source>
        <translation>HTC Wildfire (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the small screen of the HTC Wildfire.</source>
        <translation>Vidéo MPEG-4 pour le petit écran du HTC Wildfire.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.265, 1920×1080)</source>
        <translation>Pixel 8 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Google Pixel 8 and the Android phones of today.</source>
        <translation>Vidéo H.265/HEVC Full HD avec audio AAC pour le Google Pixel 8 et les téléphones Android actuels.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.264, 1920×1080)</source>
        <translation>Pixel 8 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Google Pixel 8 and every Android phone and tablet.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour le Google Pixel 8 et tout téléphone ou tablette Android.</translation>
    </message>
    <message>
        <source>BlackBerry Bold (H.264, 480×320)</source>
        <translation>BlackBerry Bold (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the screen of the BlackBerry Bold.</source>
        <translation>Vidéo H.264 pour l&apos;écran du BlackBerry Bold.</translation>
    </message>
    <message>
        <source>BlackBerry Curve (MPEG-4, 320×240)</source>
        <translation>BlackBerry Curve (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Curve.</source>
        <translation>Vidéo MPEG-4 pour le BlackBerry Curve.</translation>
    </message>
    <message>
        <source>BlackBerry PlayBook (H.264, 1024×576)</source>
        <translation>BlackBerry PlayBook (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the BlackBerry PlayBook.</source>
        <translation>Vidéo H.264 pour l&apos;écran 7 pouces du BlackBerry PlayBook.</translation>
    </message>
    <message>
        <source>BlackBerry Storm (H.264, 480×360)</source>
        <translation>BlackBerry Storm (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the touch screen of the BlackBerry Storm.</source>
        <translation>Vidéo H.264 pour l&apos;écran tactile du BlackBerry Storm.</translation>
    </message>
    <message>
        <source>BlackBerry Torch (H.264, 480×360)</source>
        <translation>BlackBerry Torch (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the slider screen of the BlackBerry Torch.</source>
        <translation>Vidéo H.264 pour l&apos;écran coulissant du BlackBerry Torch.</translation>
    </message>
    <message>
        <source>BlackBerry Tour (MPEG-4, 480×320)</source>
        <translation>BlackBerry Tour (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Tour.</source>
        <translation>Vidéo MPEG-4 pour le BlackBerry Tour.</translation>
    </message>
    <message>
        <source>Nokia N8 (H.264, 640×360)</source>
        <translation>Nokia N8 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N8.</source>
        <translation>Vidéo H.264 pour le Nokia N8.</translation>
    </message>
    <message>
        <source>Nokia N9 (H.264, 854×480)</source>
        <translation>Nokia N9 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N9.</source>
        <translation>Vidéo H.264 pour le Nokia N9.</translation>
    </message>
    <message>
        <source>Nokia N900 (MPEG-4, 800×480)</source>
        <translation>Nokia N900 (MPEG-4, 800×480)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N900.</source>
        <translation>Vidéo MPEG-4 pour le Nokia N900.</translation>
    </message>
    <message>
        <source>Nokia N97 (MPEG-4, 640×360)</source>
        <translation>Nokia N97 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N97.</source>
        <translation>Vidéo MPEG-4 pour le Nokia N97.</translation>
    </message>
    <message>
        <source>Nokia N98 (MPEG-4, 640×360)</source>
        <translation>Nokia N98 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N98.</source>
        <translation>Vidéo MPEG-4 pour le Nokia N98.</translation>
    </message>
    <message>
        <source>Nokia E7 (H.264, 640×360)</source>
        <translation>Nokia E7 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia E7.</source>
        <translation>Vidéo H.264 pour le Nokia E7.</translation>
    </message>
    <message>
        <source>Nokia E63 (3GP, 320×240)</source>
        <translation>Nokia E63 (3GP, 320×240)</translation>
    </message>
    <message>
        <source>3GP video with MPEG-4 and narrow-band audio for the Nokia E63.</source>
        <translation>Vidéo 3GP en MPEG-4 avec audio bande étroite pour le Nokia E63.</translation>
    </message>
    <message>
        <source>Nokia E72 (MPEG-4, 320×240)</source>
        <translation>Nokia E72 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia E72.</source>
        <translation>Vidéo MPEG-4 pour le Nokia E72.</translation>
    </message>
    <message>
        <source>Nokia X3 (MPEG-4, 320×240)</source>
        <translation>Nokia X3 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X3.</source>
        <translation>Vidéo MPEG-4 pour le Nokia X3.</translation>
    </message>
    <message>
        <source>Nokia X6 (MPEG-4, 640×360)</source>
        <translation>Nokia X6 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X6.</source>
        <translation>Vidéo MPEG-4 pour le Nokia X6.</translation>
    </message>
    <message>
        <source>Nokia 5530 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5530 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5530 XpressMusic.</source>
        <translation>Vidéo MPEG-4 pour le Nokia 5530 XpressMusic.</translation>
    </message>
    <message>
        <source>Nokia 5230 (MPEG-4, 640×360)</source>
        <translation>Nokia 5230 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5230.</source>
        <translation>Vidéo MPEG-4 pour le Nokia 5230.</translation>
    </message>
    <message>
        <source>Nokia 5800 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5800 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5800 XpressMusic.</source>
        <translation>Vidéo MPEG-4 pour le Nokia 5800 XpressMusic.</translation>
    </message>
    <message>
        <source>PSP (MPEG-4, 320×240)</source>
        <translation>PSP (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 in the PSP&apos;s own MP4 layout; plays on every PSP firmware.</source>
        <translation>Vidéo MPEG-4 en 320×240 dans la structure MP4 propre à la PSP ; fonctionne avec tout firmware PSP.</translation>
    </message>
    <message>
        <source>PSP (H.264, 480×272)</source>
        <translation>PSP (H.264, 480×272)</translation>
    </message>
    <message>
        <source>H.264 video that fills the widescreen PSP display; needs firmware 3.30 or later.</source>
        <translation>Vidéo H.264 qui remplit l&apos;écran panoramique de la PSP ; nécessite le firmware 3.30 ou ultérieur.</translation>
    </message>
    <message>
        <source>PlayStation 3 (H.264, 1920×1080)</source>
        <translation>PlayStation 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the PlayStation 3.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC pour la PlayStation 3.</translation>
    </message>
    <message>
        <source>PS Vita (H.264, 960×544)</source>
        <translation>PS Vita (H.264, 960×544)</translation>
    </message>
    <message>
        <source>H.264 video for the 5-inch screen of the PlayStation Vita.</source>
        <translation>Vidéo H.264 pour l&apos;écran 5 pouces de la PlayStation Vita.</translation>
    </message>
    <message>
        <source>Walkman (H.264, 320×240)</source>
        <translation>Walkman (H.264, 320×240)</translation>
    </message>
    <message>
        <source>H.264 video for Sony Walkman video players.</source>
        <translation>Vidéo H.264 pour les baladeurs vidéo Sony Walkman.</translation>
    </message>
    <message>
        <source>Sony Ericsson Vivaz (H.264, 640×360)</source>
        <translation>Sony Ericsson Vivaz (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Vivaz.</source>
        <translation>Vidéo H.264 pour le Sony Ericsson Vivaz.</translation>
    </message>
    <message>
        <source>Xperia X10 (H.264, 854×480)</source>
        <translation>Xperia X10 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Xperia X10.</source>
        <translation>Vidéo H.264 pour le Sony Ericsson Xperia X10.</translation>
    </message>
    <message>
        <source>Xperia X8 (MPEG-4, 480×320)</source>
        <translation>Xperia X8 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Sony Ericsson Xperia X8.</source>
        <translation>Vidéo MPEG-4 pour le Sony Ericsson Xperia X8.</translation>
    </message>
    <message>
        <source>PlayStation 5 (H.265, 3840×2160)</source>
        <translation>PlayStation 5 (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the PlayStation 5.</source>
        <translation>Vidéo H.265/HEVC Ultra HD avec audio AAC ou Dolby Digital pour le lecteur multimédia de la PlayStation 5.</translation>
    </message>
    <message>
        <source>PlayStation 4 (H.264, 1920×1080)</source>
        <translation>PlayStation 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the PlayStation 4.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC ou Dolby Digital pour le lecteur multimédia de la PlayStation 4.</translation>
    </message>
    <message>
        <source>Xbox 360 (WMV, 1280×720)</source>
        <translation>Xbox 360 (WMV, 1280×720)</translation>
    </message>
    <message>
        <source>Windows Media Video at 1280×720 for the Xbox 360 and Windows Media Center.</source>
        <translation>Windows Media Video en 1280×720 pour la Xbox 360 et Windows Media Center.</translation>
    </message>
    <message>
        <source>Zune (WMV, 320×240)</source>
        <translation>Zune (WMV, 320×240)</translation>
    </message>
    <message>
        <source>Windows Media Video for the Zune player.</source>
        <translation>Windows Media Video pour le lecteur Zune.</translation>
    </message>
    <message>
        <source>Lumia 900 (H.264, 800×480)</source>
        <translation>Lumia 900 (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Windows Phone Nokia Lumia 900.</source>
        <translation>Vidéo H.264 pour le Windows Phone Nokia Lumia 900.</translation>
    </message>
    <message>
        <source>Lumia 920 (H.264, 1280×720)</source>
        <translation>Lumia 920 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the Windows Phone Nokia Lumia 920.</source>
        <translation>Vidéo H.264 720p pour le Windows Phone Nokia Lumia 920.</translation>
    </message>
    <message>
        <source>Surface RT (H.264, 1280×720)</source>
        <translation>Surface RT (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the widescreen of the Surface with Windows RT.</source>
        <translation>Vidéo H.264 720p pour l&apos;écran panoramique de la Surface sous Windows RT.</translation>
    </message>
    <message>
        <source>Surface Pro (H.264, 1920×1080)</source>
        <translation>Surface Pro (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Surface Pro.</source>
        <translation>Vidéo H.264 Full HD pour la Surface Pro.</translation>
    </message>
    <message>
        <source>Xbox Series X and S (H.265, 3840×2160)</source>
        <translation>Xbox Series X et S (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the Xbox Series X and Series S.</source>
        <translation>Vidéo H.265/HEVC Ultra HD avec audio AAC ou Dolby Digital pour le lecteur multimédia des Xbox Series X et Series S.</translation>
    </message>
    <message>
        <source>Xbox One (H.264, 1920×1080)</source>
        <translation>Xbox One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the Xbox One.</source>
        <translation>Vidéo H.264 Full HD avec audio AAC ou Dolby Digital pour le lecteur multimédia de la Xbox One.</translation>
    </message>
</context>
<context>
    <name>ChooserPages</name>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Profils personnels</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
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
        <translation>%1 tâche sur %2 terminée, %3 en échec.<byte value="xd"/>Voulez-vous ouvrir le dossier de sortie ?</translation>
    </message>
    <message>
        <source>%1 of %2 tasks finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%1 tâches sur %2 terminées, %3 en échec.<byte value="xd"/>Voulez-vous ouvrir le dossier de sortie ?</translation>
    </message>
    <message>
        <source>Task has been finished.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>La tâche est terminée.<byte value="xd"/>Voulez-vous ouvrir le dossier de sortie ?</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Profile &amp;Settings</source>
        <translation>&amp;Réglages du profil</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>Tout &amp;cocher</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Tout déc&amp;ocher</translation>
    </message>
</context>
<context>
    <name>EffectTabs</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Old Film</source>
        <translation>Vieux film</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>EffectTool</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Fichiers requis introuvables, veuillez réinstaller le programme !</translation>
    </message>
</context>
<context>
    <name>EncoderRefusal</name>
    <message>
        <source>The video encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>L’encodeur vidéo « %1 » n’existe pas dans ce convertisseur : aucun fichier %2 ne peut être écrit avec lui.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>L’encodeur audio « %1 » n’existe pas dans ce convertisseur : aucun fichier %2 ne peut être écrit avec lui.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; does not encode video, so no %2 file can be written with it.</source>
        <translation>L’encodeur vidéo « %1 » n’encode pas de vidéo : aucun fichier %2 ne peut être écrit avec lui.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; does not encode audio, so no %2 file can be written with it.</source>
        <translation>L’encodeur audio « %1 » n’encode pas d’audio : aucun fichier %2 ne peut être écrit avec lui.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; writes video that %2 files cannot hold.</source>
        <translation>L’encodeur vidéo « %1 » produit une vidéo que les fichiers %2 ne peuvent pas contenir.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; writes audio that %2 files cannot hold.</source>
        <translation>L’encodeur audio « %1 » produit un audio que les fichiers %2 ne peuvent pas contenir.</translation>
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
        <translation>%1: est un dossier, pas un fichier multimédia</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: is a list of other inputs (%3), which is not opened</source>
        <translation>%1: est une liste d’autres sources (%3), qui n’est pas ouverte</translation>
    </message>
    <message>
        <source>%1: is a symbolic link that leads round in a loop</source>
        <translation>%1: est un lien symbolique qui tourne en boucle</translation>
    </message>
    <message>
        <source>%1: cannot be reached: permission denied on a folder of its path</source>
        <translation>%1: inaccessible : accès refusé à un dossier de son chemin</translation>
    </message>
    <message>
        <source>%1: opening took too long</source>
        <translation>%1: l’ouverture a pris trop de temps</translation>
    </message>
    <message>
        <source>%1: refers to another input (%3), which is not opened</source>
        <translation>%1: renvoie à une autre source (%3), qui n’est pas ouverte</translation>
    </message>
    <message>
        <source>%1: could not find codec parameters</source>
        <translation>%1: paramètres du codec introuvables</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erreur de lecture de %1 : %2</translation>
    </message>
    <message>
        <source>Error reading %1: the source stopped yielding data</source>
        <translation>Erreur de lecture de %1 : la source ne fournit plus de données</translation>
    </message>
    <message>
        <source>Cannot seek in %1: %2</source>
        <translation>Impossible de se positionner dans %1 : %2</translation>
    </message>
    <message>
        <source>The input %1 is damaged: %4 packet(s) could not be decoded</source>
        <translation>La source %1 est endommagée : %4 paquet(s) n’ont pas pu être décodés</translation>
    </message>
    <message>
        <source>No audio or video was written to %1</source>
        <translation>Ni audio ni vidéo n’a été écrit dans %1</translation>
    </message>
    <message>
        <source>No video was written to %1</source>
        <translation>Aucune vidéo n’a été écrite dans %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot create %1: every numbered name of it is taken</source>
        <translation>Impossible de créer %1 : tous ses noms numérotés sont pris</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Erreur d’écriture de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write the header of %1: %2</source>
        <translation>Impossible d’écrire l’en-tête de %1 : %2</translation>
    </message>
    <message>
        <source>Error finishing %1: %2</source>
        <translation>Erreur lors de la finalisation de %1 : %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %3: %2</source>
        <translation>Impossible de renommer %1 en %3 : %2</translation>
    </message>
    <message>
        <source>%1: no audio or video stream found</source>
        <translation>%1: aucun flux audio ou vidéo trouvé</translation>
    </message>
    <message>
        <source>Cannot open the encoder %3: %2</source>
        <translation>Impossible d’ouvrir l’encodeur %3 : %2</translation>
    </message>
    <message>
        <source>Error encoding with %3: %2</source>
        <translation>Erreur d’encodage avec %3 : %2</translation>
    </message>
</context>
<context>
    <name>EngineStartup</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Fichiers requis introuvables, veuillez réinstaller le programme !</translation>
    </message>
    <message>
        <source>Initialization failed, please reinstall! Code=002-1</source>
        <translation>Échec de l&apos;initialisation, veuillez réinstaller le programme ! Code=002-1</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add F&amp;older</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Save profile as...</source>
        <translation>&amp;Enregistrer le profil sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>FitSizeDialog</name>
    <message>
        <source>Fit to size</source>
        <translation>Ajuster à la taille</translation>
    </message>
    <message>
        <source>For example 700, 25.5 or 1.5 GB.</source>
        <translation>Par exemple 700, 25.5 ou 1.5 GB.</translation>
    </message>
    <message>
        <source>Size of the output file, in MB:</source>
        <translation>Taille du fichier de sortie, en Mo :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FitSizeRefusal</name>
    <message>
        <source>The size %1 can be fitted only with a video output; this task writes no video.</source>
        <translation>La taille %1 ne peut être visée qu’avec une sortie vidéo ; cette tâche n’écrit pas de vidéo.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted for a merge group, whose parts are converted one by one: choose a bit rate.</source>
        <translation>La taille %1 ne peut pas être visée pour un groupe de fusion, dont les parties sont converties une à une : choisissez un débit.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted: the length of the source is not known.</source>
        <translation>La taille %1 ne peut pas être visée : la durée de la source est inconnue.</translation>
    </message>
    <message>
        <source>The size %1 is too small for %2 of video: the smallest sensible size is %3 (%4 kbit/s of video with the audio).</source>
        <translation>La taille %1 est trop petite pour %2 de vidéo : la plus petite taille raisonnable est %3 (%4 kbit/s de vidéo avec l’audio).</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>H&amp;ome Page</source>
        <translation>Page d&apos;a&amp;ccueil</translation>
    </message>
    <message>
        <source>&amp;Product Page</source>
        <translation>Page du &amp;produit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>Add your video and audio files</source>
        <translation>Ajoutez vos fichiers vidéo et audio</translation>
    </message>
    <message>
        <source>Click the button below, or use File &gt; Add Files / Add Folder.</source>
        <translation>Cliquez sur le bouton ci-dessous ou utilisez Fichier &gt; Ajouter des fichiers / Ajouter un dossier.</translation>
    </message>
    <message>
        <source>Output Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Clip</source>
        <translation>Découper</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation>Ouvrir le dossier des captures</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>A&amp;ctions</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MergeTool</name>
    <message>
        <source>Merging failed!<byte value="xd"/>If you have open the temp videos in &quot;Merge&quot; folder by other programs, please close it and try again.</source>
        <translation>La fusion a échoué !<byte value="xd"/>Si les vidéos temporaires du dossier « Merge » sont ouvertes dans d&apos;autres programmes, fermez-les et réessayez.</translation>
    </message>
</context>
<context>
    <name>OutputSettingsPanel</name>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Images/s :</translation>
    </message>
    <message>
        <source>Video Bit Rate:</source>
        <translation>Débit vidéo :</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Encodeur :</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norme :</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Échantillonnage :</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Sous-titres :</translation>
    </message>
    <message>
        <source>What is VBR:</source>
        <translation>Qu&apos;est-ce que le VBR :</translation>
    </message>
    <message>
        <source>Variable bitrate (VBR) is a dynamic bitrate that used in video encoding. As opposed to</source>
        <translation>Le débit variable (VBR) est un débit dynamique utilisé pour l&apos;encodage vidéo. Contrairement</translation>
    </message>
    <message>
        <source>constant bitrate (CBR), VBR files vary the amount of output data per time segment. VBR</source>
        <translation>au débit constant (CBR), un fichier VBR fait varier la quantité de données par intervalle de temps. Le VBR</translation>
    </message>
    <message>
        <source>allows a higher bitrate (and therefore more storage space) to be allocated to the more</source>
        <translation>permet d&apos;attribuer un débit plus élevé (et donc plus d&apos;espace) aux segments les plus</translation>
    </message>
    <message>
        <source>complex segments of media files while less space is allocated to less complex segments.</source>
        <translation>complexes des fichiers, et moins d&apos;espace aux segments plus simples.</translation>
    </message>
    <message>
        <source>The average of these rates can be calculated to produce an average bitrate for the file.</source>
        <translation>La moyenne de ces débits donne le débit moyen du fichier.</translation>
    </message>
    <message>
        <source>Advantages and disadvantages of VBR:</source>
        <translation>Avantages et inconvénients du VBR :</translation>
    </message>
    <message>
        <source>The advantages of VBR are that it produces a better quality-to-space ratio compared to a</source>
        <translation>L&apos;avantage du VBR est un meilleur rapport qualité/taille par rapport à</translation>
    </message>
    <message>
        <source>CBR file of the same data.</source>
        <translation>un fichier CBR des mêmes données.</translation>
    </message>
    <message>
        <source>The disadvantages are that it may take more time to encode,as the process is more complex,</source>
        <translation>Les inconvénients : l&apos;encodage peut prendre plus de temps, le processus étant plus complexe,</translation>
    </message>
    <message>
        <source>and that some older hardware might not be compatible with VBR files.</source>
        <translation>et certains appareils anciens peuvent ne pas lire les fichiers VBR.</translation>
    </message>
    <message>
        <source>Help Me Choose:</source>
        <translation>M&apos;aider à choisir :</translation>
    </message>
    <message>
        <source>Video with longer film, complex scene or high-resolution please choose VBR.</source>
        <translation>Pour un long film, des scènes complexes ou une haute résolution, choisissez le VBR.</translation>
    </message>
    <message>
        <source>Short video or low-resolution video clip please do not choose VBR.</source>
        <translation>Pour une vidéo courte ou un clip en basse résolution, ne choisissez pas le VBR.</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>The computer will restart in %1 s.</source>
        <translation>L&apos;ordinateur va redémarrer dans %1 s.</translation>
    </message>
    <message>
        <source>The computer will shut down in %1 s.</source>
        <translation>L&apos;ordinateur va s&apos;éteindre dans %1 s.</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>Can not found specified folder, picture has not been saved.</source>
        <translation>Dossier introuvable, l&apos;image n&apos;a pas été enregistrée.</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Profile chooser</source>
        <translation>Choix du profil</translation>
    </message>
    <message>
        <source>Please add video first (Click the “Add” button).</source>
        <translation>Veuillez d&apos;abord ajouter une vidéo (bouton « Ajouter »).</translation>
    </message>
    <message>
        <source>For change output format, please select one or more video files in the list box.</source>
        <translation>Pour changer le format de sortie, sélectionnez un ou plusieurs fichiers vidéo dans la liste.</translation>
    </message>
    <message>
        <source>Output profile: </source>
        <translation>Profil de sortie : </translation>
    </message>
</context>
<context>
    <name>ProgressList</name>
    <message>
        <source>stopped: kept %1 s of %2 s</source>
        <translation>arrêté : %1 s sur %2 s conservées</translation>
    </message>
    <message>
        <source>stopped: kept %1 s</source>
        <translation>arrêté : %1 s conservées</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Overall %1 %</source>
        <translation>Total %1 %</translation>
    </message>
    <message>
        <source>, time left </source>
        <translation>, temps restant </translation>
    </message>
    <message>
        <source>   Output Folder: </source>
        <translation>   Dossier de sortie : </translation>
    </message>
    <message>
        <source>cut short: %1 of %2</source>
        <translation>tronqué : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>RestoreQuestion</name>
    <message>
        <source>Restore the %1 task of the interrupted batch?</source>
        <translation>Restaurer la %1 tâche du lot interrompu ?</translation>
    </message>
    <message>
        <source>Restore the %1 tasks of the interrupted batch?</source>
        <translation>Restaurer les %1 tâches du lot interrompu ?</translation>
    </message>
</context>
<context>
    <name>SkinMessage</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Rien à convertir : cochez les tâches à convertir dans la liste des tâches.</translation>
    </message>
    <message>
        <source>Not converted: no output profile fits the source of these tasks (profile &quot;---&quot;). Choose another profile for them:</source>
        <translation>Non converties : aucun profil de sortie ne convient à la source de ces tâches (profil « --- »). Choisissez-leur un autre profil :</translation>
    </message>
    <message>
        <source>Not converted again: these tasks are done already. Change a setting of a task to convert it again:</source>
        <translation>Non reconverties : ces tâches sont déjà terminées. Modifiez un réglage d&apos;une tâche pour la convertir à nouveau :</translation>
    </message>
    <message>
        <source>Converted without some of what the sources hold:</source>
        <translation>Converties sans une partie du contenu des sources :</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>%1 X %2 pixels (turned %3 degrees)</source>
        <translation>%1 × %2 pixels (pivoté de %3 degrés)</translation>
    </message>
    <message>
        <source>%1 X %2 pixels</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>SourcePicker</name>
    <message>
        <source>Video and audio files (%1 %2)</source>
        <translation>Fichiers vidéo et audio (%1 %2)</translation>
    </message>
    <message>
        <source>Please Select Folder...</source>
        <translation>Veuillez choisir un dossier...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
</context>
<context>
    <name>StreamLines</name>
    <message>
        <source>Video %1: %2</source>
        <translation>Vidéo %1 : %2</translation>
    </message>
    <message>
        <source>Audio %1: %2</source>
        <translation>Audio %1 : %2</translation>
    </message>
    <message>
        <source>Subtitle %1: %2</source>
        <translation>Sous-titres %1 : %2</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <translation>Pièce jointe %1 : %2</translation>
    </message>
    <message>
        <source>Data %1: %2</source>
        <translation>Données %1 : %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forcé</translation>
    </message>
    <message>
        <source>Chapters: %1</source>
        <translation>Chapitres : %1</translation>
    </message>
</context>
<context>
    <name>SubtitleNotice</name>
    <message>
        <source>Subtitles of %1 not burned into %2: the file&apos;s name holds characters a filter cannot take (, ; : = [ ] &apos; \ &quot;)</source>
        <translation>Sous-titres de %1 non incrustés dans %2 : le nom du fichier contient des caractères qu’un filtre n’accepte pas (, ; : = [ ] &apos; \ &quot;)</translation>
    </message>
    <message>
        <source>No text subtitles to burn into %1</source>
        <translation>Aucun sous-titre texte à incruster dans %1</translation>
    </message>
    <message>
        <source>Subtitle file %1 left out of %2: %3</source>
        <translation>Fichier de sous-titres %1 omis dans %2 : %3</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (the container holds no subtitles)</source>
        <translation>Sous-titres omis dans %1 : %2 (le conteneur ne contient pas de sous-titres)</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (picture subtitles cannot become text)</source>
        <translation>Sous-titres omis dans %1 : %2 (des sous-titres en images ne peuvent pas devenir du texte)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source> Snapshot saved: </source>
        <translation> Capture enregistrée : </translation>
    </message>
    <message>
        <source>These files could not be read and were not added:</source>
        <translation>Ces fichiers n&apos;ont pas pu être lus et n&apos;ont pas été ajoutés :</translation>
    </message>
    <message>
        <source>No video or audio files were found in %1.</source>
        <translation>Aucun fichier vidéo ou audio trouvé dans %1.</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>Voulez-vous vraiment arrêter la conversion ?
Dans certains formats, un fichier à moitié converti ne peut pas être lu correctement.</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Convertisseur vidéo et audio</translation>
    </message>
</context>
<context>
    <name>TForm_Convert</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>Voulez-vous vraiment arrêter la conversion ?
Dans certains formats, un fichier à moitié converti ne peut pas être lu correctement.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progression de la conversion</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progression totale</translation>
    </message>
    <message>
        <source>After the conversion is complete, shutdown.</source>
        <translation>Éteindre une fois la conversion terminée.</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm_Merge</name>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Merge groups</source>
        <translation>Groupes de fusion</translation>
    </message>
    <message>
        <source>Sources of the group</source>
        <translation>Sources du groupe</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Move into the group</source>
        <translation>Déplacer dans le groupe</translation>
    </message>
    <message>
        <source>Move out of the group</source>
        <translation>Retirer du groupe</translation>
    </message>
    <message>
        <source>Files in the task list:</source>
        <translation>Fichiers de la liste des tâches :</translation>
    </message>
    <message>
        <source>Merged files (each becomes one output):</source>
        <translation>Fichiers fusionnés (un fichier de sortie chacun) :</translation>
    </message>
    <message>
        <source>Files of the selected merged file, in order:</source>
        <translation>Fichiers du fichier fusionné choisi, dans l&apos;ordre :</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Séparer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm_Preferences</name>
    <message>
        <source>No Action</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Exit and Open Destinaltion Folder</source>
        <translation>Quitter et ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>Redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>JPEG (High Quality)</source>
        <translation>JPEG (haute qualité)</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Bitmap Windows BMP</translation>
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
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Wave File (*.wav)</source>
        <translation>Fichier Wave (*.wav)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Choose snapshot folder</source>
        <translation>Choisir le dossier des captures</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Choisir le fichier son</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>After Done:</source>
        <translation>Après la fin :</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>Priorité des threads</translation>
    </message>
    <message>
        <source>The maximum number of batch conversion (1-10) :</source>
        <translation>Nombre maximal de conversions simultanées (1-10) :</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Captures :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <translation>Statistiques :</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Play sound then the conversion finished.</source>
        <translation>Jouer un son à la fin de la conversion.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Check for updates automatically:</source>
        <translation>Mises à jour automatiques :</translation>
    </message>
    <message>
        <source>Keep the source&apos;s date on the output files</source>
        <translation>Conserver la date de la source pour les fichiers de sortie</translation>
    </message>
    <message>
        <source>Restore the task list at start</source>
        <translation>Restaurer la liste des tâches au démarrage</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <translation>(au prochain démarrage)</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This copy of HD Tessaly Pro was installed by the system&apos;s package manager. Updates come through the package manager.</source>
        <translation>Cette copie de HD Tessaly Pro a été installée par le gestionnaire de paquets du système. Les mises à jour passent par le gestionnaire de paquets.</translation>
    </message>
</context>
<context>
    <name>TForm_SavePro</name>
    <message>
        <source>Save Profile As</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>Please enter the name:</source>
        <translation>Veuillez saisir le nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm_Update</name>
    <message>
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>Mise à jour ...</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm_clip</name>
    <message>
        <source>Clip</source>
        <translation>Découper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play the range</source>
        <translation>Lire la plage</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Commencer ici</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Finir ici</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>Début de la plage</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>Fin de la plage</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Fichiers requis introuvables, veuillez réinstaller le programme !</translation>
    </message>
    <message>
        <source>Cropped area size:</source>
        <translation>Taille de la zone recadrée :</translation>
    </message>
    <message>
        <source>Cropped width</source>
        <translation>Largeur recadrée</translation>
    </message>
    <message>
        <source>Cropped height</source>
        <translation>Hauteur recadrée</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm_effect</name>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Fichiers requis introuvables, veuillez réinstaller le programme !</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TForm_info</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Encodeur vidéo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Encodeur audio</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Informations générales</translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation>Informations vidéo</translation>
    </message>
    <message>
        <source>Audio Info</source>
        <translation>Informations audio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Création :</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Encodeur :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Images/s :</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
</context>
<context>
    <name>TForm_seting</name>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Encodeur :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Images/s :</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norme :</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Échantillonnage :</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Keep original volume</source>
        <translation>Volume d&apos;origine</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Réglages du profil</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TLOGO_FLASH</name>
    <message>
        <source>Video and audio converter</source>
        <translation>Convertisseur vidéo et audio</translation>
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
        <translation>Changer de &amp;profil</translation>
    </message>
    <message>
        <source>Add &amp;Effect</source>
        <translation>Ajouter un &amp;effet</translation>
    </message>
    <message>
        <source>Add C&amp;lip</source>
        <translation>Ajouter un &amp;découpage</translation>
    </message>
    <message>
        <source>Add C&amp;rop</source>
        <translation>Ajouter un &amp;recadrage</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Tout déc&amp;ocher</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informations</translation>
    </message>
</context>
<context>
    <name>TaskListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>Taille estimée</translation>
    </message>
    <message>
        <source>States</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>TaskState</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>TileCaptions</name>
    <message>
        <source>MP4 Video</source>
        <translation>Vidéo MP4</translation>
    </message>
    <message>
        <source>AVI Video</source>
        <translation>Vidéo AVI</translation>
    </message>
    <message>
        <source>MKV Video</source>
        <translation>Vidéo MKV</translation>
    </message>
    <message>
        <source>M4V Video</source>
        <translation>Vidéo M4V</translation>
    </message>
    <message>
        <source>WMV Video</source>
        <translation>Vidéo WMV</translation>
    </message>
    <message>
        <source>ASF Video</source>
        <translation>Vidéo ASF</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Vidéo Flash</translation>
    </message>
    <message>
        <source>Flash Movie</source>
        <translation>Film Flash</translation>
    </message>
    <message>
        <source>3GP Video</source>
        <translation>Vidéo 3GP</translation>
    </message>
    <message>
        <source>3G2 Video</source>
        <translation>Vidéo 3G2</translation>
    </message>
    <message>
        <source>DV Video</source>
        <translation>Vidéo DV</translation>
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
        <translation>TV connectée 4K</translation>
    </message>
    <message>
        <source>Smart TV 1080p</source>
        <translation>TV connectée 1080p</translation>
    </message>
    <message>
        <source>Vertical 9:16</source>
        <translation>Vertical 9:16</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messagerie</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Add &amp;Profile</source>
        <translation>Ajouter un &amp;profil</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Fusionner</translation>
    </message>
    <message>
        <source>C&amp;lip</source>
        <translation>&amp;Découper</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Recadrer</translation>
    </message>
    <message>
        <source>&amp;Effects</source>
        <translation>&amp;Effets</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Ouvrir la fenêtre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>BYTE</source>
        <translation>OCTET</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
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
        <translation>Mise à jour impossible, vérifiez votre connexion réseau !</translation>
    </message>
    <message>
        <source>No updates available now!</source>
        <translation>Aucune mise à jour disponible pour le moment !</translation>
    </message>
    <message>
        <source>Server is unavailable, please try again later!</source>
        <translation>Le serveur est indisponible, réessayez plus tard !</translation>
    </message>
    <message>
        <source>Downloading error! Please try again later.</source>
        <translation>Erreur de téléchargement ! Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Downloading finished, the software will restart to complete update.</source>
        <translation>Téléchargement terminé, le logiciel va redémarrer pour terminer la mise à jour.</translation>
    </message>
    <message>
        <source>In updating process, are you sure to exit?</source>
        <translation>Une mise à jour est en cours, voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Cannot put %1 into place: %2</source>
        <translation>Impossible de mettre %1 en place : %2</translation>
    </message>
    <message>
        <source>Every replaced file was put back.</source>
        <translation>Tous les fichiers remplacés ont été restaurés.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>Ces fichiers n&apos;ont pas pu être restaurés :</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Not a program name: %1</source>
        <translation>Nom de programme non valide : %1</translation>
    </message>
    <message>
        <source>Not a file of this update: %1</source>
        <translation>Fichier étranger à cette mise à jour : %1</translation>
    </message>
    <message>
        <source>Empty update list %1</source>
        <translation>Liste de mise à jour vide %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>The update could not be completed.

%1</source>
        <translation>La mise à jour n&apos;a pas pu être terminée.

%1</translation>
    </message>
    <message>
        <source>Cannot find the program folder.</source>
        <translation>Dossier du programme introuvable.</translation>
    </message>
    <message>
        <source>The program did not end; nothing was changed.</source>
        <translation>Le programme ne s&apos;est pas fermé ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The update is in place, but the program could not be started again.</source>
        <translation>La mise à jour est installée, mais le programme n&apos;a pas pu être relancé.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <source>Fitted to %1 in two passes.</source>
        <translation>Ajusté à %1 en deux passes.</translation>
    </message>
    <message>
        <source>Constant quality CRF %1.</source>
        <translation>Qualité constante CRF %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::progress::PowerCountdown</name>
    <message>
        <source>Restart Computer</source>
        <translation>Redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Éteindre</translation>
    </message>
</context>
<context>
    <name>tessaly::sources::SourceAdder</name>
    <message>
        <source>not a video or audio file the program can read</source>
        <translation>pas un fichier vidéo ou audio que le programme sait lire</translation>
    </message>
</context>
<context>
    <name>tessaly::tasklist::TaskListModel</name>
    <message>
        <source>No fitting profile</source>
        <translation>Aucun profil adapté</translation>
    </message>
    <message>
        <source>This is a sound-only file and the chosen profile makes video. Choose an audio profile (such as MP3) for it; until then Convert leaves it out.</source>
        <translation>Ce fichier ne contient que du son et le profil choisi produit de la vidéo. Choisissez-lui un profil audio (MP3 par exemple) ; d&apos;ici là, Convertir l&apos;ignore.</translation>
    </message>
</context>
<context>
    <name>tessaly::tools::TrackBarEdit</name>
    <message>
        <source>Open the track bar</source>
        <translation>Ouvrir le curseur</translation>
    </message>
</context>
<context>
    <name>tessaly::uninstall::TUninstallForm</name>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was successfully removed from your computer.</source>
        <translation>HD Tessaly Pro a été supprimé de votre ordinateur.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was removed, except: %1</source>
        <translation>HD Tessaly Pro a été supprimé, sauf : %1</translation>
    </message>
    <message>
        <source>Uninstall Status</source>
        <translation>État de la désinstallation</translation>
    </message>
    <message>
        <source>Please wait while HD Tessaly Pro is removed from your computer.</source>
        <translation>Veuillez patienter pendant la suppression de HD Tessaly Pro.</translation>
    </message>
    <message>
        <source>Uninstall HD Tessaly Pro...</source>
        <translation>Désinstallation de HD Tessaly Pro...</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove HD Tessaly Pro and all of it&apos;s components?</source>
        <translation>Voulez-vous vraiment supprimer complètement HD Tessaly Pro et tous ses composants ?</translation>
    </message>
    <message>
        <source>Uninstall error!</source>
        <translation>Erreur de désinstallation !</translation>
    </message>
    <message>
        <source>HD Tessaly Pro Uninstall</source>
        <translation>Désinstallation de HD Tessaly Pro</translation>
    </message>
</context>
</TS>
