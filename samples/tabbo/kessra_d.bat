Kessra.exe /D8
