# 64 MiB of records like those of a declaration, and Info-ZIP's times for them.
awk 'BEGIN {
  srand(1)
  for (size = 0; size < 64 * 2^20; size += length(row) + 1) {
    row = sprintf("<row id=\"%d\" payer=\"%09d\" amount=\"%.2f\" rate=\"0.%02d\"/>", ++id, rand() * 1e9, rand() * 1e5, rand() * 17)
    print row
  }
}' >data.xml
truncate -s 64M data.xml
truncate -s 1G huge.bin

time_reference zip sh -c 'rm -f reference.zip && zip -q6 reference.zip data.xml'
time_reference unzip unzip -qo reference.zip -d reference
