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
        <translation>Película antigua</translation>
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
        <translation>Restablecer</translation>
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
</TS>
