"""Writes RGBA pixels as a PNG file; shared by the scripts that draw this folder's pictures."""
import struct
import zlib

def write_png(name, width, height, pixels):
    rows = b''.join(b'\x00' + bytes(c for px in pixels[y * width:(y + 1) * width] for c in px)
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(rows, 9))
    png += chunk(b'IEND', b'')
    with open(name, 'wb') as out:
        out.write(png)
