Kessra.exe /N5-600-1
