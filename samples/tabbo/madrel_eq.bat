@echo off
REM 作図ツールはこのファイルと同じフォルダから起動し、今のフォルダ（temp.txt のあるフォルダ）で作図します
"%~dp0Madrel.exe" /12
