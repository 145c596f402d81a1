@echo off
REM 見本のメニューを開きます。Tabbo.exe と TabboMenu.txt はこのファイルと同じフォルダーから読み、Zep0.bat は今のフォルダー（CAD 本体の作業フォルダー）に書きます
"%~dp0Tabbo.exe" "%~dp0TabboMenu.txt"
