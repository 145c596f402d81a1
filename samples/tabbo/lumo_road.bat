Lumo.exe /250,250,1
