<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>&amp;Start Conversion</source>
        <translation>&amp;Iniciar conversão</translation>
    </message>
    <message>
        <source>A&amp;fter Done</source>
        <translation>Ao &amp;terminar</translation>
    </message>
</context>
<context>
    <name>AfterDoneMenu</name>
    <message>
        <source>&amp;No Action</source>
        <translation>&amp;Nenhuma ação</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Open Destination Folder</source>
        <translation>&amp;Abrir pasta de destino</translation>
    </message>
    <message>
        <source>Exit &amp;and Open Destination Folder</source>
        <translation>Sair &amp;e abrir pasta de destino</translation>
    </message>
    <message>
        <source>&amp;Restart Computer</source>
        <translation>&amp;Reiniciar o computador</translation>
    </message>
    <message>
        <source>S&amp;hut Down</source>
        <translation>&amp;Desligar</translation>
    </message>
</context>
<context>
    <name>AudioRateNotice</name>
    <message>
        <source>The audio of %1 is written at %2 kbit/s, the most the %3 encoder takes, not at %4 kbit/s.</source>
        <translation>O áudio de %1 é gravado a %2 kbit/s, o máximo que o codificador %3 aceita, não a %4 kbit/s.</translation>
    </message>
</context>
<context>
    <name>BatchNotice</name>
    <message>
        <source>Conversion finished: %1 done, %2 failed</source>
        <translation>Conversão concluída: %1 prontas, %2 com falha</translation>
    </message>
    <message>
        <source>Conversion failed!<byte value="xd"/><byte value="xd"/>Because the Encoder(video and audio)，Frame Rate or other parameters does not match!<byte value="xd"/>Please back to main window to reset parameter.<byte value="xd"/><byte value="xd"/>%1: %2</source>
        <translation>A conversão falhou!<byte value="xd"/><byte value="xd"/>O codificador (vídeo e áudio), a taxa de quadros ou outros parâmetros não combinam!<byte value="xd"/>Volte à janela principal para ajustar os parâmetros.<byte value="xd"/><byte value="xd"/>%1: %2</translation>
    </message>
    <message>
        <source>the conversion ended with an error.</source>
        <translation>a conversão terminou com um erro.</translation>
    </message>
    <message>
        <source>%1 ended at %2 of its %3: the file seems cut short</source>
        <translation>%1 terminou em %2 de seus %3: o arquivo parece estar cortado</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The current output folder does not exist, please reselect an output folder.</source>
        <translation>A pasta de saída atual não existe. Escolha outra pasta de saída.</translation>
    </message>
    <message>
        <source>Can not creating output file. <byte value="xd"/>Please check disk space or operating authority, and select a new output folder.</source>
        <translation>Não é possível criar o arquivo de saída. <byte value="xd"/>Verifique o espaço em disco e as permissões e escolha uma nova pasta de saída.</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Arquivos necessários não encontrados. Reinstale o programa!</translation>
    </message>
    <message>
        <source>There are one or more files have no audio. So, if you keep conversion, the merged video will not contain audio.<byte value="xd"/>You can remove the silent file(s) and then start conversion to solve this problem.<byte value="xd"/>Click &quot;Ok&quot; to skip this problem and keep conversion, click &quot;Cancel&quot; back to main window.</source>
        <translation>Um ou mais arquivos não têm áudio. Se continuar a conversão, o vídeo unido não terá áudio.<byte value="xd"/>Você pode remover os arquivos sem som e iniciar a conversão novamente.<byte value="xd"/>Clique em &quot;OK&quot; para continuar ou em &quot;Cancelar&quot; para voltar à janela principal.</translation>
    </message>
    <message>
        <source>          Merge Error!          </source>
        <translation>          Erro ao juntar!          </translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convertendo...</translation>
    </message>
    <message>
        <source>100 % Processed</source>
        <translation>100 % processado</translation>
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
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Burn in</source>
        <translation>Embutir</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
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
        <translation>%1 canais estéreo</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>Quality: High (CRF %1)</source>
        <translation>Qualidade: alta (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Good (CRF %1)</source>
        <translation>Qualidade: boa (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: Small (CRF %1)</source>
        <translation>Qualidade: compacta (CRF %1)</translation>
    </message>
    <message>
        <source>Quality: CRF %1</source>
        <translation>Qualidade: CRF %1</translation>
    </message>
    <message>
        <source>Fit to size…</source>
        <translation>Ajustar ao tamanho…</translation>
    </message>
    <message>
        <source>Fit to size: %1</source>
        <translation>Tamanho-alvo: %1</translation>
    </message>
</context>
<context>
    <name>BoxNames</name>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Video bit rate</source>
        <translation>Taxa de bits do vídeo</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Codificador de vídeo</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Codificador de áudio</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Taxa de bits do áudio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Qualidade VBR</translation>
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
        <translation>Arquivo MPEG-4 com vídeo H.264 e áudio AAC. Toca em quase tudo: computadores, celulares, tablets e TVs.</translation>
    </message>
    <message>
        <source>AVI Video (XviD)</source>
        <translation>Vídeo AVI (XviD)</translation>
    </message>
    <message>
        <source>AVI file with MPEG-4 (XviD) video and MP3 audio, for media players and older set-top boxes.</source>
        <translation>Arquivo AVI com vídeo MPEG-4 (XviD) e áudio MP3, para players de mídia e conversores antigos.</translation>
    </message>
    <message>
        <source>AVI Video (DivX compatible)</source>
        <translation>Vídeo AVI (compatível com DivX)</translation>
    </message>
    <message>
        <source>MPEG-4 video tagged as DivX with MP3 audio, for DVD players that carry the DivX logo.</source>
        <translation>Vídeo MPEG-4 marcado como DivX com áudio MP3, para aparelhos de DVD com o logotipo DivX.</translation>
    </message>
    <message>
        <source>MKV Video (H.264)</source>
        <translation>Vídeo MKV (H.264)</translation>
    </message>
    <message>
        <source>Matroska file with H.264 video and Dolby Digital audio. Keeps subtitles and several audio tracks.</source>
        <translation>Arquivo Matroska com vídeo H.264 e áudio Dolby Digital. Mantém legendas e várias faixas de áudio.</translation>
    </message>
    <message>
        <source>QuickTime MOV (H.264)</source>
        <translation>QuickTime MOV (H.264)</translation>
    </message>
    <message>
        <source>QuickTime movie with H.264 video and AAC audio, for Mac computers and video editors.</source>
        <translation>Filme QuickTime com vídeo H.264 e áudio AAC, para computadores Mac e editores de vídeo.</translation>
    </message>
    <message>
        <source>M4V Video (H.264)</source>
        <translation>Vídeo M4V (H.264)</translation>
    </message>
    <message>
        <source>MPEG-4 video in the M4V container used by media libraries and portable players.</source>
        <translation>Vídeo MPEG-4 no contêiner M4V usado por bibliotecas de mídia e players portáteis.</translation>
    </message>
    <message>
        <source>WMV Video (Windows Media)</source>
        <translation>Vídeo WMV (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Video 8 with Windows Media Audio, for Windows Media Player and many TVs.</source>
        <translation>Windows Media Video 8 com Windows Media Audio, para o Windows Media Player e muitas TVs.</translation>
    </message>
    <message>
        <source>ASF Video (Windows Media)</source>
        <translation>Vídeo ASF (Windows Media)</translation>
    </message>
    <message>
        <source>Advanced Systems Format with MPEG-4 version 3 video and Windows Media Audio, for streaming on older Windows systems.</source>
        <translation>Advanced Systems Format com vídeo MPEG-4 versão 3 e Windows Media Audio, para streaming em Windows antigos.</translation>
    </message>
    <message>
        <source>MPEG-1 Video</source>
        <translation>Vídeo MPEG-1</translation>
    </message>
    <message>
        <source>MPEG-1 program stream with MPEG audio. Small, simple and readable by nearly every player.</source>
        <translation>Fluxo de programa MPEG-1 com áudio MPEG. Pequeno, simples e legível por quase todo player.</translation>
    </message>
    <message>
        <source>MPEG-2 Video</source>
        <translation>Vídeo MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-2 program stream with MPEG audio, the format of digital TV and DVD editing.</source>
        <translation>Fluxo de programa MPEG-2 com áudio MPEG, o formato da TV digital e da edição de DVD.</translation>
    </message>
    <message>
        <source>FLV Video (Flash)</source>
        <translation>Vídeo FLV (Flash)</translation>
    </message>
    <message>
        <source>Flash video with Sorenson H.263 video and MP3 audio, for web pages and Flash players.</source>
        <translation>Vídeo Flash com vídeo Sorenson H.263 e áudio MP3, para páginas web e players Flash.</translation>
    </message>
    <message>
        <source>SWF Video (Flash movie)</source>
        <translation>Vídeo SWF (filme Flash)</translation>
    </message>
    <message>
        <source>Flash movie file that a browser plug-in plays directly, with Flash video and MP3 audio.</source>
        <translation>Arquivo de filme Flash que um plug-in do navegador toca diretamente, com vídeo Flash e áudio MP3.</translation>
    </message>
    <message>
        <source>3GP Video (phones)</source>
        <translation>Vídeo 3GP (celulares)</translation>
    </message>
    <message>
        <source>3GPP video for basic mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>Vídeo 3GPP para celulares básicos, com vídeo MPEG-4 e áudio AAC de banda estreita.</translation>
    </message>
    <message>
        <source>3G2 Video (CDMA phones)</source>
        <translation>Vídeo 3G2 (celulares CDMA)</translation>
    </message>
    <message>
        <source>3GPP2 video for CDMA mobile phones, with MPEG-4 video and narrow-band AAC audio.</source>
        <translation>Vídeo 3GPP2 para celulares CDMA, com vídeo MPEG-4 e áudio AAC de banda estreita.</translation>
    </message>
    <message>
        <source>DV Video (PAL)</source>
        <translation>Vídeo DV (PAL)</translation>
    </message>
    <message>
        <source>Digital Video as recorded by camcorders, 720×576 at 25 frames per second, for tape and video editing.</source>
        <translation>Digital Video como gravado por filmadoras, 720×576 a 25 quadros por segundo, para fita e edição de vídeo.</translation>
    </message>
    <message>
        <source>Ogg Theora Video</source>
        <translation>Vídeo Ogg Theora</translation>
    </message>
    <message>
        <source>Free and open Ogg file with Theora video and Vorbis audio, played by browsers and free players.</source>
        <translation>Arquivo Ogg livre e aberto com vídeo Theora e áudio Vorbis, tocado por navegadores e players livres.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC)</source>
        <translation>Vídeo MP4 (H.265/HEVC)</translation>
    </message>
    <message>
        <source>MPEG-4 file with H.265/HEVC video, about half the size of H.264 at the same quality, tagged so that phones, tablets and Mac computers play it, with AAC audio.</source>
        <translation>Arquivo MPEG-4 com vídeo H.265/HEVC, cerca da metade do tamanho do H.264 com a mesma qualidade, marcado para celulares, tablets e Mac, com áudio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (H.265/HEVC)</source>
        <translation>Vídeo MKV (H.265/HEVC)</translation>
    </message>
    <message>
        <source>Matroska file with H.265/HEVC video and AAC audio; keeps subtitles and several audio tracks.</source>
        <translation>Arquivo Matroska com vídeo H.265/HEVC e áudio AAC; mantém legendas e várias faixas de áudio.</translation>
    </message>
    <message>
        <source>MP4 Video (AV1)</source>
        <translation>Vídeo MP4 (AV1)</translation>
    </message>
    <message>
        <source>MPEG-4 file with AV1 video, the free codec of browsers and streaming services, and AAC audio.</source>
        <translation>Arquivo MPEG-4 com vídeo AV1, o codec livre dos navegadores e serviços de streaming, e áudio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (AV1)</source>
        <translation>Vídeo MKV (AV1)</translation>
    </message>
    <message>
        <source>Matroska file with AV1 video and Opus audio: small files of high quality for computers and media players.</source>
        <translation>Arquivo Matroska com vídeo AV1 e áudio Opus: arquivos pequenos de alta qualidade para computadores e players.</translation>
    </message>
    <message>
        <source>WebM Video (VP9)</source>
        <translation>Vídeo WebM (VP9)</translation>
    </message>
    <message>
        <source>WebM file with VP9 video and Opus audio, played by every browser and by video sites.</source>
        <translation>Arquivo WebM com vídeo VP9 e áudio Opus, tocado por todo navegador e por sites de vídeo.</translation>
    </message>
    <message>
        <source>MP4 Video (H.265/HEVC 10-bit)</source>
        <translation>Vídeo MP4 (H.265/HEVC 10 bits)</translation>
    </message>
    <message>
        <source>MPEG-4 file with 10-bit H.265/HEVC video, which keeps the depth of HDR and 10-bit camera video, tagged for Apple players, with AAC audio.</source>
        <translation>Arquivo MPEG-4 com vídeo H.265/HEVC de 10 bits, que mantém a profundidade de vídeo HDR e de câmeras de 10 bits, marcado para players Apple, com áudio AAC.</translation>
    </message>
    <message>
        <source>MKV Video (AV1 10-bit)</source>
        <translation>Vídeo MKV (AV1 10 bits)</translation>
    </message>
    <message>
        <source>Matroska file with 10-bit AV1 video and Opus audio, keeping the depth of HDR and 10-bit camera video.</source>
        <translation>Arquivo Matroska com vídeo AV1 de 10 bits e áudio Opus, mantendo a profundidade de vídeo HDR e de 10 bits.</translation>
    </message>
    <message>
        <source>MP3 Audio</source>
        <translation>Áudio MP3</translation>
    </message>
    <message>
        <source>MP3 sound at 128 kbps, playable on every computer, phone and music player.</source>
        <translation>Som MP3 a 128 kbps, tocado em qualquer computador, celular e player de música.</translation>
    </message>
    <message>
        <source>MP3 Audio (High Quality)</source>
        <translation>Áudio MP3 (alta qualidade)</translation>
    </message>
    <message>
        <source>MP3 sound at 320 kbps, the highest MP3 quality, for music collections.</source>
        <translation>Som MP3 a 320 kbps, a mais alta qualidade MP3, para coleções de música.</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>Áudio AAC</translation>
    </message>
    <message>
        <source>Advanced Audio Coding sound, better than MP3 at the same size.</source>
        <translation>Som Advanced Audio Coding, melhor que MP3 no mesmo tamanho.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC)</source>
        <translation>Áudio M4A (AAC)</translation>
    </message>
    <message>
        <source>AAC sound in an MPEG-4 file, the format of music libraries and portable players.</source>
        <translation>Som AAC em um arquivo MPEG-4, o formato das bibliotecas de música e dos players portáteis.</translation>
    </message>
    <message>
        <source>M4A Audio (Apple Lossless)</source>
        <translation>Áudio M4A (Apple Lossless)</translation>
    </message>
    <message>
        <source>Apple Lossless sound in an MPEG-4 file: exact copies of the original, about half the size of WAV.</source>
        <translation>Som Apple Lossless em um arquivo MPEG-4: cópias exatas do original, cerca da metade do tamanho do WAV.</translation>
    </message>
    <message>
        <source>AC3 Audio (Dolby Digital)</source>
        <translation>Áudio AC3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>Dolby Digital sound with up to six channels, for home cinema and DVD authoring.</source>
        <translation>Som Dolby Digital com até seis canais, para home theater e autoria de DVD.</translation>
    </message>
    <message>
        <source>WAV Audio (PCM)</source>
        <translation>Áudio WAV (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed 16-bit sound: no loss at all, for editing and burning audio CDs.</source>
        <translation>Som de 16 bits sem compressão: nenhuma perda, para edição e gravação de CDs de áudio.</translation>
    </message>
    <message>
        <source>WMA Audio (Windows Media)</source>
        <translation>Áudio WMA (Windows Media)</translation>
    </message>
    <message>
        <source>Windows Media Audio sound for Windows Media Player and many portable players.</source>
        <translation>Som Windows Media Audio para o Windows Media Player e muitos players portáteis.</translation>
    </message>
    <message>
        <source>OGG Audio (Vorbis)</source>
        <translation>Áudio OGG (Vorbis)</translation>
    </message>
    <message>
        <source>Free Ogg Vorbis sound, compact and of high quality.</source>
        <translation>Som Ogg Vorbis livre, compacto e de alta qualidade.</translation>
    </message>
    <message>
        <source>FLAC Audio (lossless)</source>
        <translation>Áudio FLAC (sem perdas)</translation>
    </message>
    <message>
        <source>Free Lossless Audio Codec: the exact original sound in about half the space of WAV.</source>
        <translation>Free Lossless Audio Codec: o som original exato em cerca da metade do espaço do WAV.</translation>
    </message>
    <message>
        <source>MKA Audio (Matroska)</source>
        <translation>Áudio MKA (Matroska)</translation>
    </message>
    <message>
        <source>Matroska audio file with Vorbis sound; holds several tracks and chapters.</source>
        <translation>Arquivo de áudio Matroska com som Vorbis; comporta várias faixas e capítulos.</translation>
    </message>
    <message>
        <source>AIFF Audio (PCM)</source>
        <translation>Áudio AIFF (PCM)</translation>
    </message>
    <message>
        <source>Uncompressed Audio Interchange File Format sound, common on Mac computers.</source>
        <translation>Som sem compressão no formato Audio Interchange File Format, comum em computadores Mac.</translation>
    </message>
    <message>
        <source>AU Audio (Sun)</source>
        <translation>Áudio AU (Sun)</translation>
    </message>
    <message>
        <source>Uncompressed Sun audio file, used on Unix workstations and by Java programs.</source>
        <translation>Arquivo de áudio Sun sem compressão, usado em estações Unix e por programas Java.</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Áudio Opus</translation>
    </message>
    <message>
        <source>Opus sound: better than MP3 and AAC at the same size, for music, speech and podcasts.</source>
        <translation>Som Opus: melhor que MP3 e AAC no mesmo tamanho, para música, voz e podcasts.</translation>
    </message>
    <message>
        <source>OGG Audio (Opus)</source>
        <translation>Áudio OGG (Opus)</translation>
    </message>
    <message>
        <source>Opus sound in an Ogg file, for players that open Ogg files by their name.</source>
        <translation>Som Opus em um arquivo Ogg, para players que abrem arquivos Ogg pelo nome.</translation>
    </message>
    <message>
        <source>M4A Audio (AAC, high quality)</source>
        <translation>Áudio M4A (AAC, alta qualidade)</translation>
    </message>
    <message>
        <source>AAC sound at 256 kbps in an MPEG-4 file, the quality of music stores.</source>
        <translation>Som AAC a 256 kbps em um arquivo MPEG-4, a qualidade das lojas de música.</translation>
    </message>
    <message>
        <source>HD MP4 720p (H.264)</source>
        <translation>HD MP4 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition MPEG-4 with H.264 video at 1280×720 and AAC audio.</source>
        <translation>MPEG-4 de alta definição com vídeo H.264 em 1280×720 e áudio AAC.</translation>
    </message>
    <message>
        <source>HD MP4 1080p (H.264)</source>
        <translation>HD MP4 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD MPEG-4 with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>MPEG-4 Full HD com vídeo H.264 em 1920×1080 e áudio AAC.</translation>
    </message>
    <message>
        <source>HD AVI 720p (XviD)</source>
        <translation>HD AVI 720p (XviD)</translation>
    </message>
    <message>
        <source>High-definition AVI with MPEG-4 (XviD) video at 1280×720 and MP3 audio.</source>
        <translation>AVI de alta definição com vídeo MPEG-4 (XviD) em 1280×720 e áudio MP3.</translation>
    </message>
    <message>
        <source>HD AVI 1080p (XviD)</source>
        <translation>HD AVI 1080p (XviD)</translation>
    </message>
    <message>
        <source>Full HD AVI with MPEG-4 (XviD) video at 1920×1080 and MP3 audio.</source>
        <translation>AVI Full HD com vídeo MPEG-4 (XviD) em 1920×1080 e áudio MP3.</translation>
    </message>
    <message>
        <source>HD MKV 720p (H.264)</source>
        <translation>HD MKV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition Matroska with H.264 video at 1280×720 and Dolby Digital audio.</source>
        <translation>Matroska de alta definição com vídeo H.264 em 1280×720 e áudio Dolby Digital.</translation>
    </message>
    <message>
        <source>HD MKV 1080p (H.264)</source>
        <translation>HD MKV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD Matroska with H.264 video at 1920×1080 and six-channel Dolby Digital audio.</source>
        <translation>Matroska Full HD com vídeo H.264 em 1920×1080 e áudio Dolby Digital de seis canais.</translation>
    </message>
    <message>
        <source>HD MOV 720p (H.264)</source>
        <translation>HD MOV 720p (H.264)</translation>
    </message>
    <message>
        <source>High-definition QuickTime movie with H.264 video at 1280×720 and AAC audio.</source>
        <translation>Filme QuickTime de alta definição com vídeo H.264 em 1280×720 e áudio AAC.</translation>
    </message>
    <message>
        <source>HD MOV 1080p (H.264)</source>
        <translation>HD MOV 1080p (H.264)</translation>
    </message>
    <message>
        <source>Full HD QuickTime movie with H.264 video at 1920×1080 and AAC audio.</source>
        <translation>Filme QuickTime Full HD com vídeo H.264 em 1920×1080 e áudio AAC.</translation>
    </message>
    <message>
        <source>HD MPEG-2 720p</source>
        <translation>HD MPEG-2 720p</translation>
    </message>
    <message>
        <source>High-definition MPEG-2 program stream at 1280×720 with MPEG audio, for HD TV sets and editing.</source>
        <translation>Fluxo de programa MPEG-2 de alta definição em 1280×720 com áudio MPEG, para TVs HD e edição.</translation>
    </message>
    <message>
        <source>HD MPEG-2 1080p</source>
        <translation>HD MPEG-2 1080p</translation>
    </message>
    <message>
        <source>Full HD MPEG-2 program stream at 1920×1080 with MPEG audio.</source>
        <translation>Fluxo de programa MPEG-2 Full HD em 1920×1080 com áudio MPEG.</translation>
    </message>
    <message>
        <source>HD TS 720p (H.264)</source>
        <translation>HD TS 720p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1280×720, as used by HD broadcasts and media boxes.</source>
        <translation>Fluxo de transporte MPEG com vídeo H.264 em 1280×720, como em transmissões HD e media boxes.</translation>
    </message>
    <message>
        <source>HD TS 1080p (H.264)</source>
        <translation>HD TS 1080p (H.264)</translation>
    </message>
    <message>
        <source>MPEG transport stream with H.264 video at 1920×1080 for HD TV sets and media boxes.</source>
        <translation>Fluxo de transporte MPEG com vídeo H.264 em 1920×1080 para TVs HD e media boxes.</translation>
    </message>
    <message>
        <source>HD WMV 720p</source>
        <translation>HD WMV 720p</translation>
    </message>
    <message>
        <source>High-definition Windows Media Video at 1280×720 with Windows Media Audio.</source>
        <translation>Windows Media Video de alta definição em 1280×720 com Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD WMV 1080p</source>
        <translation>HD WMV 1080p</translation>
    </message>
    <message>
        <source>Full HD Windows Media Video at 1920×1080 with Windows Media Audio.</source>
        <translation>Windows Media Video Full HD em 1920×1080 com Windows Media Audio.</translation>
    </message>
    <message>
        <source>HD MP4 2160p (H.265)</source>
        <translation>HD MP4 2160p (H.265)</translation>
    </message>
    <message>
        <source>Ultra HD MPEG-4 with H.265/HEVC video at 3840×2160 and AAC audio, for 4K TV sets, phones and tablets.</source>
        <translation>MPEG-4 Ultra HD com vídeo H.265/HEVC em 3840×2160 e áudio AAC, para TVs 4K, celulares e tablets.</translation>
    </message>
    <message>
        <source>Smart TV 4K (H.265, 3840×2160)</source>
        <translation>Smart TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC audio for the USB and network players of today&apos;s 4K TV sets.</source>
        <translation>Vídeo H.265/HEVC Ultra HD com áudio AAC para os players USB e de rede das TVs 4K atuais.</translation>
    </message>
    <message>
        <source>Smart TV 1080p (H.264, 1920×1080)</source>
        <translation>Smart TV 1080p (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio, which every TV set with a USB or network player of the last ten years plays.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC, que toda TV com player USB ou de rede dos últimos dez anos reproduz.</translation>
    </message>
    <message>
        <source>DVD Video (PAL)</source>
        <translation>DVD-Vídeo (PAL)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×576 and 25 frames per second with Dolby Digital sound, ready for DVD authoring in Europe, Asia and Australia.</source>
        <translation>MPEG-2 em 720×576 a 25 quadros por segundo com som Dolby Digital, pronto para autoria de DVD na Europa, Ásia e Austrália.</translation>
    </message>
    <message>
        <source>DVD Video (NTSC)</source>
        <translation>DVD-Vídeo (NTSC)</translation>
    </message>
    <message>
        <source>MPEG-2 at 720×480 and 29.97 frames per second with Dolby Digital sound, ready for DVD authoring in North America and Japan.</source>
        <translation>MPEG-2 em 720×480 a 29,97 quadros por segundo com som Dolby Digital, pronto para autoria de DVD na América do Norte e no Japão.</translation>
    </message>
    <message>
        <source>DVD VOB (PAL)</source>
        <translation>DVD VOB (PAL)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 25 frames per second.</source>
        <translation>Arquivo de objeto de vídeo DVD com vídeo MPEG-2 e som Dolby Digital, 25 quadros por segundo.</translation>
    </message>
    <message>
        <source>DVD VOB (NTSC)</source>
        <translation>DVD VOB (NTSC)</translation>
    </message>
    <message>
        <source>DVD video object file with MPEG-2 video and Dolby Digital sound, 29.97 frames per second.</source>
        <translation>Arquivo de objeto de vídeo DVD com vídeo MPEG-2 e som Dolby Digital, 29,97 quadros por segundo.</translation>
    </message>
    <message>
        <source>VCD Video (PAL)</source>
        <translation>Vídeo VCD (PAL)</translation>
    </message>
    <message>
        <source>Video CD at 352×288 and 25 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Video CD em 352×288 a 25 quadros por segundo; cerca de 74 minutos cabem em um CD.</translation>
    </message>
    <message>
        <source>VCD Video (NTSC)</source>
        <translation>Vídeo VCD (NTSC)</translation>
    </message>
    <message>
        <source>Video CD at 352×240 and 29.97 frames per second; about 74 minutes fit on one CD.</source>
        <translation>Video CD em 352×240 a 29,97 quadros por segundo; cerca de 74 minutos cabem em um CD.</translation>
    </message>
    <message>
        <source>Super VCD (PAL)</source>
        <translation>Super VCD (PAL)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×576 and 25 frames per second, sharper than VCD.</source>
        <translation>Super Video CD com MPEG-2 em 480×576 a 25 quadros por segundo, mais nítido que o VCD.</translation>
    </message>
    <message>
        <source>Super VCD (NTSC)</source>
        <translation>Super VCD (NTSC)</translation>
    </message>
    <message>
        <source>Super Video CD with MPEG-2 at 480×480 and 29.97 frames per second, sharper than VCD.</source>
        <translation>Super Video CD com MPEG-2 em 480×480 a 29,97 quadros por segundo, mais nítido que o VCD.</translation>
    </message>
    <message>
        <source>YouTube Video (H.264)</source>
        <translation>Vídeo do YouTube (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, quick to upload to YouTube.</source>
        <translation>Vídeo H.264 em 640×360 com áudio AAC, rápido de enviar ao YouTube.</translation>
    </message>
    <message>
        <source>YouTube HD (H.264, 1280×720)</source>
        <translation>YouTube HD (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>High-definition H.264 video for YouTube&apos;s HD player.</source>
        <translation>Vídeo H.264 de alta definição para o player HD do YouTube.</translation>
    </message>
    <message>
        <source>WebM Video (VP8)</source>
        <translation>Vídeo WebM (VP8)</translation>
    </message>
    <message>
        <source>Open WebM video with VP8 video and Vorbis audio, played by HTML5 browsers without plug-ins.</source>
        <translation>Vídeo WebM aberto com vídeo VP8 e áudio Vorbis, tocado por navegadores HTML5 sem plug-ins.</translation>
    </message>
    <message>
        <source>Facebook Video (H.264)</source>
        <translation>Vídeo do Facebook (H.264)</translation>
    </message>
    <message>
        <source>H.264 video at 640×360 with AAC audio, sized for posting on Facebook.</source>
        <translation>Vídeo H.264 em 640×360 com áudio AAC, no tamanho para postar no Facebook.</translation>
    </message>
    <message>
        <source>MySpace Video (FLV)</source>
        <translation>Vídeo do MySpace (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 480×360 for MySpace pages.</source>
        <translation>Vídeo Flash em 480×360 para páginas do MySpace.</translation>
    </message>
    <message>
        <source>Yahoo! Video (FLV)</source>
        <translation>Yahoo! Video (FLV)</translation>
    </message>
    <message>
        <source>Flash video at 640×360 for Yahoo! Video uploads.</source>
        <translation>Vídeo Flash em 640×360 para enviar ao Yahoo! Video.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo G2)</source>
        <translation>Vídeo RealMedia (RealVideo G2)</translation>
    </message>
    <message>
        <source>RealVideo G2 with Dolby Digital audio, for RealPlayer and older streaming servers.</source>
        <translation>RealVideo G2 com áudio Dolby Digital, para RealPlayer e servidores de streaming antigos.</translation>
    </message>
    <message>
        <source>RealMedia Video (RealVideo 1.0)</source>
        <translation>Vídeo RealMedia (RealVideo 1.0)</translation>
    </message>
    <message>
        <source>RealVideo 1.0 with Dolby Digital audio, for the oldest RealPlayer versions.</source>
        <translation>RealVideo 1.0 com áudio Dolby Digital, para as versões mais antigas do RealPlayer.</translation>
    </message>
    <message>
        <source>YouTube Full HD (H.264, 1920×1080)</source>
        <translation>YouTube Full HD (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>H.264 video at 1920×1080 and 8 Mbps with 256 kbps AAC audio, as YouTube recommends for 1080p uploads.</source>
        <translation>Vídeo H.264 em 1920×1080 a 8 Mbps com áudio AAC de 256 kbps, como o YouTube recomenda para 1080p.</translation>
    </message>
    <message>
        <source>YouTube 4K (H.264, 3840×2160)</source>
        <translation>YouTube 4K (H.264, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.264 video at 3840×2160 and 40 Mbps with 256 kbps AAC audio, as YouTube recommends for 2160p uploads.</source>
        <translation>Vídeo H.264 Ultra HD em 3840×2160 a 40 Mbps com áudio AAC de 256 kbps, como o YouTube recomenda para 2160p.</translation>
    </message>
    <message>
        <source>Vertical Short Video (H.264, 1080×1920)</source>
        <translation>Vídeo curto vertical (H.264, 1080×1920)</translation>
    </message>
    <message>
        <source>Upright 9:16 H.264 video at 1080×1920 with AAC audio for YouTube Shorts, Instagram Reels, TikTok and other short-video services.</source>
        <translation>Vídeo H.264 vertical 9:16 em 1080×1920 com áudio AAC para YouTube Shorts, Instagram Reels, TikTok e outros serviços de vídeo curto.</translation>
    </message>
    <message>
        <source>Messaging Video (H.264, 854×480)</source>
        <translation>Vídeo para mensageiros (H.264, 854×480)</translation>
    </message>
    <message>
        <source>Small H.264 video with AAC audio, about 6.4 MB a minute: a clip of up to two minutes stays under the 16 MB that messengers send.</source>
        <translation>Vídeo H.264 pequeno com áudio AAC, cerca de 6,4 MB por minuto: um clipe de até dois minutos fica abaixo dos 16 MB que os mensageiros enviam.</translation>
    </message>
    <message>
        <source>Apple TV (H.264, 1280×720)</source>
        <translation>Apple TV (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the first Apple TV.</source>
        <translation>Vídeo H.264 em 1280×720 com áudio AAC para a primeira Apple TV.</translation>
    </message>
    <message>
        <source>Apple TV 2 (H.264, 1280×720)</source>
        <translation>Apple TV 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>H.264 video at 1280×720 with AAC audio for the second-generation Apple TV.</source>
        <translation>Vídeo H.264 em 1280×720 com áudio AAC para a Apple TV de segunda geração.</translation>
    </message>
    <message>
        <source>Apple TV 3 (H.264, 1920×1080)</source>
        <translation>Apple TV 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Apple TV with 1080p output.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para a Apple TV com saída 1080p.</translation>
    </message>
    <message>
        <source>iPad (H.264, 1024×576)</source>
        <translation>iPad (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the first iPad, filling the width of its 1024×768 screen.</source>
        <translation>Vídeo H.264 para o primeiro iPad, que preenche a largura da tela de 1024×768.</translation>
    </message>
    <message>
        <source>iPad 2 (H.264, 1280×720)</source>
        <translation>iPad 2 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad 2.</source>
        <translation>Vídeo H.264 720p para o iPad 2.</translation>
    </message>
    <message>
        <source>New iPad (H.264, 1920×1080)</source>
        <translation>New iPad (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the third-generation iPad and its Retina screen.</source>
        <translation>Vídeo H.264 Full HD para o iPad de terceira geração e sua tela Retina.</translation>
    </message>
    <message>
        <source>iPad 4 (H.264, 1920×1080)</source>
        <translation>iPad 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the fourth-generation iPad with Retina screen.</source>
        <translation>Vídeo H.264 Full HD para o iPad de quarta geração com tela Retina.</translation>
    </message>
    <message>
        <source>iPad mini (H.264, 1280×720)</source>
        <translation>iPad mini (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the iPad mini.</source>
        <translation>Vídeo H.264 720p para o iPad mini.</translation>
    </message>
    <message>
        <source>iPhone 3GS (H.264, 480×320)</source>
        <translation>iPhone 3GS (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video sized for the 480×320 screen of the iPhone 3G and 3GS.</source>
        <translation>Vídeo H.264 no tamanho da tela de 480×320 do iPhone 3G e 3GS.</translation>
    </message>
    <message>
        <source>iPhone 4 (H.264, 960×640)</source>
        <translation>iPhone 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4.</source>
        <translation>Vídeo H.264 para a tela Retina do iPhone 4.</translation>
    </message>
    <message>
        <source>iPhone 4S (H.264, 960×640)</source>
        <translation>iPhone 4S (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the iPhone 4S.</source>
        <translation>Vídeo H.264 para a tela Retina do iPhone 4S.</translation>
    </message>
    <message>
        <source>iPhone 5 (H.264, 1136×640)</source>
        <translation>iPhone 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video that fills the 4-inch screen of the iPhone 5.</source>
        <translation>Vídeo H.264 widescreen que preenche a tela de 4 polegadas do iPhone 5.</translation>
    </message>
    <message>
        <source>iPod classic (MPEG-4, 320×240)</source>
        <translation>iPod classic (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod classic and the iPod with video.</source>
        <translation>Vídeo MPEG-4 em 320×240 para o iPod classic e o iPod com vídeo.</translation>
    </message>
    <message>
        <source>iPod nano (MPEG-4, 320×240)</source>
        <translation>iPod nano (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 for the iPod nano with video playback.</source>
        <translation>Vídeo MPEG-4 em 320×240 para o iPod nano com reprodução de vídeo.</translation>
    </message>
    <message>
        <source>iPod touch 3 (H.264, 480×320)</source>
        <translation>iPod touch 3 (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the 480×320 screen of the third-generation iPod touch.</source>
        <translation>Vídeo H.264 para a tela de 480×320 do iPod touch de terceira geração.</translation>
    </message>
    <message>
        <source>iPod touch 4 (H.264, 960×640)</source>
        <translation>iPod touch 4 (H.264, 960×640)</translation>
    </message>
    <message>
        <source>H.264 video for the Retina screen of the fourth-generation iPod touch.</source>
        <translation>Vídeo H.264 para a tela Retina do iPod touch de quarta geração.</translation>
    </message>
    <message>
        <source>iPod touch 5 (H.264, 1136×640)</source>
        <translation>iPod touch 5 (H.264, 1136×640)</translation>
    </message>
    <message>
        <source>Widescreen H.264 video for the 4-inch screen of the fifth-generation iPod touch.</source>
        <translation>Vídeo H.264 widescreen para a tela de 4 polegadas do iPod touch de quinta geração.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.265, 1920×1080)</source>
        <translation>iPhone 15 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the iPhone 15 and the iPhones since the iPhone 8.</source>
        <translation>Vídeo H.265/HEVC Full HD marcado para players Apple, com áudio AAC, para o iPhone 15 e os iPhones desde o iPhone 8.</translation>
    </message>
    <message>
        <source>iPhone 15 (H.264, 1920×1080)</source>
        <translation>iPhone 15 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the iPhone 15, and for every app on it that plays H.264 only.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para o iPhone 15 e qualquer app nele que só reproduza H.264.</translation>
    </message>
    <message>
        <source>iPad 10 (H.265, 1920×1080)</source>
        <translation>iPad 10 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video tagged for Apple&apos;s players, with AAC audio, for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Vídeo H.265/HEVC Full HD marcado para players Apple, com áudio AAC, para o iPad de 10ª geração, o iPad Air e o iPad Pro.</translation>
    </message>
    <message>
        <source>iPad 10 (H.264, 1920×1080)</source>
        <translation>iPad 10 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the 10th-generation iPad, the iPad Air and the iPad Pro.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para o iPad de 10ª geração, o iPad Air e o iPad Pro.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.265, 3840×2160)</source>
        <translation>Apple TV 4K (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video tagged for Apple&apos;s players, with AAC or Dolby Digital audio, for the Apple TV 4K.</source>
        <translation>Vídeo H.265/HEVC Ultra HD marcado para players Apple, com áudio AAC ou Dolby Digital, para a Apple TV 4K.</translation>
    </message>
    <message>
        <source>Apple TV 4K (H.264, 1920×1080)</source>
        <translation>Apple TV 4K (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the Apple TV 4K and the Apple TV HD.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC ou Dolby Digital para a Apple TV 4K e a Apple TV HD.</translation>
    </message>
    <message>
        <source>Galaxy S (H.264, 800×480)</source>
        <translation>Galaxy S (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the 4-inch screen of the Samsung Galaxy S.</source>
        <translation>Vídeo H.264 para a tela de 4 polegadas do Samsung Galaxy S.</translation>
    </message>
    <message>
        <source>Galaxy S II (H.264, 800×480)</source>
        <translation>Galaxy S II (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Galaxy S II.</source>
        <translation>Vídeo H.264 para o Samsung Galaxy S II.</translation>
    </message>
    <message>
        <source>Galaxy S III (H.264, 1280×720)</source>
        <translation>Galaxy S III (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the HD screen of the Samsung Galaxy S III.</source>
        <translation>Vídeo H.264 720p para a tela HD do Samsung Galaxy S III.</translation>
    </message>
    <message>
        <source>Galaxy S4 (H.264, 1920×1080)</source>
        <translation>Galaxy S4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Samsung Galaxy S4.</source>
        <translation>Vídeo H.264 Full HD para o Samsung Galaxy S4.</translation>
    </message>
    <message>
        <source>Galaxy Note (H.264, 1280×720)</source>
        <translation>Galaxy Note (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the large screen of the Samsung Galaxy Note.</source>
        <translation>Vídeo H.264 720p para a tela grande do Samsung Galaxy Note.</translation>
    </message>
    <message>
        <source>Galaxy Tab (H.264, 1024×576)</source>
        <translation>Galaxy Tab (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 1024×600 screen of the Samsung Galaxy Tab.</source>
        <translation>Vídeo H.264 para a tela de 1024×600 do Samsung Galaxy Tab.</translation>
    </message>
    <message>
        <source>Captivate (H.264, 800×480)</source>
        <translation>Captivate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Captivate.</source>
        <translation>Vídeo H.264 para o Samsung Captivate.</translation>
    </message>
    <message>
        <source>Epic 4G (H.264, 800×480)</source>
        <translation>Epic 4G (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Epic 4G.</source>
        <translation>Vídeo H.264 para o Samsung Epic 4G.</translation>
    </message>
    <message>
        <source>Fascinate (H.264, 800×480)</source>
        <translation>Fascinate (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Fascinate.</source>
        <translation>Vídeo H.264 para o Samsung Fascinate.</translation>
    </message>
    <message>
        <source>Mesmerize (H.264, 800×480)</source>
        <translation>Mesmerize (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Samsung Mesmerize.</source>
        <translation>Vídeo H.264 para o Samsung Mesmerize.</translation>
    </message>
    <message>
        <source>Moment (MPEG-4, 480×320)</source>
        <translation>Moment (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 3.2-inch screen of the Samsung Moment.</source>
        <translation>Vídeo MPEG-4 para a tela de 3,2 polegadas do Samsung Moment.</translation>
    </message>
    <message>
        <source>Intercept (MPEG-4, 400×240)</source>
        <translation>Intercept (MPEG-4, 400×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the 400×240 screen of the Samsung Intercept.</source>
        <translation>Vídeo MPEG-4 para a tela de 400×240 do Samsung Intercept.</translation>
    </message>
    <message>
        <source>Galaxy i7500 (MPEG-4, 480×320)</source>
        <translation>Galaxy i7500 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the first Samsung Galaxy, the i7500.</source>
        <translation>Vídeo MPEG-4 para o primeiro Samsung Galaxy, o i7500.</translation>
    </message>
    <message>
        <source>Galaxy Spica (MPEG-4, 480×320)</source>
        <translation>Galaxy Spica (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Samsung Galaxy Spica i5700.</source>
        <translation>Vídeo MPEG-4 para o Samsung Galaxy Spica i5700.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.265, 1920×1080)</source>
        <translation>Galaxy S24 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Vídeo H.265/HEVC Full HD com áudio AAC para o Samsung Galaxy S24 e os Galaxy S20 a S23.</translation>
    </message>
    <message>
        <source>Galaxy S24 (H.264, 1920×1080)</source>
        <translation>Galaxy S24 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy S24 and the Galaxy S20 to S23.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para o Samsung Galaxy S24 e os Galaxy S20 a S23.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.265, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Vídeo H.265/HEVC Full HD com áudio AAC para o Samsung Galaxy Tab S9 e os tablets das linhas Tab S e Tab A.</translation>
    </message>
    <message>
        <source>Galaxy Tab S9 (H.264, 1920×1080)</source>
        <translation>Galaxy Tab S9 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Samsung Galaxy Tab S9 and the tablets of the Tab S and Tab A lines.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para o Samsung Galaxy Tab S9 e os tablets das linhas Tab S e Tab A.</translation>
    </message>
    <message>
        <source>HTC Desire (H.264, 800×480)</source>
        <translation>HTC Desire (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Desire.</source>
        <translation>Vídeo H.264 para o HTC Desire.</translation>
    </message>
    <message>
        <source>HTC Droid Incredible (H.264, 800×480)</source>
        <translation>HTC Droid Incredible (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the HTC Droid Incredible.</source>
        <translation>Vídeo H.264 para o HTC Droid Incredible.</translation>
    </message>
    <message>
        <source>HTC EVO 4G (H.264, 1280×720)</source>
        <translation>HTC EVO 4G (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the 4.3-inch screen of the HTC EVO 4G.</source>
        <translation>Vídeo H.264 720p para a tela de 4,3 polegadas do HTC EVO 4G.</translation>
    </message>
    <message>
        <source>HTC Flyer (H.264, 1024×576)</source>
        <translation>HTC Flyer (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the HTC Flyer tablet.</source>
        <translation>Vídeo H.264 para a tela de 7 polegadas do tablet HTC Flyer.</translation>
    </message>
    <message>
        <source>HTC Aria (MPEG-4, 480×320)</source>
        <translation>HTC Aria (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the compact screen of the HTC Aria.</source>
        <translation>Vídeo MPEG-4 para a tela compacta do HTC Aria.</translation>
    </message>
    <message>
        <source>HTC One (H.264, 1920×1080)</source>
        <translation>HTC One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the HTC One.</source>
        <translation>Vídeo H.264 Full HD para o HTC One.</translation>
    </message>
    <message>
        <source>Nexus One (H.264, 800×480)</source>
        <translation>Nexus One (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nexus One.</source>
        <translation>Vídeo H.264 para o Nexus One.</translation>
    </message>
    <message>
        <source>HTC Sensation (H.264, 960×540)</source>
        <translation>HTC Sensation (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Sensation.</source>
        <translation>Vídeo H.264 para a tela qHD do HTC Sensation.</translation>
    </message>
    <message>
        <source>HTC Vivid (H.264, 960×540)</source>
        <translation>HTC Vivid (H.264, 960×540)</translation>
    </message>
    <message>
        <source>H.264 video for the qHD screen of the HTC Vivid.</source>
        <translation>Vídeo H.264 para a tela qHD do HTC Vivid.</translation>
    </message>
    <message>
        <source>HTC Wildfire (MPEG-4, 320×240)</source>
        <translation>HTC Wildfire (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the small screen of the HTC Wildfire.</source>
        <translation>Vídeo MPEG-4 para a tela pequena do HTC Wildfire.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.265, 1920×1080)</source>
        <translation>Pixel 8 (H.265, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.265/HEVC video with AAC audio for the Google Pixel 8 and the Android phones of today.</source>
        <translation>Vídeo H.265/HEVC Full HD com áudio AAC para o Google Pixel 8 e os celulares Android atuais.</translation>
    </message>
    <message>
        <source>Pixel 8 (H.264, 1920×1080)</source>
        <translation>Pixel 8 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the Google Pixel 8 and every Android phone and tablet.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para o Google Pixel 8 e qualquer celular ou tablet Android.</translation>
    </message>
    <message>
        <source>BlackBerry Bold (H.264, 480×320)</source>
        <translation>BlackBerry Bold (H.264, 480×320)</translation>
    </message>
    <message>
        <source>H.264 video for the screen of the BlackBerry Bold.</source>
        <translation>Vídeo H.264 para a tela do BlackBerry Bold.</translation>
    </message>
    <message>
        <source>BlackBerry Curve (MPEG-4, 320×240)</source>
        <translation>BlackBerry Curve (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Curve.</source>
        <translation>Vídeo MPEG-4 para o BlackBerry Curve.</translation>
    </message>
    <message>
        <source>BlackBerry PlayBook (H.264, 1024×576)</source>
        <translation>BlackBerry PlayBook (H.264, 1024×576)</translation>
    </message>
    <message>
        <source>H.264 video for the 7-inch screen of the BlackBerry PlayBook.</source>
        <translation>Vídeo H.264 para a tela de 7 polegadas do BlackBerry PlayBook.</translation>
    </message>
    <message>
        <source>BlackBerry Storm (H.264, 480×360)</source>
        <translation>BlackBerry Storm (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the touch screen of the BlackBerry Storm.</source>
        <translation>Vídeo H.264 para a tela sensível ao toque do BlackBerry Storm.</translation>
    </message>
    <message>
        <source>BlackBerry Torch (H.264, 480×360)</source>
        <translation>BlackBerry Torch (H.264, 480×360)</translation>
    </message>
    <message>
        <source>H.264 video for the slider screen of the BlackBerry Torch.</source>
        <translation>Vídeo H.264 para a tela deslizante do BlackBerry Torch.</translation>
    </message>
    <message>
        <source>BlackBerry Tour (MPEG-4, 480×320)</source>
        <translation>BlackBerry Tour (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the BlackBerry Tour.</source>
        <translation>Vídeo MPEG-4 para o BlackBerry Tour.</translation>
    </message>
    <message>
        <source>Nokia N8 (H.264, 640×360)</source>
        <translation>Nokia N8 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N8.</source>
        <translation>Vídeo H.264 para o Nokia N8.</translation>
    </message>
    <message>
        <source>Nokia N9 (H.264, 854×480)</source>
        <translation>Nokia N9 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia N9.</source>
        <translation>Vídeo H.264 para o Nokia N9.</translation>
    </message>
    <message>
        <source>Nokia N900 (MPEG-4, 800×480)</source>
        <translation>Nokia N900 (MPEG-4, 800×480)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N900.</source>
        <translation>Vídeo MPEG-4 para o Nokia N900.</translation>
    </message>
    <message>
        <source>Nokia N97 (MPEG-4, 640×360)</source>
        <translation>Nokia N97 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N97.</source>
        <translation>Vídeo MPEG-4 para o Nokia N97.</translation>
    </message>
    <message>
        <source>Nokia N98 (MPEG-4, 640×360)</source>
        <translation>Nokia N98 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia N98.</source>
        <translation>Vídeo MPEG-4 para o Nokia N98.</translation>
    </message>
    <message>
        <source>Nokia E7 (H.264, 640×360)</source>
        <translation>Nokia E7 (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Nokia E7.</source>
        <translation>Vídeo H.264 para o Nokia E7.</translation>
    </message>
    <message>
        <source>Nokia E63 (3GP, 320×240)</source>
        <translation>Nokia E63 (3GP, 320×240)</translation>
    </message>
    <message>
        <source>3GP video with MPEG-4 and narrow-band audio for the Nokia E63.</source>
        <translation>Vídeo 3GP com MPEG-4 e áudio de banda estreita para o Nokia E63.</translation>
    </message>
    <message>
        <source>Nokia E72 (MPEG-4, 320×240)</source>
        <translation>Nokia E72 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia E72.</source>
        <translation>Vídeo MPEG-4 para o Nokia E72.</translation>
    </message>
    <message>
        <source>Nokia X3 (MPEG-4, 320×240)</source>
        <translation>Nokia X3 (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X3.</source>
        <translation>Vídeo MPEG-4 para o Nokia X3.</translation>
    </message>
    <message>
        <source>Nokia X6 (MPEG-4, 640×360)</source>
        <translation>Nokia X6 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia X6.</source>
        <translation>Vídeo MPEG-4 para o Nokia X6.</translation>
    </message>
    <message>
        <source>Nokia 5530 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5530 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5530 XpressMusic.</source>
        <translation>Vídeo MPEG-4 para o Nokia 5530 XpressMusic.</translation>
    </message>
    <message>
        <source>Nokia 5230 (MPEG-4, 640×360)</source>
        <translation>Nokia 5230 (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5230.</source>
        <translation>Vídeo MPEG-4 para o Nokia 5230.</translation>
    </message>
    <message>
        <source>Nokia 5800 XpressMusic (MPEG-4, 640×360)</source>
        <translation>Nokia 5800 XpressMusic (MPEG-4, 640×360)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Nokia 5800 XpressMusic.</source>
        <translation>Vídeo MPEG-4 para o Nokia 5800 XpressMusic.</translation>
    </message>
    <message>
        <source>PSP (MPEG-4, 320×240)</source>
        <translation>PSP (MPEG-4, 320×240)</translation>
    </message>
    <message>
        <source>MPEG-4 video at 320×240 in the PSP&apos;s own MP4 layout; plays on every PSP firmware.</source>
        <translation>Vídeo MPEG-4 em 320×240 na estrutura MP4 própria do PSP; roda em qualquer firmware do PSP.</translation>
    </message>
    <message>
        <source>PSP (H.264, 480×272)</source>
        <translation>PSP (H.264, 480×272)</translation>
    </message>
    <message>
        <source>H.264 video that fills the widescreen PSP display; needs firmware 3.30 or later.</source>
        <translation>Vídeo H.264 que preenche a tela widescreen do PSP; requer firmware 3.30 ou posterior.</translation>
    </message>
    <message>
        <source>PlayStation 3 (H.264, 1920×1080)</source>
        <translation>PlayStation 3 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC audio for the PlayStation 3.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC para o PlayStation 3.</translation>
    </message>
    <message>
        <source>PS Vita (H.264, 960×544)</source>
        <translation>PS Vita (H.264, 960×544)</translation>
    </message>
    <message>
        <source>H.264 video for the 5-inch screen of the PlayStation Vita.</source>
        <translation>Vídeo H.264 para a tela de 5 polegadas do PlayStation Vita.</translation>
    </message>
    <message>
        <source>Walkman (H.264, 320×240)</source>
        <translation>Walkman (H.264, 320×240)</translation>
    </message>
    <message>
        <source>H.264 video for Sony Walkman video players.</source>
        <translation>Vídeo H.264 para players de vídeo Sony Walkman.</translation>
    </message>
    <message>
        <source>Sony Ericsson Vivaz (H.264, 640×360)</source>
        <translation>Sony Ericsson Vivaz (H.264, 640×360)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Vivaz.</source>
        <translation>Vídeo H.264 para o Sony Ericsson Vivaz.</translation>
    </message>
    <message>
        <source>Xperia X10 (H.264, 854×480)</source>
        <translation>Xperia X10 (H.264, 854×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Sony Ericsson Xperia X10.</source>
        <translation>Vídeo H.264 para o Sony Ericsson Xperia X10.</translation>
    </message>
    <message>
        <source>Xperia X8 (MPEG-4, 480×320)</source>
        <translation>Xperia X8 (MPEG-4, 480×320)</translation>
    </message>
    <message>
        <source>MPEG-4 video for the Sony Ericsson Xperia X8.</source>
        <translation>Vídeo MPEG-4 para o Sony Ericsson Xperia X8.</translation>
    </message>
    <message>
        <source>PlayStation 5 (H.265, 3840×2160)</source>
        <translation>PlayStation 5 (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the PlayStation 5.</source>
        <translation>Vídeo H.265/HEVC Ultra HD com áudio AAC ou Dolby Digital para o player de mídia do PlayStation 5.</translation>
    </message>
    <message>
        <source>PlayStation 4 (H.264, 1920×1080)</source>
        <translation>PlayStation 4 (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the PlayStation 4.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC ou Dolby Digital para o player de mídia do PlayStation 4.</translation>
    </message>
    <message>
        <source>Xbox 360 (WMV, 1280×720)</source>
        <translation>Xbox 360 (WMV, 1280×720)</translation>
    </message>
    <message>
        <source>Windows Media Video at 1280×720 for the Xbox 360 and Windows Media Center.</source>
        <translation>Windows Media Video em 1280×720 para o Xbox 360 e o Windows Media Center.</translation>
    </message>
    <message>
        <source>Zune (WMV, 320×240)</source>
        <translation>Zune (WMV, 320×240)</translation>
    </message>
    <message>
        <source>Windows Media Video for the Zune player.</source>
        <translation>Windows Media Video para o player Zune.</translation>
    </message>
    <message>
        <source>Lumia 900 (H.264, 800×480)</source>
        <translation>Lumia 900 (H.264, 800×480)</translation>
    </message>
    <message>
        <source>H.264 video for the Windows Phone Nokia Lumia 900.</source>
        <translation>Vídeo H.264 para o Windows Phone Nokia Lumia 900.</translation>
    </message>
    <message>
        <source>Lumia 920 (H.264, 1280×720)</source>
        <translation>Lumia 920 (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the Windows Phone Nokia Lumia 920.</source>
        <translation>Vídeo H.264 720p para o Windows Phone Nokia Lumia 920.</translation>
    </message>
    <message>
        <source>Surface RT (H.264, 1280×720)</source>
        <translation>Surface RT (H.264, 1280×720)</translation>
    </message>
    <message>
        <source>720p H.264 video for the widescreen of the Surface with Windows RT.</source>
        <translation>Vídeo H.264 720p para a tela widescreen do Surface com Windows RT.</translation>
    </message>
    <message>
        <source>Surface Pro (H.264, 1920×1080)</source>
        <translation>Surface Pro (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video for the Surface Pro.</source>
        <translation>Vídeo H.264 Full HD para o Surface Pro.</translation>
    </message>
    <message>
        <source>Xbox Series X and S (H.265, 3840×2160)</source>
        <translation>Xbox Series X e S (H.265, 3840×2160)</translation>
    </message>
    <message>
        <source>Ultra HD H.265/HEVC video with AAC or Dolby Digital audio for the media player of the Xbox Series X and Series S.</source>
        <translation>Vídeo H.265/HEVC Ultra HD com áudio AAC ou Dolby Digital para o player de mídia do Xbox Series X e Series S.</translation>
    </message>
    <message>
        <source>Xbox One (H.264, 1920×1080)</source>
        <translation>Xbox One (H.264, 1920×1080)</translation>
    </message>
    <message>
        <source>Full HD H.264 video with AAC or Dolby Digital audio for the media player of the Xbox One.</source>
        <translation>Vídeo H.264 Full HD com áudio AAC ou Dolby Digital para o player de mídia do Xbox One.</translation>
    </message>
</context>
<context>
    <name>ChooserPages</name>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Perfis próprios</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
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
        <translation>%1 de %2 tarefa concluída, %3 com falha.<byte value="xd"/>Deseja abrir a pasta de saída?</translation>
    </message>
    <message>
        <source>%1 of %2 tasks finished, %3 failed.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>%1 de %2 tarefas concluídas, %3 com falha.<byte value="xd"/>Deseja abrir a pasta de saída?</translation>
    </message>
    <message>
        <source>Task has been finished.<byte value="xd"/>Do you want to open output folder?</source>
        <translation>A tarefa foi concluída.<byte value="xd"/>Deseja abrir a pasta de saída?</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Profile &amp;Settings</source>
        <translation>&amp;Configurações do perfil</translation>
    </message>
    <message>
        <source>C&amp;heck All</source>
        <translation>&amp;Marcar tudo</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>&amp;Desmarcar tudo</translation>
    </message>
</context>
<context>
    <name>EffectTabs</name>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Emboss</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Ruído</translation>
    </message>
    <message>
        <source>Old Film</source>
        <translation>Filme antigo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Arquivos necessários não encontrados. Reinstale o programa!</translation>
    </message>
</context>
<context>
    <name>EncoderRefusal</name>
    <message>
        <source>The video encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>O codificador de vídeo &quot;%1&quot; não existe neste conversor, então nenhum arquivo %2 pode ser gravado com ele.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; is not an encoder this converter has, so no %2 file can be written with it.</source>
        <translation>O codificador de áudio &quot;%1&quot; não existe neste conversor, então nenhum arquivo %2 pode ser gravado com ele.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; does not encode video, so no %2 file can be written with it.</source>
        <translation>O codificador de vídeo &quot;%1&quot; não codifica vídeo, então nenhum arquivo %2 pode ser gravado com ele.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; does not encode audio, so no %2 file can be written with it.</source>
        <translation>O codificador de áudio &quot;%1&quot; não codifica áudio, então nenhum arquivo %2 pode ser gravado com ele.</translation>
    </message>
    <message>
        <source>The video encoder &quot;%1&quot; writes video that %2 files cannot hold.</source>
        <translation>O codificador de vídeo &quot;%1&quot; grava vídeo que arquivos %2 não podem conter.</translation>
    </message>
    <message>
        <source>The audio encoder &quot;%1&quot; writes audio that %2 files cannot hold.</source>
        <translation>O codificador de áudio &quot;%1&quot; grava áudio que arquivos %2 não podem conter.</translation>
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
        <translation>%1: é uma pasta, não um arquivo de mídia</translation>
    </message>
    <message>
        <source>%1: is not a regular file</source>
        <translation>%1: não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1: is a list of other inputs (%3), which is not opened</source>
        <translation>%1: é uma lista de outras fontes (%3), que não é aberta</translation>
    </message>
    <message>
        <source>%1: is a symbolic link that leads round in a loop</source>
        <translation>%1: é um link simbólico que leva a um ciclo</translation>
    </message>
    <message>
        <source>%1: cannot be reached: permission denied on a folder of its path</source>
        <translation>%1: inacessível: permissão negada em uma pasta do caminho</translation>
    </message>
    <message>
        <source>%1: opening took too long</source>
        <translation>%1: a abertura demorou demais</translation>
    </message>
    <message>
        <source>%1: refers to another input (%3), which is not opened</source>
        <translation>%1: aponta para outra fonte (%3), que não é aberta</translation>
    </message>
    <message>
        <source>%1: could not find codec parameters</source>
        <translation>%1: os parâmetros do codec não foram encontrados</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erro ao ler %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: the source stopped yielding data</source>
        <translation>Erro ao ler %1: a fonte parou de fornecer dados</translation>
    </message>
    <message>
        <source>Cannot seek in %1: %2</source>
        <translation>Não é possível saltar em %1: %2</translation>
    </message>
    <message>
        <source>The input %1 is damaged: %4 packet(s) could not be decoded</source>
        <translation>A fonte %1 está danificada: %4 pacote(s) não puderam ser decodificados</translation>
    </message>
    <message>
        <source>No audio or video was written to %1</source>
        <translation>Nenhum áudio ou vídeo foi gravado em %1</translation>
    </message>
    <message>
        <source>No video was written to %1</source>
        <translation>Nenhum vídeo foi gravado em %1</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: every numbered name of it is taken</source>
        <translation>Não é possível criar %1: todos os nomes numerados dele estão em uso</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Erro ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the header of %1: %2</source>
        <translation>Não é possível gravar o cabeçalho de %1: %2</translation>
    </message>
    <message>
        <source>Error finishing %1: %2</source>
        <translation>Erro ao finalizar %1: %2</translation>
    </message>
    <message>
        <source>Cannot rename %1 to %3: %2</source>
        <translation>Não é possível renomear %1 para %3: %2</translation>
    </message>
    <message>
        <source>%1: no audio or video stream found</source>
        <translation>%1: nenhuma faixa de áudio ou vídeo encontrada</translation>
    </message>
    <message>
        <source>Cannot open the encoder %3: %2</source>
        <translation>Não é possível abrir o codificador %3: %2</translation>
    </message>
    <message>
        <source>Error encoding with %3: %2</source>
        <translation>Erro ao codificar com %3: %2</translation>
    </message>
</context>
<context>
    <name>EngineStartup</name>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Arquivos necessários não encontrados. Reinstale o programa!</translation>
    </message>
    <message>
        <source>Initialization failed, please reinstall! Code=002-1</source>
        <translation>Falha na inicialização. Reinstale o programa! Código=002-1</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Add Files</source>
        <translation>&amp;Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add F&amp;older</source>
        <translation>Adicionar &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>In&amp;formações</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>P&amp;referências</translation>
    </message>
    <message>
        <source>&amp;Save profile as...</source>
        <translation>&amp;Salvar perfil como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
</context>
<context>
    <name>FitSizeDialog</name>
    <message>
        <source>Fit to size</source>
        <translation>Ajustar ao tamanho</translation>
    </message>
    <message>
        <source>For example 700, 25.5 or 1.5 GB.</source>
        <translation>Por exemplo 700, 25.5 ou 1.5 GB.</translation>
    </message>
    <message>
        <source>Size of the output file, in MB:</source>
        <translation>Tamanho do arquivo de saída, em MB:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>O tamanho %1 só pode ser ajustado com uma saída de vídeo; esta tarefa não grava vídeo.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted for a merge group, whose parts are converted one by one: choose a bit rate.</source>
        <translation>O tamanho %1 não pode ser ajustado para um grupo de junção, cujas partes são convertidas uma a uma: escolha uma taxa de bits.</translation>
    </message>
    <message>
        <source>The size %1 cannot be fitted: the length of the source is not known.</source>
        <translation>O tamanho %1 não pode ser ajustado: a duração da fonte é desconhecida.</translation>
    </message>
    <message>
        <source>The size %1 is too small for %2 of video: the smallest sensible size is %3 (%4 kbit/s of video with the audio).</source>
        <translation>O tamanho %1 é pequeno demais para %2 de vídeo: o menor tamanho razoável é %3 (%4 kbit/s de vídeo com o áudio).</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>H&amp;ome Page</source>
        <translation>Página &amp;inicial</translation>
    </message>
    <message>
        <source>&amp;Product Page</source>
        <translation>Página do &amp;produto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Email</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
</context>
<context>
    <name>MainWindowDesign</name>
    <message>
        <source>Add your video and audio files</source>
        <translation>Adicione seus arquivos de vídeo e áudio</translation>
    </message>
    <message>
        <source>Click the button below, or use File &gt; Add Files / Add Folder.</source>
        <translation>Clique no botão abaixo ou use Arquivo &gt; Adicionar arquivos / Adicionar pasta.</translation>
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
        <translation>Juntar</translation>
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
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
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
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Open snapshot folder</source>
        <translation>Abrir pasta de capturas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Escolher pasta de saída</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Task list</source>
        <translation>Lista de tarefas</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>Açõe&amp;s</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>MergeTool</name>
    <message>
        <source>Merging failed!<byte value="xd"/>If you have open the temp videos in &quot;Merge&quot; folder by other programs, please close it and try again.</source>
        <translation>Falha ao juntar!<byte value="xd"/>Se os vídeos temporários da pasta &quot;Merge&quot; estiverem abertos em outros programas, feche-os e tente novamente.</translation>
    </message>
</context>
<context>
    <name>OutputSettingsPanel</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Quadros/s:</translation>
    </message>
    <message>
        <source>Video Bit Rate:</source>
        <translation>Bits do vídeo:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Codificador:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Amostragem:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>What is VBR:</source>
        <translation>O que é VBR:</translation>
    </message>
    <message>
        <source>Variable bitrate (VBR) is a dynamic bitrate that used in video encoding. As opposed to</source>
        <translation>A taxa de bits variável (VBR) é uma taxa dinâmica usada na codificação de vídeo. Ao contrário</translation>
    </message>
    <message>
        <source>constant bitrate (CBR), VBR files vary the amount of output data per time segment. VBR</source>
        <translation>da taxa constante (CBR), os arquivos VBR variam a quantidade de dados por trecho de tempo. O VBR</translation>
    </message>
    <message>
        <source>allows a higher bitrate (and therefore more storage space) to be allocated to the more</source>
        <translation>permite atribuir uma taxa maior (e, portanto, mais espaço) aos trechos mais</translation>
    </message>
    <message>
        <source>complex segments of media files while less space is allocated to less complex segments.</source>
        <translation>complexos do arquivo e menos espaço aos trechos mais simples.</translation>
    </message>
    <message>
        <source>The average of these rates can be calculated to produce an average bitrate for the file.</source>
        <translation>A média dessas taxas dá a taxa de bits média do arquivo.</translation>
    </message>
    <message>
        <source>Advantages and disadvantages of VBR:</source>
        <translation>Vantagens e desvantagens do VBR:</translation>
    </message>
    <message>
        <source>The advantages of VBR are that it produces a better quality-to-space ratio compared to a</source>
        <translation>A vantagem do VBR é uma relação melhor entre qualidade e tamanho em comparação a</translation>
    </message>
    <message>
        <source>CBR file of the same data.</source>
        <translation>um arquivo CBR com os mesmos dados.</translation>
    </message>
    <message>
        <source>The disadvantages are that it may take more time to encode,as the process is more complex,</source>
        <translation>As desvantagens: a codificação pode levar mais tempo, pois o processo é mais complexo,</translation>
    </message>
    <message>
        <source>and that some older hardware might not be compatible with VBR files.</source>
        <translation>e alguns aparelhos antigos podem não ser compatíveis com arquivos VBR.</translation>
    </message>
    <message>
        <source>Help Me Choose:</source>
        <translation>Ajude-me a escolher:</translation>
    </message>
    <message>
        <source>Video with longer film, complex scene or high-resolution please choose VBR.</source>
        <translation>Para filmes longos, cenas complexas ou alta resolução, escolha VBR.</translation>
    </message>
    <message>
        <source>Short video or low-resolution video clip please do not choose VBR.</source>
        <translation>Para vídeos curtos ou clipes de baixa resolução, não escolha VBR.</translation>
    </message>
</context>
<context>
    <name>PowerCountdown</name>
    <message>
        <source>The computer will restart in %1 s.</source>
        <translation>O computador será reiniciado em %1 s.</translation>
    </message>
    <message>
        <source>The computer will shut down in %1 s.</source>
        <translation>O computador será desligado em %1 s.</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>Can not found specified folder, picture has not been saved.</source>
        <translation>A pasta indicada não foi encontrada; a imagem não foi salva.</translation>
    </message>
</context>
<context>
    <name>ProfileChooser</name>
    <message>
        <source>Profile chooser</source>
        <translation>Seletor de perfis</translation>
    </message>
    <message>
        <source>Please add video first (Click the “Add” button).</source>
        <translation>Adicione primeiro um vídeo (botão &quot;Adicionar&quot;).</translation>
    </message>
    <message>
        <source>For change output format, please select one or more video files in the list box.</source>
        <translation>Para alterar o formato de saída, selecione um ou mais arquivos de vídeo na lista.</translation>
    </message>
    <message>
        <source>Output profile: </source>
        <translation>Perfil de saída: </translation>
    </message>
</context>
<context>
    <name>ProgressList</name>
    <message>
        <source>stopped: kept %1 s of %2 s</source>
        <translation>interrompido: mantidos %1 s de %2 s</translation>
    </message>
    <message>
        <source>stopped: kept %1 s</source>
        <translation>interrompido: mantidos %1 s</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Overall %1 %</source>
        <translation>Total %1 %</translation>
    </message>
    <message>
        <source>, time left </source>
        <translation>, tempo restante </translation>
    </message>
    <message>
        <source>   Output Folder: </source>
        <translation>   Pasta de saída: </translation>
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
        <translation>Restaurar a %1 tarefa do lote interrompido?</translation>
    </message>
    <message>
        <source>Restore the %1 tasks of the interrupted batch?</source>
        <translation>Restaurar as %1 tarefas do lote interrompido?</translation>
    </message>
</context>
<context>
    <name>SkinMessage</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>SkippedTasks</name>
    <message>
        <source>Nothing to convert: check the tasks to convert in the task list.</source>
        <translation>Nada para converter: marque na lista de tarefas as tarefas a converter.</translation>
    </message>
    <message>
        <source>Not converted: no output profile fits the source of these tasks (profile &quot;---&quot;). Choose another profile for them:</source>
        <translation>Não convertidas: nenhum perfil de saída combina com a origem destas tarefas (perfil &quot;---&quot;). Escolha outro perfil para elas:</translation>
    </message>
    <message>
        <source>Not converted again: these tasks are done already. Change a setting of a task to convert it again:</source>
        <translation>Não convertidas novamente: estas tarefas já foram concluídas. Altere uma configuração de uma tarefa para convertê-la de novo:</translation>
    </message>
    <message>
        <source>Converted without some of what the sources hold:</source>
        <translation>Convertidas sem parte do conteúdo das origens:</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>%1 X %2 pixels (turned %3 degrees)</source>
        <translation>%1 × %2 pixels (girado %3 graus)</translation>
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
        <translation>Arquivos de vídeo e áudio (%1 %2)</translation>
    </message>
    <message>
        <source>Please Select Folder...</source>
        <translation>Selecione uma pasta...</translation>
    </message>
    <message>
        <source>Include subfolders</source>
        <translation>Incluir subpastas</translation>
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
        <translation>Áudio %1: %2</translation>
    </message>
    <message>
        <source>Subtitle %1: %2</source>
        <translation>Legenda %1: %2</translation>
    </message>
    <message>
        <source>Attachment %1: %2</source>
        <translation>Anexo %1: %2</translation>
    </message>
    <message>
        <source>Data %1: %2</source>
        <translation>Dados %1: %2</translation>
    </message>
    <message>
        <source>%1 channel</source>
        <translation>%1 canal</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canais</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>forced</source>
        <translation>forçada</translation>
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
        <translation>Legendas de %1 não embutidas em %2: o nome do arquivo contém caracteres que um filtro não aceita (, ; : = [ ] &apos; \ &quot;)</translation>
    </message>
    <message>
        <source>No text subtitles to burn into %1</source>
        <translation>Nenhuma legenda de texto para embutir em %1</translation>
    </message>
    <message>
        <source>Subtitle file %1 left out of %2: %3</source>
        <translation>Arquivo de legenda %1 deixado de fora de %2: %3</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (the container holds no subtitles)</source>
        <translation>Legendas deixadas de fora de %1: %2 (o contêiner não comporta legendas)</translation>
    </message>
    <message>
        <source>Subtitles left out of %1: %2 (picture subtitles cannot become text)</source>
        <translation>Legendas deixadas de fora de %1: %2 (legendas de imagem não podem virar texto)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source> Snapshot saved: </source>
        <translation> Captura salva: </translation>
    </message>
    <message>
        <source>These files could not be read and were not added:</source>
        <translation>Estes arquivos não puderam ser lidos e não foram adicionados:</translation>
    </message>
    <message>
        <source>No video or audio files were found in %1.</source>
        <translation>Nenhum arquivo de vídeo ou áudio foi encontrado em %1.</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>Deseja mesmo parar a conversão?
Em alguns formatos, um arquivo não concluído não é reproduzido corretamente.</translation>
    </message>
</context>
<context>
    <name>TForm_About</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video and audio converter</source>
        <translation>Conversor de vídeo e áudio</translation>
    </message>
</context>
<context>
    <name>TForm_Convert</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to stop converting?
Unfinished-conversion file in some formats cannot be played properly.</source>
        <translation>Deseja mesmo parar a conversão?
Em alguns formatos, um arquivo não concluído não é reproduzido corretamente.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Conversion progress</source>
        <translation>Progresso da conversão</translation>
    </message>
    <message>
        <source>Overall progress</source>
        <translation>Progresso total</translation>
    </message>
    <message>
        <source>After the conversion is complete, shutdown.</source>
        <translation>Desligar ao concluir a conversão.</translation>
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
        <translation>Juntar</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Merge groups</source>
        <translation>Grupos de junção</translation>
    </message>
    <message>
        <source>Sources of the group</source>
        <translation>Fontes do grupo</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Move into the group</source>
        <translation>Mover para o grupo</translation>
    </message>
    <message>
        <source>Move out of the group</source>
        <translation>Retirar do grupo</translation>
    </message>
    <message>
        <source>Files in the task list:</source>
        <translation>Arquivos da lista de tarefas:</translation>
    </message>
    <message>
        <source>Merged files (each becomes one output):</source>
        <translation>Arquivos unidos (cada um gera uma saída):</translation>
    </message>
    <message>
        <source>Files of the selected merged file, in order:</source>
        <translation>Arquivos do arquivo unido escolhido, em ordem:</translation>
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
        <translation>Descer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Nenhuma ação</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open Destination Folder</source>
        <translation>Abrir pasta de destino</translation>
    </message>
    <message>
        <source>Exit and Open Destinaltion Folder</source>
        <translation>Sair e abrir pasta de destino</translation>
    </message>
    <message>
        <source>Restart Computer</source>
        <translation>Reiniciar o computador</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ociosa</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baixa</translation>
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
        <translation>JPEG (alta qualidade)</translation>
    </message>
    <message>
        <source>Windows Bitmap BMP</source>
        <translation>Bitmap do Windows BMP</translation>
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
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todo mês</translation>
    </message>
    <message>
        <source>Wave File (*.wav)</source>
        <translation>Arquivo Wave (*.wav)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Choose snapshot folder</source>
        <translation>Escolher pasta de capturas</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Escolher arquivo de som</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>After Done:</source>
        <translation>Ao terminar:</translation>
    </message>
    <message>
        <source>Thread Priority</source>
        <translation>Prioridade das threads</translation>
    </message>
    <message>
        <source>The maximum number of batch conversion (1-10) :</source>
        <translation>Número máximo de conversões simultâneas (1-10):</translation>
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
        <translation>Estatísticas:</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Play sound then the conversion finished.</source>
        <translation>Tocar um som ao concluir a conversão.</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Check for updates automatically:</source>
        <translation>Atualizar automaticamente:</translation>
    </message>
    <message>
        <source>Keep the source&apos;s date on the output files</source>
        <translation>Manter a data da origem nos arquivos de saída</translation>
    </message>
    <message>
        <source>Restore the task list at start</source>
        <translation>Restaurar a lista de tarefas ao iniciar</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>(from the next start)</source>
        <translation>(a partir do próximo início)</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This copy of HD Tessaly Pro was installed by the system&apos;s package manager. Updates come through the package manager.</source>
        <translation>Esta cópia do HD Tessaly Pro foi instalada pelo gerenciador de pacotes do sistema. As atualizações chegam pelo gerenciador de pacotes.</translation>
    </message>
</context>
<context>
    <name>TForm_SavePro</name>
    <message>
        <source>Save Profile As</source>
        <translation>Salvar perfil como</translation>
    </message>
    <message>
        <source>Please enter the name:</source>
        <translation>Digite o nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Atualizando</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progresso do download</translation>
    </message>
    <message>
        <source>Updating ...</source>
        <translation>Atualizando ...</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Baixar agora</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Play the range</source>
        <translation>Reproduzir o intervalo</translation>
    </message>
    <message>
        <source>Start here</source>
        <translation>Começar aqui</translation>
    </message>
    <message>
        <source>End here</source>
        <translation>Terminar aqui</translation>
    </message>
    <message>
        <source>Start of the range</source>
        <translation>Início do intervalo</translation>
    </message>
    <message>
        <source>End of the range</source>
        <translation>Fim do intervalo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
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
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Arquivos necessários não encontrados. Reinstale o programa!</translation>
    </message>
    <message>
        <source>Cropped area size:</source>
        <translation>Tamanho da área recortada:</translation>
    </message>
    <message>
        <source>Cropped width</source>
        <translation>Largura recortada</translation>
    </message>
    <message>
        <source>Cropped height</source>
        <translation>Altura recortada</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Can not find required files, please reinstall!</source>
        <translation>Arquivos necessários não encontrados. Reinstale o programa!</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Video encoder</source>
        <translation>Codificador de vídeo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Audio encoder</source>
        <translation>Codificador de áudio</translation>
    </message>
    <message>
        <source>Audio bit rate</source>
        <translation>Taxa de bits do áudio</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Fluxos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Basic Info</source>
        <translation>Informações gerais</translation>
    </message>
    <message>
        <source>Video Info</source>
        <translation>Informações de vídeo</translation>
    </message>
    <message>
        <source>Audio Info</source>
        <translation>Informações de áudio</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado:</translation>
    </message>
    <message>
        <source>Encoder:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Quadros/s:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Amostragem:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
</context>
<context>
    <name>TForm_seting</name>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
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
        <translation>Quadros/s:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>Proporção:</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Amostragem:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Keep original volume</source>
        <translation>Volume original</translation>
    </message>
    <message>
        <source>Profile settings</source>
        <translation>Configurações do perfil</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Conversor de vídeo e áudio</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>TaskListMenu</name>
    <message>
        <source>Change &amp;Profile</source>
        <translation>Alterar &amp;perfil</translation>
    </message>
    <message>
        <source>Add &amp;Effect</source>
        <translation>Adicionar &amp;efeito</translation>
    </message>
    <message>
        <source>Add C&amp;lip</source>
        <translation>Adicionar &amp;corte</translation>
    </message>
    <message>
        <source>Add C&amp;rop</source>
        <translation>Adicionar &amp;recorte</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Marcar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>&amp;Desmarcar tudo</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>In&amp;formações</translation>
    </message>
</context>
<context>
    <name>TaskListModel</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Estimated Size</source>
        <translation>Tamanho estimado</translation>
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
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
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
        <translation>Filme Flash</translation>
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
        <translation>Áudio MP3</translation>
    </message>
    <message>
        <source>AAC Audio</source>
        <translation>Áudio AAC</translation>
    </message>
    <message>
        <source>M4A Audio</source>
        <translation>Áudio M4A</translation>
    </message>
    <message>
        <source>WAV Audio</source>
        <translation>Áudio WAV</translation>
    </message>
    <message>
        <source>WMA Audio</source>
        <translation>Áudio WMA</translation>
    </message>
    <message>
        <source>FLAC Audio</source>
        <translation>Áudio FLAC</translation>
    </message>
    <message>
        <source>MKA Audio</source>
        <translation>Áudio MKA</translation>
    </message>
    <message>
        <source>AIFF Audio</source>
        <translation>Áudio AIFF</translation>
    </message>
    <message>
        <source>Opus Audio</source>
        <translation>Áudio Opus</translation>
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
        <translation>Mensagens</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>Add &amp;Profile</source>
        <translation>Adicionar &amp;perfil</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Juntar</translation>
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
        <translation>&amp;Efeitos</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Window</source>
        <translation>&amp;Abrir janela</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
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
        <translation>Não é possível atualizar. Verifique sua conexão de rede!</translation>
    </message>
    <message>
        <source>No updates available now!</source>
        <translation>Nenhuma atualização disponível no momento!</translation>
    </message>
    <message>
        <source>Server is unavailable, please try again later!</source>
        <translation>O servidor não está disponível. Tente novamente mais tarde!</translation>
    </message>
    <message>
        <source>Downloading error! Please try again later.</source>
        <translation>Erro no download! Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Downloading finished, the software will restart to complete update.</source>
        <translation>Download concluído; o programa será reiniciado para concluir a atualização.</translation>
    </message>
    <message>
        <source>In updating process, are you sure to exit?</source>
        <translation>Há uma atualização em andamento. Deseja mesmo sair?</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>Cannot put %1 into place: %2</source>
        <translation>Não foi possível colocar %1 no lugar: %2</translation>
    </message>
    <message>
        <source>Every replaced file was put back.</source>
        <translation>Todos os arquivos substituídos foram restaurados.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>Não foi possível restaurar estes arquivos:</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>Not a program name: %1</source>
        <translation>Não é um nome de programa: %1</translation>
    </message>
    <message>
        <source>Not a file of this update: %1</source>
        <translation>Não é um arquivo desta atualização: %1</translation>
    </message>
    <message>
        <source>Empty update list %1</source>
        <translation>Lista de atualização vazia %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>The update could not be completed.

%1</source>
        <translation>Não foi possível concluir a atualização.

%1</translation>
    </message>
    <message>
        <source>Cannot find the program folder.</source>
        <translation>A pasta do programa não foi encontrada.</translation>
    </message>
    <message>
        <source>The program did not end; nothing was changed.</source>
        <translation>O programa não foi encerrado; nada foi alterado.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>The update is in place, but the program could not be started again.</source>
        <translation>A atualização foi instalada, mas não foi possível reiniciar o programa.</translation>
    </message>
</context>
<context>
    <name>UserProfiles</name>
    <message>
        <source>Fitted to %1 in two passes.</source>
        <translation>Ajustado a %1 em duas passagens.</translation>
    </message>
    <message>
        <source>Constant quality CRF %1.</source>
        <translation>Qualidade constante CRF %1.</translation>
    </message>
</context>
<context>
    <name>tessaly::progress::PowerCountdown</name>
    <message>
        <source>Restart Computer</source>
        <translation>Reiniciar o computador</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Desligar</translation>
    </message>
</context>
<context>
    <name>tessaly::sources::SourceAdder</name>
    <message>
        <source>not a video or audio file the program can read</source>
        <translation>não é um arquivo de vídeo ou áudio que o programa consiga ler</translation>
    </message>
</context>
<context>
    <name>tessaly::tasklist::TaskListModel</name>
    <message>
        <source>No fitting profile</source>
        <translation>Nenhum perfil adequado</translation>
    </message>
    <message>
        <source>This is a sound-only file and the chosen profile makes video. Choose an audio profile (such as MP3) for it; until then Convert leaves it out.</source>
        <translation>Este é um arquivo só de som e o perfil escolhido gera vídeo. Escolha um perfil de áudio (como MP3); até lá, Converter o deixa de fora.</translation>
    </message>
</context>
<context>
    <name>tessaly::tools::TrackBarEdit</name>
    <message>
        <source>Open the track bar</source>
        <translation>Abrir o controle deslizante</translation>
    </message>
</context>
<context>
    <name>tessaly::uninstall::TUninstallForm</name>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was successfully removed from your computer.</source>
        <translation>O HD Tessaly Pro foi removido do seu computador com sucesso.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>HD Tessaly Pro was removed, except: %1</source>
        <translation>O HD Tessaly Pro foi removido, exceto: %1</translation>
    </message>
    <message>
        <source>Uninstall Status</source>
        <translation>Status da desinstalação</translation>
    </message>
    <message>
        <source>Please wait while HD Tessaly Pro is removed from your computer.</source>
        <translation>Aguarde enquanto o HD Tessaly Pro é removido do seu computador.</translation>
    </message>
    <message>
        <source>Uninstall HD Tessaly Pro...</source>
        <translation>Desinstalando o HD Tessaly Pro...</translation>
    </message>
    <message>
        <source>Are you sure you want to completely remove HD Tessaly Pro and all of it&apos;s components?</source>
        <translation>Tem certeza de que deseja remover completamente o HD Tessaly Pro e todos os seus componentes?</translation>
    </message>
    <message>
        <source>Uninstall error!</source>
        <translation>Erro na desinstalação!</translation>
    </message>
    <message>
        <source>HD Tessaly Pro Uninstall</source>
        <translation>Desinstalar o HD Tessaly Pro</translation>
    </message>
</context>
</TS>
