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
        <translation>Weichzeichnen</translation>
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
        <translation>Nach Abschluss der Konvertierung herunterfahren.</translation>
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
        <translation>Zurücksetzen</translation>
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
</TS>
