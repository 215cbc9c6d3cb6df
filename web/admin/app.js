// The live-operations page: log in, pick a game, see its overview, manage its remote events and
// ad settings. Every change carries the session's CSRF token.
'use strict';

const state = { csrf: '', game: '', charts: {} };
const $ = (id) => document.getElementById(id);

async function api(method, path, body) {
  const options = { method, headers: {}, credentials: 'same-origin' };
  if (method !== 'GET') options.headers['X-CSRF-Token'] = state.csrf;
  if (body !== undefined) {
    options.headers['Content-Type'] = 'application/json';
    options.body = JSON.stringify(body);
  }
  const response = await fetch('/api/admin/' + path, options);
  const reply = await response.json().catch(() => ({}));
  if (!response.ok) throw new Error(reply.error || response.statusText);
  return reply;
}

function show(loggedIn) {
  $('login').hidden = loggedIn;
  $('session').hidden = !loggedIn;
  $('dashboard').hidden = !loggedIn;
}

// datetime-local values are read and shown as UTC.
const toUtc = (local) => (local ? local + (local.length === 16 ? ':00Z' : 'Z') : null);
const fromUtc = (utc) => (utc ? utc.replace('T', ' ').replace('Z', '') : '—');

async function start() {
  try {
    const session = await api('GET', 'session');
    state.csrf = session.csrf;
    show(true);
    await loadGames();
  } catch {
    show(false);
  }
}

async function logIn(event) {
  event.preventDefault();
  $('login-error').textContent = '';
  try {
    const session = await api('POST', 'login', { user: $('login-user').value, password: $('login-password').value });
    state.csrf = session.csrf;
    $('login-password').value = '';
    show(true);
    await loadGames();
  } catch (error) {
    $('login-error').textContent = error.message;
  }
}

async function logOut() {
  await api('POST', 'logout', {}).catch(() => {});
  state.csrf = '';
  show(false);
}

async function loadGames() {
  const games = await api('GET', 'games');
  const select = $('game');
  select.replaceChildren(...games.map((g) => new Option(g.name === g.gameId ? g.gameId : `${g.name} (${g.gameId})`, g.gameId)));
  if (!games.some((g) => g.gameId === state.game)) state.game = games.length ? games[0].gameId : '';
  select.value = state.game;
  await loadGame();
}

async function loadGame() {
  if (!state.game) return;
  const base = 'games/' + encodeURIComponent(state.game);
  const [overview, events, adsettings] = await Promise.all([
    api('GET', base + '/overview'), api('GET', base + '/events'), api('GET', base + '/adsettings')]);
  drawOverview(overview);
  drawEvents(events);
  $('adsettings').value = JSON.stringify(adsettings, null, 2);
}

function days(overview) {
  const first = Date.parse(overview.firstDay + 'T00:00:00Z');
  return Array.from({ length: overview.days }, (_, i) => new Date(first + i * 86400000).toISOString().slice(0, 10));
}

function chart(id, config) {
  if (state.charts[id]) state.charts[id].destroy();
  config.options = Object.assign({ animation: false, responsive: true, maintainAspectRatio: false }, config.options);
  state.charts[id] = new Chart($(id), config);
}

const palette = ['#2563eb', '#f59e0b', '#10b981', '#ef4444', '#8b5cf6', '#64748b'];

function drawOverview(overview) {
  const labels = days(overview);
  const perDay = new Map(overview.connectionsPerDay.map((d) => [d.day, d.count]));
  chart('chart-connections', {
    type: 'bar',
    data: { labels, datasets: [{ label: 'connections', data: labels.map((d) => perDay.get(d) || 0), backgroundColor: palette[0] }] },
    options: { plugins: { legend: { display: false } }, scales: { y: { beginAtZero: true, ticks: { precision: 0 } } } },
  });
  $('active-players').textContent = overview.activePlayers;
  const devices = overview.devicesByOs.length ? overview.devicesByOs : [{ operatingSystem: 'no devices yet', count: 0 }];
  chart('chart-devices', {
    type: 'doughnut',
    data: { labels: devices.map((d) => d.operatingSystem),
            datasets: [{ data: devices.map((d) => d.count), backgroundColor: palette }] },
  });
  const kinds = [...new Set(overview.adViewsPerDay.map((v) => v.adIdentifier))].sort();
  chart('chart-adviews', {
    type: 'bar',
    data: { labels, datasets: kinds.map((kind, i) => ({
      label: kind, backgroundColor: palette[i % palette.length],
      data: labels.map((d) => (overview.adViewsPerDay.find((v) => v.day === d && v.adIdentifier === kind) || { count: 0 }).count),
    })) },
    options: { scales: { x: { stacked: true }, y: { stacked: true, beginAtZero: true, ticks: { precision: 0 } } } },
  });
}

function button(text, kind, action) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = text;
  b.className = kind;
  b.addEventListener('click', action);
  return b;
}

function cell(text, className) {
  const td = document.createElement('td');
  td.textContent = text;
  if (className) td.className = className;
  return td;
}

function drawEvents(events) {
  const rows = events.map((e) => {
    const tr = document.createElement('tr');
    tr.dataset.event = e.identifier;
    const path = 'games/' + encodeURIComponent(state.game) + '/events/' + encodeURIComponent(e.identifier);
    const actions = document.createElement('td');
    actions.append(
      button(e.active ? 'Switch off' : 'Switch on', 'secondary', () =>
        change(() => api('PUT', path, { active: !e.active, startsAt: e.startsAt, endsAt: e.endsAt }))),
      ' ',
      button('Delete', 'danger', () => change(() => api('DELETE', path))));
    tr.append(cell(e.identifier), cell(e.active ? 'on' : 'off', e.active ? 'on' : 'off'),
              cell(fromUtc(e.startsAt)), cell(fromUtc(e.endsAt)), actions);
    return tr;
  });
  $('events').tBodies[0].replaceChildren(...rows);
}

async function change(action) {
  $('events-error').textContent = '';
  try {
    await action();
    await loadGame();
  } catch (error) {
    $('events-error').textContent = error.message;
  }
}

function addEvent(event) {
  event.preventDefault();
  change(async () => {
    await api('POST', 'games/' + encodeURIComponent(state.game) + '/events', {
      identifier: $('event-identifier').value, active: $('event-active').checked,
      startsAt: toUtc($('event-starts').value), endsAt: toUtc($('event-ends').value),
    });
    $('new-event').reset();
  });
}

async function saveAdSettings() {
  $('adsettings-error').textContent = '';
  $('adsettings-status').textContent = '';
  let settings;
  try {
    settings = JSON.parse($('adsettings').value);
  } catch (error) {
    $('adsettings-error').textContent = 'Not JSON: ' + error.message;
    return;
  }
  try {
    await api('PUT', 'games/' + encodeURIComponent(state.game) + '/adsettings', settings);
    $('adsettings-status').textContent = 'Saved.';
  } catch (error) {
    $('adsettings-error').textContent = error.message;
  }
}

$('login').addEventListener('submit', logIn);
$('logout').addEventListener('click', logOut);
$('game').addEventListener('change', () => { state.game = $('game').value; loadGame(); });
$('new-event').addEventListener('submit', addEvent);
$('save-adsettings').addEventListener('click', saveAdSettings);
start();
