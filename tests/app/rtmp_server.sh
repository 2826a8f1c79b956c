# Sourced by the tests that stream from the real application: a private nginx
# with the RTMP module on 127.0.0.1, as tests/outputs_stream/NginxPeer.cpp
# starts it for the C++ tests. Application "live" takes publishes from this
# machine only and records each into $rtmp_dir/rec/NAME.flv; the access log
# gets a PUBLISH line once a publish has ended.

rtmp_dir="" rtmp_port="" rtmp_pid=""

# Starts the server in folder $1 (made if missing); sets rtmp_port.
start_rtmp_server() {
  rtmp_dir="$1"
  mkdir -p "$rtmp_dir/rec"
  local attempt
  for attempt in 1 2 3 4 5; do
    rtmp_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat >"$rtmp_dir/nginx.conf" <<CONF
load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
worker_processes 1;
pid $rtmp_dir/nginx.pid;
error_log $rtmp_dir/error.log info;
events { worker_connections 64; }
rtmp {
 access_log $rtmp_dir/access.log;
 server {
  listen 127.0.0.1:$rtmp_port;
  application live {
   live on;
   record all;
   record_path $rtmp_dir/rec;
   allow publish 127.0.0.1;
   deny publish all;
   allow play 127.0.0.1;
   deny play all;
  }
 }
}
CONF
    nginx -p "$rtmp_dir/" -e "$rtmp_dir/error.log" -c "$rtmp_dir/nginx.conf" 2>>"$rtmp_dir/error.log" &
    rtmp_pid=$!
    local _
    for _ in $(seq 1 100); do
      kill -0 "$rtmp_pid" 2>/dev/null || break
      # Bash's own /dev/tcp: the server is up once it takes a connection.
      if (exec 3<>"/dev/tcp/127.0.0.1/$rtmp_port") 2>/dev/null; then return 0; fi
      sleep 0.1
    done
    # Most likely the port was taken meanwhile: try another.
    stop_rtmp_server
  done
  echo "nginx never listened:"
  cat "$rtmp_dir/error.log"
  return 1
}

stop_rtmp_server() {
  [[ -n "$rtmp_pid" ]] || return 0
  kill "$rtmp_pid" 2>/dev/null || true
  wait "$rtmp_pid" 2>/dev/null || true
  rtmp_pid=""
}

# How many publishes named $1 the server has taken, and how many have ended.
rtmp_publishes() { grep -cF "publish: name='$1'" "$rtmp_dir/error.log" 2>/dev/null || true; }
rtmp_publishes_ended() { grep -cF "PUBLISH \"live\" \"$1\"" "$rtmp_dir/access.log" 2>/dev/null || true; }
