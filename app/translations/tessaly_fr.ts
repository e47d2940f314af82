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
        <translation>Réinitialiser</translation>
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
</TS>
