REM the command file of button 1
