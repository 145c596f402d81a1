Kessra.exe /R5-2
