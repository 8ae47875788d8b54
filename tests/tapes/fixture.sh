# The game folder a recorded game is played in: the two levels beside this
# file, the starting record and the sounds. Sourced.
# make_fixture FOLDER LEVELC SOUND-FOLDER
make_fixture() {
  local folder=$1 levelc=$2 sounds=$3
  local here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  mkdir -p "$folder" &&
    "$levelc" -o "$folder/Levels.dat" --record "$folder/Rec.dat" "$here"/levels/*.lvl >/dev/null &&
    cp -r "$sounds" "$folder/Sound"
}

# The record in a Rec.dat as the replay reports it: "NAME, level N, score S".
record_of() {
  /usr/bin/python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
n = struct.unpack_from('<i', data, 0)[0]
name = data[4:4 + n].rstrip(b'\0').decode('cp1251')
level, score = struct.unpack_from('<2i', data, 4 + n)
print(f"{name}, level {level + 1}, score {score}")
PY
}

# write_record FILE NAME LEVEL SCORE: a record as a game that beat it leaves it.
write_record() {
  /usr/bin/python3 - "$@" <<'PY'
import struct, sys
path, name, level, score = sys.argv[1], sys.argv[2].encode('cp1251') + b'\0', int(sys.argv[3]), int(sys.argv[4])
open(path, 'wb').write(struct.pack('<i', len(name)) + name + struct.pack('<2i', level - 1, score))
PY
}

# with_played_record FOLDER COMMAND...: runs COMMAND while FOLDER's Rec.dat is
# one a game there beat, then puts the folder's own back, its time too.
with_played_record() {
  local folder=$1 kept status
  shift
  kept=$(mktemp) && cp -p "$folder/Rec.dat" "$kept" || return 1
  write_record "$folder/Rec.dat" Played 7 98765
  "$@"
  status=$?
  cp -p "$kept" "$folder/Rec.dat"
  rm -f "$kept"
  return $status
}
