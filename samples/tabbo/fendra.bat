@echo off
REM 作図ツールはこのファイルと同じフォルダから起動し、今のフォルダ（temp.txt のあるフォルダ）で作図します
"%~dp0Fendra.exe" /30 /5
