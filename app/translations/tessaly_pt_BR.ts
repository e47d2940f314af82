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
</TS>
