@echo off
rem Abierto por el acceso "Consola tallyterm" del men£ Inicio: una ventana de comandos en la
rem carpeta de Tally, con una ayuda breve para llegar al controlador fiscal.
cd /d "%~dp0"
title Tally - consola tallyterm
echo.
echo  Consola tallyterm: con‚ctela a un controlador fiscal
echo.
echo    Puerto serie:            tallyterm -p 1            (COM1)
echo    Puerto COM10 o mayor:    tallyterm -p \\.\COM10
echo    Conversor Ethernet-Serie: tallyterm -e -c 192.168.1.20 -r 4001
echo    Servidor de red:         tallyterm -k -c servidor -r 1600
echo    Sin buscar el modelo:    tallyterm -p 1 -m 510
echo    Todas las opciones:      tallyterm -u
echo.
echo    Sin controlador, para practicar: en otra ventana "tallysim --port 4001"
echo    y aqu¡ "tallyterm -e -c 127.0.0.1 -r 4001".
echo.
echo  El n£mero del puerto COM figura en el Administrador de dispositivos.
echo  M s detalles en LEEME.txt y tallyterm.txt.
echo.
