clang++ -std=c++20 -O2 "$KEELHALL_ROOT/bench/dataset/SqliteReference.cpp" -lsqlite3 -o sqlite_reference
time_reference sqlite ./sqlite_reference
