@echo off
REM 作図ツールはこのファイルと同じフォルダーから起動し、今のフォルダー（temp.txt のあるフォルダー）で作図します
"%~dp0Kessra.exe" /D8
