@REM 外変  フォルダ移動用　BAT
@echo off
goto do1
REM
REM #jww
REM #cd
REM #h0
REM #e
:do1
END
